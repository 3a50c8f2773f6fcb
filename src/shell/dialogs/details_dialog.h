// SPDX-License-Identifier: GPL-3.0-or-later
// The details dialog procedure: one procedure for the Results dialog
// (template 1046) and the User Details dialog (template 1022), told apart by
// detailsTarget when the dialog is created:
//   -3        the Results dialog: the session log of the session just ended;
//   -2, >= 0  the User Details dialog (add a user first / show that row).
// While detailsTarget is detailsNone or detailsResults the dialog only closes: "OK", "Cancel"
// and Escape set verdict to 0 and end it; it changes no user data. (The
// User Details dialog with no user shown, after its last user was deleted,
// also still takes "New User", and a choice in its list if it has items.)
//
// The User Details dialog's decisions are the core's (logic/details.h);
// the widgets copy the list's text field and the notes box into its view
// before each operation and show the view afterwards.
#pragma once

class TemplateDialog;
class QWidget;

// Builds the dialog that detailsTarget asks for, owned by owner (may be
// null); the caller shows it (the Results dialog modeless) and deletes it
// once finished. User Details reads and writes the user database: the
// caller holds the mailbox (verdict 999) while it is open.
TemplateDialog* createDetailsDialog(QWidget* owner);

// Builds the User Details dialog (or Results, for -3) and runs it modally.
void runDetailsDialog(QWidget* owner);
