// SPDX-License-Identifier: GPL-3.0-or-later
// The one instance of the process-wide state record.
#include "state/state.h"

#include <cstring>

ProgramState state{};

void resetProgramState() {
  std::memset(&state.settings, 0, sizeof state.settings);
  state.programFolder[0] = 0;
  state.dataFolder[0] = 0;
  // Zero is drillReady for drillState and verdictNone for verdict.
  for (std::atomic<uint32_t>* word :
       {&state.drillState, &state.firstOperand, &state.secondOperand, &state.expectedAnswer, &state.problemTime,
        &state.sessionTime, &state.sessionAnswered, &state.sessionCorrect, &state.cellAnswered, &state.cellCorrect,
        &state.verdict})
    word->store(0);
  // Zero here is user row 0, not detailsNone.
  state.detailsTarget.store(0);
  {
    // Each lock is taken in its own block and released before the next is taken, so the two locks
    // are never held together, which the debug lock-order check would reject.
    std::lock_guard g(state.drillTextLock);
    state.problemText[0] = state.spokenProblem[0] = state.answerText[0] = state.feedbackText[0] = state.modeCaption[0] = 0;
    state.userName[0] = state.sessionScoreText[0] = state.lifetimeScoreText[0] = 0;
    state.sessionLog.reset();
    state.sessionLogLength = 0;
  }
  state.verdictEvent.reset();
  state.mailboxFreeEvent.reset();
  {
    std::lock_guard g(state.userTableLock);
    state.userTable = TableState{};
  }
  state.optionsOpen = 0;
  state.aboutOpen = 0;
  state.hooks = CoreHooks{};
  // With no GUI thread recorded, onGuiThread and offGuiThread both return true.
  state.guiThread.store(std::thread::id());
}
