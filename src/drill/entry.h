// SPDX-License-Identifier: GPL-3.0-or-later
// Answer entry and checking on the drill screen. GUI thread only.
// See entry.cpp for the module's rules.
#pragma once
#include <cstdint>

#include "state/state.h"

// Windows virtual-key codes the drill screen knows.
enum DrillKey : uint32_t {
  keyBackspace = 8,
  keyEnter = 13,
  keyDigit0 = 48,   // .. 57
  keyM = 77,
  keyP = 80,
  keyPad0 = 96,     // .. 105
  keyF1 = 112,
};

// One key-down of the main window. F1 posts cmdHelp; M opens the context
// menu; P posts cmdProgress (the Progress window); digits and Backspace edit the answer while a problem awaits it;
// Enter starts the next problem when none does. A key that arrives while
// the mailbox holds a request (verdict not 0) does nothing.
void handleDrillKey(uint32_t code);
// Appends one digit to the answer and judges it; posts verdict 1 or 2 once
// the answer is decided (may block until the mailbox is free).
void enterDigit(uint32_t digit);
// Starts the next problem unless one awaits its answer or the program exits.
void advanceProblem();

// Sets drillState unless an exit is under way: once it is drillExiting it stays so.
void setDrillState(DrillState value);

// The slow rule: ranges 0 to 4 allow 6 seconds, ranges 5 and 6 allow 12
// (both limits exclusive). Answer entry uses it for the text shown; the
// worker judges again with the time as it stands when it records.
bool isSlow(uint32_t problemTime, uint32_t level);
