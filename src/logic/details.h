// SPDX-License-Identifier: GPL-3.0-or-later
// What the User Details dialog does, apart from its widgets.
//
// The dialog shows one user at a time: `state.detailsTarget` holds that
// user's row (rows 0..usedRows-1 are the users in name order, so a row is
// also the user's position in the dialog's list), or -1 when no user is
// shown. The dialog widget keeps a DetailsView in step with its controls:
// before calling an operation it copies the list's text field and the notes
// box into nameField and notes; afterwards it shows what the view holds.
//
// Every operation writes straight into the user database; none steps or
// writes outside the rows in use. Each takes state.userTableLock for its
// whole sequence of table calls.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t detailsNameLimit = 59;    // characters of a name the dialog saves
constexpr uint32_t detailsNotesLimit = 299;  // characters of notes the dialog saves

struct DetailsView {
  std::vector<std::string> listItems;  // user names in row order
  int32_t selected = -1;               // selected list item, -1 none
  std::string nameField;               // the list's text field: the name being edited
  std::string notes;                   // notes box (1025)
  std::string report;                  // results report (1048)
  std::string levelGrade;              // level and grade (1038)
  bool listRebuilt = false;            // the list items were rebuilt by the last operation
  // The shown user's name and notes as stored, byte for byte: a field the
  // tutor left as it was is not written back (so texts that are not UTF-8,
  // or longer than the dialog's limits, survive an opening unchanged).
  std::string storedName;
  std::string storedNotes;
};

// Opening: detailsAddFirst in detailsTarget adds a "New User" first (when no row can be
// taken the current user is shown instead and nothing changes); then the
// list is filled and the target user shown.
void detailsOpen(DetailsView& view);
// ">" and "<": save the shown user, step, show. Nothing at either end.
void detailsNext(DetailsView& view);
void detailsPrevious(DetailsView& view);
// A new choice in the list (index -1: no selection): save the user being
// left, then show the chosen one. Only a choice from the list switches
// users: a name typed into the text field, even one equal to another
// user's, is the new name of the user shown.
void detailsChoose(DetailsView& view, int32_t index);
// "New User": save, take a free row named "New User" with empty notes and
// zero statistics, rebuild the list and show it. No free row: nothing changes.
void detailsNewUser(DetailsView& view);
// "Delete", after the tutor has confirmed: delete the shown user (unsaved
// edits of it are dropped), rebuild the list, show the user now in its row,
// or the new last one, or no user when none is left.
void detailsDelete(DetailsView& view);
// "OK" saves the shown user; "Cancel" does not. Both free the mailbox word
// (verdict 0) for the command that opened the dialog.
void detailsClose(DetailsView& view, bool save);
// The question before "Delete". When an answer history exists it also says
// that the user's history goes with the user.
const char* detailsDeleteQuestion();
// True while a user is shown (the stepping and Delete commands act only then).
bool detailsUserShown();
