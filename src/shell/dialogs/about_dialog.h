// SPDX-License-Identifier: GPL-3.0-or-later
// The about box (template 1025): the program's name and version, its two
// folders, the system description, and the mail and web links. Owned by the
// main window; it closes only with "Close" (Escape does nothing, and it has
// no close box).
#pragma once

class QWidget;
class TemplateDialog;

// Builds the box on its first page and sets aboutOpen; null while an about
// box is already open. The caller shows it and deletes it once finished.
TemplateDialog* createAboutBox(QWidget* owner);

// The command's way in: builds the box and runs it modally; nothing while one
// is already open.
void runAboutBox(QWidget* owner);
