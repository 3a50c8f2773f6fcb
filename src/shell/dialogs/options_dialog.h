// SPDX-License-Identifier: GPL-3.0-or-later
// The Options dialog (template 1021): division symbol, advance mode, the
// auto-end rule, the transparency percentage and exit confirmation, edited
// in place in the settings block. Owned by the main window; it can be left
// only with "OK" (Escape and the window manager's close do nothing).
#pragma once

class QWidget;
class TemplateDialog;

// Builds the dialog filled from the settings block and sets optionsOpen;
// null while an Options dialog is already open. The caller shows it and
// deletes it once finished.
TemplateDialog* createOptionsDialog(QWidget* owner);

// The command's way in: builds the dialog and runs it modally; nothing while
// one is already open.
void runOptionsDialog(QWidget* owner);
