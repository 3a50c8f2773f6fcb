// SPDX-License-Identifier: GPL-3.0-or-later
// Sessions and the session worker.
//
// The worker is the program's one background thread. Each pass it adds the
// time since the last pass to problemTime and sessionTime (while a problem
// is up), acts on the mailbox word `verdict`, and asks for a repaint; then
// it waits at most 500 ms for verdictEvent. What it does per verdict:
//    1, 2  recordAnswer, then 10 (the answer is recorded; its verdict stays
//          on screen until the wait has run out). A verdict that arrives
//          after its problem was withdrawn (a change of user, type or range
//          reset the drill) is dropped: 0.
//    10    the after-answer step: end the session by count, or the next
//          problem (automatic advance), or wait for a click (manual); then 0.
//          Nothing moves on when the problem was withdrawn meanwhile.
//    3, 5  post cmdOpenUserDetails (5: detailsTarget detailsAddFirst first); the value
//          stays until the GUI thread replaces it by 999
//    7     the user refresh (re-sort, find the current user again); then 0
//    0, 999  nothing
// Whenever it puts verdict back to 0 it sets mailboxFreeEvent.
//
// Invariants:
//   - time is read only through platformTickCount, as a difference modulo
//     2^32; a pass that measures more than 900,000 ms (a suspended machine)
//     counts 6000 ms;
//   - an exit is final: once drillState is drillExiting nothing here sets it back;
//   - a statistics cell never carries into its correct-answers half: when a
//     half would pass 65,535 both halves are halved first (the percentage
//     stays);
//   - answers are written only into a row in use, and flushed to disk
//     before the pass goes on; a userRow that names none (0xFFFFFFFF
//     included) falls back to the first user;
//   - the drill follows the current user's row, not its name, through the
//     User Details dialog (TableState::trackedRow);
//   - the session log grows by answer lines only while it is shorter than
//     10,000,000 characters; its length is kept in sessionLogLength so an
//     append costs the line, not the log.
// Locks: drillTextLock around every text and the log; userTableLock around
// each sequence of table calls (cell read, then the transfer word). The two
// are never held together.
//
// Each recorded answer also goes to the answer history (store/history.h),
// after the locks are released; the history never fails the drill.
//
// Tests drive the worker without sleeping: time comes only from
// platformTickCount (whose source a test sets) and the wait between passes
// goes through the workerWait hook; a single pass is sessionWorkerPass.
#include "drill/session.h"

#include <cassert>
#include <cstring>
#include <thread>

#include "drill/entry.h"
#include "drill/mailbox.h"
#include "drill/problem.h"
#include "drill/report.h"
#include "store/history.h"
#include "store/storage.h"
#include "format/text.h"
#include "state/commands.h"
#include "state/state.h"

static bool waitForVerdictEvent(uint32_t milliseconds) { return state.verdictEvent.wait(milliseconds); }

bool (*workerWait)(uint32_t milliseconds) = waitForVerdictEvent;

static std::thread workerThread;

// Tick counts of the last two passes; touched only by the worker.
static uint32_t lastTick, previousTick;

// ---- The user database ----------------------------------------------------

// The statistics column of the current type and range, or 0 when the
// settings hold no valid pair (the engine does not check columns).
static uint32_t currentStatisticsColumn() {
  uint32_t mode = settingGet(state.settings.mode), level = settingGet(state.settings.level);
  if (mode >= modeCount || level >= levelCount) return 0;
  return statisticsColumn(mode, level);
}

// Caller holds userTableLock.
static bool rowInUse(uint32_t row) {
  assert(lockHeld(state.userTableLock));
  return isUserRow(row);
}

void loadCurrentUser() {
  char name[sizeof state.userName] = "";
  uint32_t cell = 0;
  {
    std::lock_guard g(state.userTableLock);
    TableState& t = state.userTable;
    uint32_t row = settingGet(state.settings.userRow);
    if (tableIsOpen(t) && t.usedRows > 0 && !rowInUse(row)) {
      int32_t first = firstUser();
      row = first < 0 ? 0 : static_cast<uint32_t>(first);
      settingSet(state.settings.userRow, row);
    }
    if (TableGetCell(t, row, userColumnName) >= 0) textFit(t.cellText, name, sizeof name - 1);
    uint32_t column = currentStatisticsColumn();
    if (column != 0 && TableGetCell(t, row, column) >= 0) cell = t.cellValue;
  }
  drillTextSet(state.userName, name);
  state.cellAnswered.store(cell & 0xFFFF);
  state.cellCorrect.store(cell >> 16);
  state.sessionAnswered.store(0);
  state.sessionCorrect.store(0);
  requestRepaint();
}

// After the user details dialog: the users may have been renamed, added or
// deleted, and the table is re-sorted. The drill stays with the same child:
// the table engine has followed the current user's row (trackedRow, set
// when the dialog was asked for) through the dialog's deletions and through
// this sort, whatever names were changed or swapped. When that user was
// deleted, the row ten above the old one (or 0) is taken and
// loadCurrentUser checks it.
static void refreshUser() {
  historyApplyUserChanges();  // the dialog's renames and deletions, before the next answer
  {
    std::lock_guard g(state.userTableLock);
    TableState& t = state.userTable;
    if (tableIsOpen(t)) {
      uint32_t row = settingGet(state.settings.userRow);
      sortUsers();
      int32_t followed = t.trackedRow;
      t.trackedRow = -1;
      uint32_t fallback = row > 10 ? row - 10 : 0;
      settingSet(state.settings.userRow, followed >= 0 ? static_cast<uint32_t>(followed) : fallback);
    }
  }
  loadCurrentUser();
  state.verdict.store(verdictNone);
  state.verdictEvent.set();  // the next pass follows at once
}

// Before the User Details dialog opens: the engine follows the current
// user's row from now until the refresh after it.
static void followCurrentUser() {
  std::lock_guard g(state.userTableLock);
  uint32_t row = settingGet(state.settings.userRow);
  state.userTable.trackedRow = isUserRow(row) ? static_cast<int32_t>(row) : -1;
}

// ---- Answers and the session log ------------------------------------------

// Appends text to the session log. Caller holds drillTextLock. The log
// buffer may be absent (not yet allocated): then nothing is logged.
static void logAppend(const char* text) {
  assert(lockHeld(state.drillTextLock));
  if (!state.sessionLog) return;
  uint32_t n = textLength(text);
  if (state.sessionLogLength + n >= sessionLogCapacity) return;
  copyBytes(text, state.sessionLog.get() + state.sessionLogLength, n + 1);
  state.sessionLogLength += n;
}

// One answer line, three columns padded with blanks (never cut):
//   "<problem> = <digits> "                 padded to 25
//   "Correct! " | "Correct... but slow " | "Incorrect:  <answer> "   padded to 25
//   (the verdicts in the user's language; "Incorrect:" is followed by a
//   blank and then the blank before the answer)
//   "<s>.<mmm> Scs"                         padded to 15
//   "\r\n"
// Caller holds drillTextLock. The first column is at most 299 + 3 + 61 + 1
// characters, so 400 bytes hold every column.
static void logAnswerLine(const char* verdictText, uint32_t expected, uint32_t time) {
  assert(lockHeld(state.drillTextLock));
  char column[400], line[1024];
  textCopy(state.problemText, column);
  textAppend(column, " = ");
  if (textLength(state.answerText) > 2) textAppend(column, state.answerText + 2);
  textAppend(column, " ");
  padText(column, 25);
  textCopy(column, line);

  textFit(verdictText, column, 300);
  if (expected != UINT32_MAX) {
    textAppend(column, "  ");
    textAppendUnsigned(column, expected);
  }
  textAppend(column, " ");
  padText(column, 25);
  textAppend(line, column);

  formatSeconds(time, column);
  padText(column, 15);
  textAppend(line, column);
  textAppend(line, "\r\n");
  logAppend(line);
}

// The answer as the history keeps it. Caller holds drillTextLock.
static void describeAnswer(HistoryAnswer& answer, HistoryVerdict verdict, uint32_t time) {
  answer.time = platformWallClock();
  answer.utcOffset = platformUtcOffset(answer.time);
  answer.user = state.userName;
  answer.type = settingGet(state.settings.mode);
  answer.range = settingGet(state.settings.level);
  answer.firstOperand = state.firstOperand.load();
  answer.secondOperand = state.secondOperand.load();
  answer.expected = state.expectedAnswer.load();
  answer.problem = state.problemText;
  answer.typed = textLength(state.answerText) > 2 ? state.answerText + 2 : "";
  answer.verdict = verdict;
  answer.milliseconds = time;
}

void recordAnswer(bool correct) {
  assert(offGuiThread());
  const uint32_t time = state.problemTime.load();
  const bool slow = isSlow(time, settingGet(state.settings.level));
  const bool counted = correct && !slow;
  const uint32_t sessionAnswered = state.sessionAnswered.fetch_add(1) + 1;
  const uint32_t sessionCorrect = state.sessionCorrect.fetch_add(counted ? 1 : 0) + (counted ? 1 : 0);

  uint32_t cellAnswered, cellCorrect;
  {
    std::lock_guard g(state.userTableLock);
    TableState& t = state.userTable;
    uint32_t row = settingGet(state.settings.userRow);
    uint32_t column = currentStatisticsColumn();
    if (column != 0 && rowInUse(row) && TableGetCell(t, row, column) >= 0) {
      uint32_t answered = t.cellValue & 0xFFFF, right = t.cellValue >> 16;
      if (answered == 0xFFFF || right == 0xFFFF) {
        answered >>= 1;
        right >>= 1;
      }
      answered += 1;
      right += counted ? 1 : 0;
      t.cellValue = right << 16 | answered;
      // On disk before the worker moves on: a power cut loses at most the
      // answer being recorded.
      if (TablePutCell(t, row, column) >= 0) TableSyncCell(t, row, column);
      state.cellAnswered.store(answered);
      state.cellCorrect.store(right);
    } else {
      // No user row to write to (no database): the shown counts still move.
      state.cellAnswered.fetch_add(1);
      state.cellCorrect.fetch_add(counted ? 1 : 0);
    }
    cellAnswered = state.cellAnswered.load();
    cellCorrect = state.cellCorrect.load();
  }

  char sessionScore[sizeof state.sessionScoreText], lifetimeScore[sizeof state.lifetimeScoreText];
  formatScore(sessionCorrect, sessionAnswered, sessionScore);
  formatScore(cellCorrect, cellAnswered, lifetimeScore);
  HistoryAnswer answer;
  {
    std::lock_guard g(state.drillTextLock);
    describeAnswer(answer, counted ? historyCorrect : correct ? historySlow : historyIncorrect, time);
    if (state.sessionLogLength < sessionLogLimit) {
      if (counted)
        logAnswerLine(localText("Drill", "Correct!"), UINT32_MAX, time);
      else if (correct)
        logAnswerLine(localText("Drill", "Correct... but slow"), UINT32_MAX, time);
      else
        logAnswerLine(localText("Drill", "Incorrect:"), state.expectedAnswer.load(), time);
    }
    textCopy(sessionScore, state.sessionScoreText);
    textCopy(lifetimeScore, state.lifetimeScoreText);
  }
  // After the locks: the history's write never holds up the painting.
  historyRecordAnswer(answer);
}

// ---- Sessions ----------------------------------------------------------

void startSessionLog() {
  historyNewSession();
  setDrillState(drillReady);
  state.sessionTime.store(0);
  state.problemTime.store(0);
  state.sessionAnswered.store(0);
  state.sessionCorrect.store(0);
  {
    std::lock_guard g(state.drillTextLock);
    state.feedbackText[0] = 0;
    if (state.sessionLog) state.sessionLog[0] = 0;
    state.sessionLogLength = 0;
    logAppend(localText("Log", "Mode:"));
    logAppend(" ");
    logAppend(state.modeCaption);
    logAppend("\r\n\r\n");
    formatScore(0, 0, state.sessionScoreText);
  }
  loadCurrentUser();
  char lifetimeScore[sizeof state.lifetimeScoreText];
  formatScore(state.cellCorrect.load(), state.cellAnswered.load(), lifetimeScore);
  drillTextSet(state.lifetimeScoreText, lifetimeScore);
}

void resetDrill() {
  uint32_t mode = settingGet(state.settings.mode), level = settingGet(state.settings.level);
  {
    // The drill state changes with the texts, under their lock: a digit
    // typed meanwhile either lands in the old answer or not at all.
    std::lock_guard g(state.drillTextLock);
    setDrillState(drillReady);
    textFit(localText("Drill", "Ready?"), state.problemText, sizeof state.problemText - 1);
    textCopy(state.problemText, state.spokenProblem);
    textFit(localText("Drill", "Click screen to start"), state.answerText, sizeof state.answerText - 1);
    textFit(modeName(mode), state.modeCaption, 40);
    textAppend(state.modeCaption, " ");
    textAppend(state.modeCaption, rangeCaption(mode, level));
  }
  startSessionLog();
  requestRepaint();
}

// Summary, after an empty line and with no line end:
//   "Session: 8 of 10 (80%)  Total Time: 1 Mns, 5 Scs  Average Time: 6.500 Scs"
void finishSession() {
  assert(offGuiThread());  // the Results dialog runs on the GUI thread while this waits
  uint32_t sessionTime = state.sessionTime.load(), answered = state.sessionAnswered.load();
  char duration[64], average[24];
  formatDuration(sessionTime, duration, true);
  formatSeconds(answered == 0 ? 0 : sessionTime / answered, average);
  {
    std::lock_guard g(state.drillTextLock);
    logAppend("\r\n");
    logAppend(localText("Log", "Session:"));
    logAppend(" ");
    logAppend(state.sessionScoreText);
    logAppend("  ");
    logAppend(localText("Log", "Total Time:"));
    logAppend(" ");
    logAppend(duration);
    logAppend("  ");
    logAppend(localText("Log", "Average Time:"));
    logAppend(" ");
    logAppend(average);
  }
  state.detailsTarget.store(detailsResults);
  if (state.hooks.runResultsDialog)
    state.hooks.runResultsDialog();
  else
    state.verdict.store(verdictNone);  // no dialog: as if closed at once
  resetDrill();
}

// A session ends by count: autoEnd 1..4 after 10, 20, 50, 100 answers.
static bool sessionComplete() {
  static const uint32_t counts[] = {0, 10, 20, 50, 100};
  uint32_t autoEnd = settingGet(state.settings.autoEnd);
  return autoEnd >= 1 && autoEnd <= 4 && state.sessionAnswered.load() >= counts[autoEnd];
}

// The after-answer step, one wait after the answer was recorded. When the
// problem has been withdrawn meanwhile (a change of user, type or range
// reset the drill, or the program exits), there is nothing to move on from.
static void afterAnswer() {
  if (state.drillState.load() != drillAwaiting) return;
  if (sessionComplete())
    finishSession();
  else if (settingGet(state.settings.advanceMode) == 1)
    generateProblem();
  else
    setDrillState(drillReady);
}

// ---- The worker ----------------------------------------------------------

void sessionWorkerBegin() {
  state.sessionTime.store(0);
  state.problemTime.store(0);
  // drillState is left as it is: resetDrill put 0 there before the worker
  // started, and a click that started a problem before this thread ran
  // must not be undone.
  lastTick = platformTickCount();
}

void sessionWorkerPass() {
  assert(offGuiThread());
  assert(isDrillState(state.drillState.load()));
  previousTick = lastTick;
  lastTick = platformTickCount();
  uint32_t delta = lastTick - previousTick;  // modulo 2^32: the tick count wraps
  if (delta > 900000) delta = 6000;
  if (state.drillState.load() > drillReady) {
    state.sessionTime.fetch_add(delta);
    state.problemTime.fetch_add(delta);
  }

  uint32_t verdict = state.verdict.load();
  assert(isMailboxValue(verdict));
  if (verdict != verdictNone && verdict != requestDialogOpen) {
    state.verdictEvent.reset();
    switch (verdict) {
      case verdictCorrect:
      case verdictIncorrect:
        // A verdict for a problem that is no longer up (the drill was reset
        // after it was typed) is dropped rather than booked elsewhere.
        if (state.drillState.load() == drillAwaiting) {
          recordAnswer(verdict == verdictCorrect);
          state.verdict.store(verdictRecorded);
        } else {
          state.verdict.store(verdictNone);
        }
        break;
      case verdictRecorded:
        afterAnswer();
        state.verdict.store(verdictNone);
        break;
      case requestAddUser:
        state.detailsTarget.store(detailsAddFirst);
        [[fallthrough]];
      case requestEditUser:
        followCurrentUser();
        postCommand(cmdOpenUserDetails);
        break;
      case requestRefreshUser:
        refreshUser();
        break;
      default:
        break;
    }
    if (state.verdict.load() == verdictNone) state.mailboxFreeEvent.set();
  }
  requestRepaint();  // the shell repaints only the cells whose text changed, if any
}

void sessionWorkerEnd() {
  assert(offGuiThread());
  postCommand(cmdExit);
  historyCloseWriter();
  {
    std::lock_guard g(state.userTableLock);
    TableClose(state.userTable);
  }
  postCommand(cmdDestroyWindow);
}

void sessionWorker() {
  sessionWorkerBegin();
  for (;;) {
    sessionWorkerPass();
    workerWait(500);
    state.verdictEvent.reset();
    if (state.drillState.load() == drillExiting) break;
  }
  sessionWorkerEnd();
}

void startSessionWorker() {
  if (!workerThread.joinable()) workerThread = std::thread(sessionWorker);
}

void joinSessionWorker() {
  if (workerThread.joinable()) workerThread.join();
}
