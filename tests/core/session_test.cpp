// SPDX-License-Identifier: GPL-3.0-or-later
// Sessions and the session worker, against a real user database. Most
// cases run the worker's passes on the test thread with the test clock;
// the session-of-ten case runs the real worker thread.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>

#include "drill/entry.h"
#include "drill/problem.h"
#include "drill/report.h"
#include "drill/session.h"
#include "drill_fixture.h"
#include "state/commands.h"

namespace {

std::string padded(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// The answer line the log should hold, built independently of the code.
std::string answerLine(const std::string& problem, const std::string& typed, const std::string& verdict,
                       const std::string& seconds) {
  return padded(problem + " = " + typed + " ", 25) + padded(verdict + " ", 25) + padded(seconds, 15) + "\r\n";
}

// Waits (without a time-out of its own) until pred holds; false after 30 s,
// so a broken case fails instead of hanging.
bool eventually(const std::function<bool()>& pred) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    state.mailboxFreeEvent.wait(5);
  }
  return true;
}

}  // namespace

class Sessions : public DrillDbTest {
 protected:
  void SetUp() override {
    DrillDbTest::SetUp();
    addUsers({"Ann", "Bob", "Cid", "Dan", "Eve"});
    settingSet(state.settings.autoEnd, 1);
    resetDrill();
    sessionWorkerBegin();
  }
  // One worker pass after `ms` of time.
  static void passAfter(uint32_t ms) {
    testNow += ms;
    sessionWorkerPass();
  }
  // Records the typed verdict, then lets the after-answer wait run out.
  static void recordAndMoveOn() {
    passAfter(0);
    ASSERT_EQ(state.verdict.load(), verdictRecorded);
    passAfter(500);
    ASSERT_EQ(state.verdict.load(), verdictNone);
    ASSERT_TRUE(state.mailboxFreeEvent.isSet());
  }
};

TEST_F(Sessions, ReadyScreenAndLogHeader) {
  settingSet(state.settings.mode, 5);
  settingSet(state.settings.level, 1);
  settingSet(state.settings.userRow, 2);
  setCell(2, 5, 1, 9, 7);
  resetDrill();
  EXPECT_EQ(text(state.problemText), "Ready?");
  EXPECT_EQ(text(state.answerText), "Click screen to start");
  EXPECT_EQ(text(state.modeCaption), "Squ 13-24");
  EXPECT_EQ(text(state.userName), "Cid");
  EXPECT_EQ(text(state.sessionScoreText), "0 of 0 (100%)");
  EXPECT_EQ(text(state.lifetimeScoreText), "7 of 9 (77%)");
  EXPECT_EQ(log(), "Mode: Squ 13-24\r\n\r\n");
  EXPECT_EQ(state.drillState.load(), drillReady);
}

// The examples of the log layout: 7 + 5 answered 12 in 3250 ms, and the
// same problem judged wrong after 1, 3, 0, 0.
TEST_F(Sessions, AnswerLinesToTheCharacter) {
  showProblem("7 + 5", 12);
  passAfter(3250);
  typeNumber(12);
  recordAndMoveOn();
  showProblem("7 + 5", 12);
  passAfter(6001);
  typeNumber(1300);
  recordAndMoveOn();
  showProblem("7 + 5", 12);
  passAfter(6001);
  typeNumber(12);
  recordAndMoveOn();
  EXPECT_EQ(log(), "Mode: Add 1-10\r\n\r\n"
                   "7 + 5 = 12               Correct!                 3.250 Scs      \r\n"
                   "7 + 5 = 1300             Incorrect:  12           6.001 Scs      \r\n"
                   "7 + 5 = 12               Correct... but slow      6.001 Scs      \r\n");
  EXPECT_EQ(text(state.sessionScoreText), "1 of 3 (33%)");
  EXPECT_EQ(text(state.lifetimeScoreText), "1 of 3 (33%)");
}

// Which answers count as correct: the worker judges again with the time as
// it stands when it records, which may have grown since the answer was typed.
TEST_F(Sessions, RecordingJudgesTheTimeAgain) {
  struct Case {
    const char* name;
    uint32_t level, before, after;  // ms counted before typing, and at the recording pass
    bool right;
    const char* feedback;
    const char* logged;
    uint32_t addAnswered, addCorrect;
  } cases[] = {
      {"6001 ms at range 2", 2, 6001, 0, true, "Correct... but slow", "Correct... but slow", 1, 0},
      {"6000 ms at range 2", 2, 6000, 0, true, "Correct!", "Correct!", 1, 1},
      {"slow by the time it is recorded", 2, 5000, 1001, true, "Correct!", "Correct... but slow", 1, 0},
      {"6001 ms at range 5", 5, 6001, 0, true, "Correct!", "Correct!", 1, 1},
      {"12001 ms at range 6", 6, 12001, 0, true, "Correct... but slow", "Correct... but slow", 1, 0},
      {"wrong", 0, 100, 0, false, "Incorrect: 12", "Incorrect:  12", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settingSet(state.settings.level, c.level);
    resetDrill();
    uint32_t before = cellOf(0, 0, c.level);
    showProblem("7 + 5", 12);
    passAfter(c.before);
    if (c.right)
      typeNumber(12);
    else
      typeWrongAnswer();
    EXPECT_EQ(text(state.feedbackText), c.feedback);
    passAfter(c.after);
    uint32_t after = cellOf(0, 0, c.level);
    EXPECT_EQ((after & 0xFFFF) - (before & 0xFFFF), c.addAnswered);
    EXPECT_EQ((after >> 16) - (before >> 16), c.addCorrect);
    EXPECT_EQ(state.sessionAnswered.load(), 1u);
    EXPECT_EQ(state.sessionCorrect.load(), c.addCorrect);
    EXPECT_EQ(state.cellAnswered.load(), after & 0xFFFF);
    EXPECT_EQ(state.cellCorrect.load(), after >> 16);
    EXPECT_NE(log().find(padded(std::string(c.logged) + " ", 25)), std::string::npos) << log();
    passAfter(500);  // the after-answer step frees the mailbox
  }
}

TEST_F(Sessions, TimeIsCountedModuloTwoToTheThirtyTwoAndLongGapsCountSixSeconds) {
  struct {
    uint32_t from, delta, counted;
  } cases[] = {
      {1000, 500, 500},
      {1000, 900000, 900000},
      {1000, 900001, 6000},
      {1000, 3000000000u, 6000},
      {0xFFFFFF00u, 0x200, 0x200},  // the tick count wraps
  };
  showProblem("1 + 1", 2);
  for (const auto& c : cases) {
    testNow = c.from;
    sessionWorkerBegin();
    state.drillState = drillAwaiting;
    uint32_t session = state.sessionTime, problem = state.problemTime;
    passAfter(c.delta);
    EXPECT_EQ(state.sessionTime - session, c.counted);
    EXPECT_EQ(state.problemTime - problem, c.counted);
  }
  state.drillState = drillReady;  // nothing is counted without a problem
  uint32_t session = state.sessionTime;
  passAfter(5000);
  EXPECT_EQ(state.sessionTime.load(), session);
}

TEST_F(Sessions, ManualAdvanceCountsNoTimeBetweenAnswers) {
  settingSet(state.settings.advanceMode, 0);
  handleDrillKey(keyEnter);
  std::string problem = text(state.problemText);
  passAfter(2000);
  typeNumber(state.expectedAnswer);
  recordAndMoveOn();
  EXPECT_EQ(state.drillState.load(), drillReady);
  EXPECT_EQ(state.sessionTime.load(), 2500u);  // the answer and the half second its verdict shows
  // The screen keeps the problem, the answer and the verdict.
  EXPECT_EQ(text(state.problemText), problem);
  EXPECT_EQ(text(state.answerText), "= " + std::to_string(state.expectedAnswer));
  EXPECT_EQ(text(state.feedbackText), "Correct!");
  passAfter(60000);
  passAfter(500);
  EXPECT_EQ(state.sessionTime.load(), 2500u);
  handleDrillKey(keyDigit0 + 1);  // digits do nothing now
  EXPECT_EQ(text(state.answerText), "= " + std::to_string(state.expectedAnswer));
  handleDrillKey(keyEnter);  // only Enter (or a click) goes on
  EXPECT_EQ(state.drillState.load(), drillAwaiting);
  EXPECT_EQ(text(state.feedbackText), "");
  passAfter(700);
  EXPECT_EQ(state.sessionTime.load(), 3200u);
  EXPECT_EQ(state.problemTime.load(), 700u);
}

TEST_F(Sessions, AutomaticAdvanceKeepsTheVerdictUntilTheFirstDigit) {
  settingSet(state.settings.advanceMode, 1);
  handleDrillKey(keyEnter);
  typeWrongAnswer();
  std::string verdict = text(state.feedbackText);
  recordAndMoveOn();
  EXPECT_EQ(state.drillState.load(), drillAwaiting);
  EXPECT_EQ(text(state.answerText), "= ");
  EXPECT_EQ(text(state.feedbackText), verdict);
  EXPECT_EQ(state.problemTime.load(), 0u);
  handleDrillKey(keyDigit0);
  EXPECT_EQ(text(state.feedbackText), "");
}

// The summary after ten answers, eight of them right, in 65 seconds.
TEST_F(Sessions, SessionSummaryToTheCharacter) {
  settingSet(state.settings.advanceMode, 1);
  handleDrillKey(keyEnter);
  std::string expectedLog = "Mode: Add 1-10\r\n\r\n";
  for (int i = 0; i < 10; i++) {
    passAfter(6000);
    std::string problem = text(state.problemText), expected = std::to_string(state.expectedAnswer);
    if (i == 3 || i == 7) {
      typeWrongAnswer();
      std::string typed = text(state.answerText).substr(2);
      expectedLog += answerLine(problem, typed, "Incorrect:  " + expected, "6.000 Scs");
    } else {
      typeNumber(state.expectedAnswer);
      expectedLog += answerLine(problem, expected, "Correct!", "6.000 Scs");
    }
    recordAndMoveOn();
  }
  ASSERT_EQ(fakeShell.resultsCount(), 1u);
  EXPECT_EQ(fakeShell.resultsLogs[0], expectedLog +
                                          "\r\nSession: 8 of 10 (80%)  Total Time: 1 Mns, 5 Scs"
                                          "  Average Time: 6.500 Scs");
  EXPECT_EQ(fakeShell.resultsTargets[0], -3);
  // Afterwards a new session is ready.
  EXPECT_EQ(text(state.problemText), "Ready?");
  EXPECT_EQ(log(), "Mode: Add 1-10\r\n\r\n");
  EXPECT_EQ(state.sessionAnswered.load(), 0u);
  EXPECT_EQ(state.drillState.load(), drillReady);
  EXPECT_EQ(cellOf(0, 0, 0), 8u << 16 | 10u);
}

TEST_F(Sessions, SessionLengthsByAutoEnd) {
  settingSet(state.settings.advanceMode, 1);
  for (uint32_t autoEnd : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(autoEnd);
    const uint32_t length[] = {0, 10, 20, 50, 100};
    settingSet(state.settings.autoEnd, autoEnd);
    fakeShell.clear();
    resetDrill();
    handleDrillKey(keyEnter);
    for (uint32_t i = 1; i <= length[autoEnd]; i++) {
      typeNumber(state.expectedAnswer);
      recordAndMoveOn();
      EXPECT_EQ(fakeShell.resultsCount(), i == length[autoEnd] ? 1u : 0u);
    }
  }
}

// autoEnd 0 never ends a session; the log stops taking answer lines at
// 10,000,000 characters while counters, cells and scores go on, and a
// summary still fits behind the last line.
TEST_F(Sessions, EndlessSessionAndTheLogLimit) {
  settingSet(state.settings.autoEnd, 0);
  settingSet(state.settings.advanceMode, 1);
  handleDrillKey(keyEnter);
  for (int i = 0; i < 120; i++) {
    typeNumber(state.expectedAnswer);
    recordAndMoveOn();
  }
  EXPECT_EQ(fakeShell.resultsCount(), 0u);
  EXPECT_EQ(state.sessionAnswered.load(), 120u);
  EXPECT_EQ(state.drillState.load(), drillAwaiting);

  // Fill the log to just below the limit with whole lines.
  uint32_t length;
  {
    std::lock_guard g(state.drillTextLock);
    length = state.sessionLogLength;
    while (length < sessionLogLimit - 10) state.sessionLog[length++] = 'x';
    state.sessionLog[length] = 0;
    state.sessionLogLength = length;
  }
  typeNumber(state.expectedAnswer);
  recordAndMoveOn();
  uint32_t afterOneMore = static_cast<uint32_t>(log().size());
  EXPECT_GT(afterOneMore, sessionLogLimit);  // the line that crosses the limit is whole
  EXPECT_EQ(log().substr(afterOneMore - 2), "\r\n");
  for (int i = 0; i < 5; i++) {
    typeNumber(state.expectedAnswer);
    recordAndMoveOn();
  }
  EXPECT_EQ(log().size(), afterOneMore);
  EXPECT_EQ(state.sessionAnswered.load(), 126u);
  EXPECT_EQ(text(state.sessionScoreText), "126 of 126 (100%)");
  EXPECT_EQ(cellOf(0, 0, 0), 126u << 16 | 126u);
  EXPECT_EQ(std::strlen(state.sessionLog.get()), afterOneMore) << "the log stays one terminated text";

  state.drillState = drillAwaiting;
  finishSession();
  EXPECT_EQ(fakeShell.resultsLogs.at(0).substr(afterOneMore, 22), "\r\nSession: 126 of 126 ");
}

// The real worker thread: the tenth answer leads, one 500 ms wait later, to
// the Results dialog and not to an eleventh problem.
TEST_F(Sessions, TenthAnswerEndsTheSessionHalfASecondLater) {
  static std::atomic<uint32_t> resultsAt{0};
  resultsAt = 0;
  state.hooks.runResultsDialog = [] {
    resultsAt = testNow.load();
    fakeResultsDialog();
  };
  settingSet(state.settings.advanceMode, 1);
  startWorker();
  handleDrillKey(keyEnter);
  uint32_t answeredAt = 0;
  for (int i = 1; i <= 10; i++) {
    testNow += 1000;
    answeredAt = testNow;
    typeNumber(state.expectedAnswer);
    ASSERT_TRUE(eventually([] { return state.mailboxFreeEvent.isSet(); }));
    if (i < 10) {
      EXPECT_EQ(state.drillState.load(), drillAwaiting);
      EXPECT_EQ(text(state.answerText), "= ") << "the next problem came by itself";
    }
  }
  EXPECT_EQ(fakeShell.resultsCount(), 1u);
  EXPECT_EQ(resultsAt - answeredAt, 500u);
  EXPECT_EQ(text(state.problemText), "Ready?");
  EXPECT_EQ(state.drillState.load(), drillReady);
  EXPECT_EQ(state.sessionAnswered.load(), 0u);
  EXPECT_EQ(cellOf(0, 0, 0), 10u << 16 | 10u);

  stopWorker();
  // The worker's last acts: the close message, the database closed, the
  // window's destruction.
  std::vector<uint32_t> commands = fakeShell.takeCommands();
  ASSERT_GE(commands.size(), 2u);
  EXPECT_EQ(commands[commands.size() - 2], cmdExit);
  EXPECT_EQ(commands.back(), cmdDestroyWindow);
  EXPECT_FALSE(tableIsOpen(state.userTable));
  state.userTable.writable = 0;
  ASSERT_NE(TableOpen(state.userTable), nullptr);  // flushed and readable
  EXPECT_EQ(cellOf(0, 0, 0), 10u << 16 | 10u);
}

// ---- Exit -----------------------------------------------------------------

TEST_F(Sessions, AnExitIsFinal) {
  state.drillState = drillExiting;
  resetDrill();
  EXPECT_EQ(state.drillState.load(), drillExiting);
  startSessionLog();
  sessionWorkerBegin();
  handleDrillKey(keyEnter);
  EXPECT_EQ(state.drillState.load(), drillExiting);
  EXPECT_EQ(text(state.problemText), "Ready?");
}

// An exit asked for while the Results dialog is open survives the reset
// that follows the dialog, and the worker ends.
TEST_F(Sessions, ExitDuringTheResultsDialogEndsTheWorker) {
  fakeShell.holdResults = true;
  settingSet(state.settings.advanceMode, 1);
  startWorker();
  handleDrillKey(keyEnter);
  state.sessionAnswered = 9;
  typeNumber(state.expectedAnswer);
  fakeShell.waitUntilResultsOpen();
  state.verdictEvent.set();  // cmdExit wakes the worker and sets drillExiting
  state.drillState = drillExiting;
  fakeShell.closeResults();
  joinSessionWorker();
  EXPECT_EQ(state.drillState.load(), drillExiting);
  std::vector<uint32_t> commands = fakeShell.takeCommands();
  EXPECT_EQ(commands, (std::vector<uint32_t>{cmdExit, cmdDestroyWindow}));
}

// ---- The current user -------------------------------------------------------

TEST_F(Sessions, AUserRowThatNamesNoUserFallsBackToTheFirstUser) {
  // Five users in rows 0..4 of 20 slots. Each stored userRow that names no
  // user drills the first user, and the answer is recorded there.
  for (uint32_t stored : {5u, 9u, 19u, 20u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu}) {
    SCOPED_TRACE(stored);
    uint32_t before = cellOf(0, 0, 0);
    settingSet(state.settings.userRow, stored);
    resetDrill();
    EXPECT_EQ(settingGet(state.settings.userRow), 0u);
    EXPECT_EQ(text(state.userName), "Ann");
    showProblem("1 + 1", 2);
    typeNumber(2);
    passAfter(0);
    passAfter(600);
    EXPECT_EQ(cellOf(0, 0, 0) & 0xFFFF, (before & 0xFFFF) + 1);
  }
  showProblem("1 + 1", 2);
  settingSet(state.settings.userRow, 7);  // replaced behind the drill's back
  typeNumber(2);
  passAfter(0);
  EXPECT_EQ(cellOf(7, 0, 0), 0u) << "nothing is written into a free row";
}

// Recording flushes the page that holds the cell before the worker moves on.
TEST_F(Sessions, ARecordedAnswerIsFlushedToDisk) {
  static std::atomic<int> syncs{0};
  platformSetFaultHook([](FaultStep step) {
    if (step == faultSync) syncs.fetch_add(1);
    return false;
  });
  showProblem("1 + 1", 2);
  typeNumber(2);
  passAfter(0);
  platformSetFaultHook(nullptr);
  EXPECT_EQ(syncs.load(), 1);
}

// A digit that arrives after the drill was reset (the Results dialog
// closing, say) never lands after "Click screen to start".
TEST_F(Sessions, ADigitAfterTheProblemWasWithdrawnIsIgnored) {
  showProblem("1 + 1", 2);
  resetDrill();
  enterDigit(7);
  EXPECT_EQ(text(state.answerText), "Click screen to start");
  EXPECT_EQ(state.verdict.load(), verdictNone);
}

TEST_F(Sessions, AStatisticsCellHalvesInsteadOfCarrying) {
  struct {
    uint32_t answered, correct;
    bool right;
    uint32_t newAnswered, newCorrect;
  } cases[] = {
      {65534, 60000, true, 65535, 60001},
      {65535, 60000, true, 32768, 30001},
      {65535, 65535, true, 32768, 32768},
      {65535, 65535, false, 32768, 32767},
      {100, 65535, true, 51, 32768},  // a damaged cell: the correct half is full
  };
  for (const auto& c : cases) {
    setCell(0, 0, 0, c.answered, c.correct);
    resetDrill();
    showProblem("1 + 1", 2);
    if (c.right)
      typeNumber(2);
    else
      typeWrongAnswer();
    passAfter(0);
    EXPECT_EQ(cellOf(0, 0, 0), c.newCorrect << 16 | c.newAnswered) << c.answered << " " << c.correct;
    EXPECT_EQ(state.cellAnswered.load(), c.newAnswered);
    EXPECT_EQ(state.cellCorrect.load(), c.newCorrect);
    passAfter(500);
  }
}

TEST_F(Sessions, AVerdictForAWithdrawnProblemIsDropped) {
  showProblem("1 + 1", 2);
  typeNumber(2);
  settingSet(state.settings.level, 3);  // a range command on the GUI thread
  resetDrill();
  passAfter(0);
  EXPECT_EQ(state.verdict.load(), verdictNone);
  EXPECT_TRUE(state.mailboxFreeEvent.isSet());
  EXPECT_EQ(state.sessionAnswered.load(), 0u);
  EXPECT_EQ(cellOf(0, 0, 0), 0u);
  EXPECT_EQ(cellOf(0, 0, 3), 0u);
  EXPECT_EQ(log(), "Mode: Add 1-20\r\n\r\n");
}

// Under automatic advance the next problem follows a recorded answer, but
// not when the drill was reset in between (a change of user, type or range
// while the answer waited for its after-answer step): the screen stays on
// "Ready?" and no problem is drawn behind it.
TEST_F(Sessions, AutomaticAdvanceNeverPutsAProblemOnAReadyScreen) {
  settingSet(state.settings.advanceMode, 1);
  handleDrillKey(keyEnter);
  typeNumber(state.expectedAnswer);
  passAfter(0);
  ASSERT_EQ(state.verdict.load(), verdictRecorded);
  settingSet(state.settings.level, 2);  // a range command on the GUI thread
  resetDrill();
  const uint32_t firstBefore = state.firstOperand.load();
  passAfter(500);  // the after-answer step
  EXPECT_EQ(state.verdict.load(), verdictNone);
  EXPECT_EQ(state.drillState.load(), drillReady);
  EXPECT_EQ(text(state.problemText), "Ready?");
  EXPECT_EQ(text(state.answerText), "Click screen to start");
  EXPECT_EQ(state.firstOperand.load(), firstBefore) << "a problem was drawn behind the ready screen";
  passAfter(500);
  EXPECT_EQ(text(state.problemText), "Ready?");
}

// After the user details dialog, the worker re-sorts the users and finds
// the current one again by name.
TEST_F(Sessions, TheUserIsFoundAgainAfterTheDialog) {
  struct Case {
    const char* name;
    std::vector<const char*> users;  // before the dialog, sorted
    uint32_t current;
    std::function<void()> dialog;    // what the tutor does in it
    const char* expected;            // the current user afterwards
  } cases[] = {
      {"renamed, sorted to the top", {"Ann", "Bob", "Cid", "Dan", "Eve"}, 4, [] { rename(4, "Aaron"); }, "Aaron"},
      {"a user added before it", {"Ann", "Bob", "Cid", "Dan", "Eve"}, 3,
       [] {
         int32_t row = TableAddRow(state.userTable);
         rename(static_cast<uint32_t>(row), "Abe");
       },
       "Dan"},
      {"a user deleted above it", {"Ann", "Bob", "Cid", "Dan", "Eve"}, 3, [] { deleteUser(0); }, "Dan"},
      // The child drilled as Bob is now called Dan, and the other way round:
      // the drill stays with the child, not the name.
      {"two names swapped", {"Ann", "Bob", "Cid", "Dan", "Eve"}, 1,
       [] {
         rename(1, "Dan");
         rename(3, "Bob");
       },
       "Dan"},
      {"swapped, then a user above deleted", {"Ann", "Bob", "Cid", "Dan", "Eve"}, 3,
       [] {
         rename(3, "Bob");
         rename(1, "Dan");
         deleteUser(0);
       },
       "Bob"},
      {"another user holds its name inside", {"Ann", "Bob", "Ned", "Tom", "Zoe"}, 2, [] { rename(1, "Aned"); },
       "Ned"},
      {"moved more than ten rows",
       {"K01", "K02", "K03", "K04", "K05", "K06", "K07", "K08", "K09", "K10", "K11", "K12", "K13", "K14", "K15",
        "K16"},
       15, [] { rename(15, "A16"); }, "A16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::lock_guard g(state.userTableLock);
      TableClose(state.userTable);
      std::remove(state.userTable.path);
      ASSERT_TRUE(createUserDatabase());
      for (const char* name : c.users) addUser(name);
      sortUsers();
    }
    settingSet(state.settings.userRow, c.current);
    resetDrill();
    ASSERT_EQ(text(state.userName), c.users[c.current]);
    postEditUserRequest();
    passAfter(0);
    markUserDetailsOpen();
    {
      std::lock_guard g(state.userTableLock);
      c.dialog();
    }
    state.verdict = verdictNone;
    markUserDetailsClosed();
    passAfter(0);
    EXPECT_EQ(text(state.userName), c.expected);
    EXPECT_EQ(nameAt(settingGet(state.settings.userRow)), c.expected);
    EXPECT_TRUE(state.mailboxFreeEvent.isSet());
  }
}

TEST_F(Sessions, DeletingTheCurrentUserLeavesARealUser) {
  settingSet(state.settings.userRow, 4);
  resetDrill();
  postEditUserRequest();
  passAfter(0);
  markUserDetailsOpen();
  deleteUser(4);
  state.verdict = verdictNone;
  markUserDetailsClosed();
  passAfter(0);
  uint32_t row = settingGet(state.settings.userRow);
  EXPECT_LT(row, 4u);
  EXPECT_EQ(text(state.userName), nameAt(row));
}

// A click that starts a problem before the worker thread has run its first
// step keeps that problem: the worker's start does not reset the drill.
TEST_F(Sessions, WorkerStartKeepsAProblemStartedBeforeIt) {
  advanceProblem();
  ASSERT_EQ(state.drillState.load(), drillAwaiting);
  sessionWorkerBegin();
  EXPECT_EQ(state.drillState.load(), drillAwaiting);
  passAfter(300);
  EXPECT_EQ(state.problemTime.load(), 300u);
}
