// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog templates' ids and their controls' ids, as res/dialogs.json
// gives them. A dialog's procedure and the tests address controls by these;
// the numbers are the templates' own, so they never change.
#pragma once

enum TemplateId : int {
  templateOptions = 1021,
  templateUserDetails = 1022,
  templateAbout = 1025,
  templateResults = 1046,
  templateMessage = 1601,
};

// Ids that several templates share.
enum CommonControl : int {
  controlStatic = -1,   // labels and icons: no procedure addresses them by id
  controlOk = 1,        // "OK", "Close", "Yes": the first button of the message dialog
  controlCancel = 2,    // "Cancel", "No", and Escape where the template says so
};

// Message dialog (template 1601).
enum MessageControl : int {
  messageText = 1601,          // read-only multi-line edit with the message
  messageFirstButton = controlOk,
  messageSecondButton = controlCancel,
};

// Results (template 1046).
enum ResultsControl : int {
  resultsLog = 1025,           // the session log
};

// User Details (template 1022).
enum UserDetailsControl : int {
  userDetailsList = 1047,      // editable list of the users' names
  userDetailsReport = 1048,    // the user's report
  userDetailsNotes = 1025,     // the user's notes
  userDetailsPrevious = 1016,  // "<"
  userDetailsNext = 1015,      // ">"
  userDetailsDelete = 1050,    // "Delete"
  userDetailsNew = 1052,       // "New User"
  userDetailsLevel = 1038,     // level and grade
};

// Options (template 1021).
enum OptionsControl : int {
  optionsDivisionSymbol = 1031,
  optionsAdvanceMode = 1032,
  optionsAutoEnd = 1033,
  optionsPercent = 1043,       // transparency, digits only
  optionsPercentUpDown = 1044,
  optionsConfirmQuit = 702,
  optionsHelp = 5,             // "Help!"
};

// About Tallyfox (template 1025).
enum AboutControl : int {
  aboutMailAddress = 850,
  aboutMailButton = 1000,      // "EMail Us"
  aboutSiteAddress = 851,
  aboutSiteButton = 1002,      // "Go to Site"
  aboutPageBox = 1015,         // the text of the chosen page
  aboutPageList = 1003,        // "Prog Dirs" or "Diagnostics"
  aboutOpenDirs = 3,           // "Open Dirs"
};
