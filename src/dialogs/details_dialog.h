// The details dialog procedure: one procedure for the Results dialog
// (template 1046) and the User Details dialog (template 1022), told apart by
// detailsTarget when the dialog is created:
//   -3        the Results dialog: the session log of the session just ended;
//   -2, >= 0  the User Details dialog (add a user first / show that row).
// While detailsTarget is -1 or -3 the dialog only closes: "OK", "Cancel"
// and Escape set verdict to 0 and end it; it changes no user data.
#pragma once

class TemplateDialog;
class QWidget;

// Builds the dialog that detailsTarget asks for, owned by owner (may be
// null); the caller shows it (the Results dialog modeless) and deletes it
// once finished. Null for a target whose dialog this build lacks (User
// Details).
TemplateDialog* createDetailsDialog(QWidget* owner);
