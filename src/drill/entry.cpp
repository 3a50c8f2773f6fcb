// SPDX-License-Identifier: GPL-3.0-or-later
// Answer entry and checking.
//
// There is no answer field and no key to submit: every digit is appended to
// answerText ("= " then the digits) and the answer is judged at once. It is
// correct as soon as the digits read as the expected answer (leading zeros
// allowed) and wrong as soon as it has two digits more than the expected
// answer; anything else waits for the next key. A decided answer posts
// verdict 1 or 2 through the mailbox, after which keys do nothing until the
// worker has recorded it and freed the mailbox.
//
// Invariants:
//   - answerText never outgrows its buffer: the length rule ends an answer
//     after at most digits(expected) + 2 typed digits (8 for the largest
//     answer, 998001), and appending also stops short of the buffer's end;
//   - the "= " is never removed by Backspace;
//   - every change of the answer line or the verdict asks for a repaint at
//     once, before a verdict is posted (posting may wait for the mailbox).
// Runs on the GUI thread only. The texts are shared with the worker and the
// painting under drillTextLock; the numbers are atomics.
#include "drill/entry.h"

#include <cassert>

#include "drill/mailbox.h"
#include "drill/problem.h"
#include "format/text.h"
#include "state/commands.h"
#include "state/state.h"

void setDrillState(DrillState value) {
  assert(isDrillState(value));
  uint32_t current = state.drillState.load();
  while (current != drillExiting && !state.drillState.compare_exchange_weak(current, value)) {
  }
}

bool isSlow(uint32_t problemTime, uint32_t level) {
  return (problemTime > 6000 && level < 5) || problemTime > 12000;
}

static uint32_t digitCount(uint32_t value) {
  uint32_t count = 1;
  while (value >= 10) {
    value /= 10;
    count++;
  }
  return count;
}

void enterDigit(uint32_t digit) {
  assert(onGuiThread());
  assert(digit <= 9);
  uint32_t verdict = verdictNone;
  {
    std::lock_guard g(state.drillTextLock);
    // Only while a problem awaits its answer, checked under the lock that
    // resetDrill holds while it withdraws the problem.
    if (state.drillState.load() != drillAwaiting) return;
    uint32_t length = textLength(state.answerText);
    if (length + 1 >= sizeof state.answerText) return;
    state.answerText[length++] = static_cast<char>('0' + digit % 10);
    state.answerText[length] = 0;
    if (length > 2) {
      uint32_t typed = length - 2;
      if (typed == 1) state.feedbackText[0] = 0;  // drops the previous problem's verdict
      // The length rule stops an answer at 12 digits at most (8 in practice),
      // so the value is exact in 64 bits.
      uint64_t value = 0;
      for (uint32_t i = 2; i < length; i++) value = value * 10 + static_cast<uint32_t>(state.answerText[i] - '0');
      uint32_t expected = state.expectedAnswer.load();
      if (value == expected) {
        bool slow = isSlow(state.problemTime.load(), settingGet(state.settings.level));
        textFit(slow ? localText("Drill", "Correct... but slow") : localText("Drill", "Correct!"), state.feedbackText,
                sizeof state.feedbackText - 1);
        verdict = verdictCorrect;
      } else if (typed >= digitCount(expected) + 2) {
        textFit(localText("Drill", "Incorrect:"), state.feedbackText, sizeof state.feedbackText - 12);
        textAppend(state.feedbackText, " ");
        textAppendUnsigned(state.feedbackText, expected);
        verdict = verdictIncorrect;
      }
    }
  }
  requestRepaint();
  if (verdict != verdictNone) postRequest(verdict);
}

void advanceProblem() {
  assert(onGuiThread());
  uint32_t current = state.drillState.load();
  if (current >= drillAwaiting) return;
  drillTextSet(state.feedbackText, "");
  // Only 0 -> 5: an exit (666) set meanwhile is kept.
  if (!state.drillState.compare_exchange_strong(current, drillAwaiting)) return;
  generateProblem();
}

void handleDrillKey(uint32_t code) {
  assert(onGuiThread());
  if (state.verdict.load() != verdictNone) return;
  bool awaiting = state.drillState.load() == drillAwaiting;
  if (code == keyF1) {
    postCommand(cmdHelp);
  } else if (code >= keyDigit0 && code <= keyDigit0 + 9) {
    if (awaiting) enterDigit(code - keyDigit0);
  } else if (code >= keyPad0 && code <= keyPad0 + 9) {
    if (awaiting) enterDigit(code - keyPad0);
  } else if (code == keyBackspace) {
    if (awaiting) {
      bool changed = false;
      {
        std::lock_guard g(state.drillTextLock);
        uint32_t length = textLength(state.answerText);
        if (length > 2) {
          state.answerText[length - 1] = 0;
          changed = true;
        }
      }
      if (changed) requestRepaint();
    }
  } else if (code == keyEnter) {
    if (!awaiting) advanceProblem();
  } else if (code == keyM) {
    openContextMenu();
  } else if (code == keyP) {
    postCommand(cmdProgress);
  }
  // Any other key is left to the window's own handling.
}
