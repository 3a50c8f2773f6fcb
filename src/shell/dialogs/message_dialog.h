// SPDX-License-Identifier: GPL-3.0-or-later
// The message dialog: the program's one two-button question box (template
// 1601). Used for the first-run welcome, the exit confirmation and the user
// deletion question, always on the GUI thread, one at a time.
//
// The caller fills messageRequest right before opening; the dialog reads it
// while it initialises and clears it when it ends, so a caller that wants the
// small message font asks for it every time. The texts are borrowed.
#pragma once
#include <cstdint>

class QWidget;

struct MessageRequest {
  const char* message = nullptr;
  const char* firstCaption = nullptr;
  const char* secondCaption = nullptr;
  bool smallFont = false;        // false: the large (20-pixel) message font
};

extern MessageRequest messageRequest;
// 1 for the first button, 2 for the second (or Escape); keeps its value
// until the next message dialog sets it.
extern int32_t messageResult;

// Opens the dialog for messageRequest, modal to owner (application-modal
// when owner is null) and returns messageResult.
int32_t runMessageDialog(QWidget* owner);

// Fills the request and runs the dialog.
int32_t askMessage(QWidget* owner, const char* message, const char* firstCaption, const char* secondCaption,
                   bool smallFont);
