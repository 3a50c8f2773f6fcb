// SPDX-License-Identifier: GPL-3.0-or-later
// Answer entry: judging, the keys of the drill screen, and the mailbox
// rules that keep one answer from posting two verdicts.
#include <gtest/gtest.h>

#include <thread>

#include "drill/entry.h"
#include "drill/mailbox.h"
#include "drill/session.h"
#include "drill_fixture.h"
#include "state/commands.h"

using AnswerEntry = DrillTest;

namespace {

// Short aliases keep each judgeCases row on one line: B and E are the Backspace and Enter key
// codes.
constexpr uint32_t B = keyBackspace, E = keyEnter;
// d and pad add the digit to the key-0 code of the main row or the keypad, so d(7) is keyDigit0 +
// 7 and pad(7) is keyPad0 + 7.
constexpr uint32_t d(uint32_t digit) { return keyDigit0 + digit; }
constexpr uint32_t pad(uint32_t digit) { return keyPad0 + digit; }

// One row of the judging table. It gives the setup (expected answer, level setting, milliseconds
// already spent on the problem), the keys fed in order to handleDrillKey, and the answer line,
// feedback line and mailbox verdict expected afterwards.
struct JudgeCase {
  const char* name;
  uint32_t expected;
  uint32_t level;
  uint32_t problemTime;
  std::vector<uint32_t> keys;
  const char* answer;    // answerText afterwards
  const char* feedback;  // feedbackText afterwards
  uint32_t verdict;      // mailbox afterwards
};

// The rows fix the judging rules. A wrong answer is decided only when it has two more digits than
// the expected one: for 7, "89" waits and "895" is incorrect; for 12, the fourth digit decides.
// Leading zeros still match. Being slow depends on the level: at 6001 ms level 4 is slow and level
// 5 is not, while levels 5 and 0 are both slow at 12001 ms. Once a verdict is posted, later keys
// change nothing.
const JudgeCase judgeCases[] = {
    {"7 at once", 7, 0, 0, {d(7)}, "= 7", "Correct!", verdictCorrect},
    {"leading zeros", 7, 0, 0, {d(0), d(0), d(7)}, "= 007", "Correct!", verdictCorrect},
    {"one digit too many waits", 7, 0, 0, {d(8), d(9)}, "= 89", "", verdictNone},
    {"two digits too many", 7, 0, 0, {d(8), d(9), d(5)}, "= 895", "Incorrect: 7", verdictIncorrect},
    {"wrong but not yet decided", 12, 0, 0, {d(1), d(3)}, "= 13", "", verdictNone},
    {"corrected with Backspace", 12, 0, 0, {d(1), d(3), B, d(2)}, "= 12", "Correct!", verdictCorrect},
    {"wrong at the fourth digit", 12, 0, 0, {d(1), d(3), d(0), d(0)}, "= 1300", "Incorrect: 12", verdictIncorrect},
    {"keypad digits", 12, 0, 0, {pad(1), pad(2)}, "= 12", "Correct!", verdictCorrect},
    {"expected 0", 0, 0, 0, {d(0)}, "= 0", "Correct!", verdictCorrect},
    {"expected 0, wrong", 0, 0, 0, {d(1), d(0), d(0)}, "= 100", "Incorrect: 0", verdictIncorrect},
    {"largest answer", 998001, 6, 0, {d(9), d(9), d(8), d(0), d(0), d(1)}, "= 998001", "Correct!", verdictCorrect},
    {"largest answer, 8 digits wrong", 998001, 6, 0, {d(1), d(1), d(1), d(1), d(1), d(1), d(1), d(1)},
     "= 11111111", "Incorrect: 998001", verdictIncorrect},
    {"range 4 at 6000 ms", 7, 4, 6000, {d(7)}, "= 7", "Correct!", verdictCorrect},
    {"range 4 at 6001 ms", 7, 4, 6001, {d(7)}, "= 7", "Correct... but slow", verdictCorrect},
    {"range 5 at 6001 ms", 7, 5, 6001, {d(7)}, "= 7", "Correct!", verdictCorrect},
    {"range 6 at 12000 ms", 7, 6, 12000, {d(7)}, "= 7", "Correct!", verdictCorrect},
    {"range 5 at 12001 ms", 7, 5, 12001, {d(7)}, "= 7", "Correct... but slow", verdictCorrect},
    {"range 0 at 12001 ms", 7, 0, 12001, {d(7)}, "= 7", "Correct... but slow", verdictCorrect},
    {"slow is only for correct answers", 7, 0, 20000, {d(8), d(9), d(5)}, "= 895", "Incorrect: 7", verdictIncorrect},
    {"Backspace on \"= \"", 7, 0, 0, {B, B}, "= ", "", verdictNone},
    {"Enter while a problem waits", 7, 0, 0, {E, d(7)}, "= 7", "Correct!", verdictCorrect},
    {"a verdict ends the answer", 7, 0, 0, {d(7), d(7), B}, "= 7", "Correct!", verdictCorrect},
};

}  // namespace

// Each case starts from a fresh mailbox with its own level setting, so one case's posted verdict
// cannot carry over into the next.
TEST_F(AnswerEntry, JudgingTable) {
  for (const JudgeCase& c : judgeCases) {
    SCOPED_TRACE(c.name);
    // Without this, the previous case's verdict would still hold the mailbox, and by the last
    // row's rule this case's keys would be ignored.
    initMailbox();
    settingSet(state.settings.level, c.level);
    // showProblem puts the drill in drillAwaiting with answer line "= " and resets problemTime to
    // 0.
    showProblem("problem", c.expected);
    // This is set after showProblem because that call zeroes it. This value is what the slow check
    // compares against the level's limit.
    state.problemTime = c.problemTime;
    // A leftover verdict lets the check after the loop tell whether the first digit cleared the
    // feedback line.
    drillTextSet(state.feedbackText, "Incorrect: 3");  // the previous problem's verdict
    for (uint32_t key : c.keys) {
      // Both lines are joined with "|" so that one comparison notices a change to either of them.
      std::string before = text(state.answerText) + "|" + text(state.feedbackText);
      uint32_t repaints = fakeShell.repaints;
      handleDrillKey(key);
      // Whatever changed the answer line or the verdict is repainted at once.
      if (text(state.answerText) + "|" + text(state.feedbackText) != before) {
        EXPECT_GT(fakeShell.repaints.load(), repaints);
      }
    }
    EXPECT_EQ(text(state.answerText), c.answer);
    // With no digit typed the previous verdict stays; the first digit clears it.
    EXPECT_EQ(text(state.feedbackText), text(state.answerText) == "= " ? "Incorrect: 3" : c.feedback);
    // The case must leave exactly the verdict that the table names, with nothing posted a second
    // time.
    EXPECT_EQ(state.verdict.load(), c.verdict);
    // A posted verdict takes the mailbox by resetting mailboxFreeEvent and wakes the worker
    // through verdictEvent. With no verdict, both events keep the state initMailbox gave them.
    EXPECT_EQ(state.mailboxFreeEvent.isSet(), c.verdict == verdictNone) << "a verdict takes the mailbox";
    EXPECT_EQ(state.verdictEvent.isSet(), c.verdict != verdictNone) << "a verdict wakes the worker";
    // Judging never touches the problem or the drill state: moving on is left to the worker's
    // passes.
    EXPECT_EQ(text(state.problemText), "problem");
    EXPECT_EQ(state.drillState.load(), drillAwaiting);
  }
}

// resetDrill leaves the drill not awaiting, with the answer line "Click screen to start". In that
// state, and while exiting, digits from both key rows and Backspace change nothing and post no
// verdict.
TEST_F(AnswerEntry, DigitsAndBackspaceDoNothingWithoutAProblem) {
  resetDrill();
  for (uint32_t drillState : {drillReady, drillExiting}) {
    state.drillState = drillState;
    for (uint32_t key : {d(7), pad(7), B}) handleDrillKey(key);
    EXPECT_EQ(text(state.answerText), "Click screen to start");
    EXPECT_EQ(state.verdict.load(), verdictNone);
  }
}

// From drillReady, Enter draws a problem. The drill then waits with an empty "= " line, cleared
// feedback and a problem other than the "Ready?" prompt.
TEST_F(AnswerEntry, EnterStartsTheNextProblemOnlyWhenNoneWaits) {
  resetDrill();
  drillTextSet(state.feedbackText, "Correct!");
  handleDrillKey(E);
  EXPECT_EQ(state.drillState.load(), drillAwaiting);
  EXPECT_EQ(text(state.answerText), "= ");
  EXPECT_EQ(text(state.feedbackText), "");
  std::string first = text(state.problemText);
  EXPECT_NE(first, "Ready?");

  // A second request to advance while a problem is waiting must not replace it.
  advanceProblem();  // a problem waits: a click does nothing either
  EXPECT_EQ(text(state.problemText), first);

  // Once exiting, neither Enter nor advanceProblem may restart the drill or draw a new problem.
  state.drillState = drillExiting;  // the program is closing
  handleDrillKey(E);
  advanceProblem();
  EXPECT_EQ(state.drillState.load(), drillExiting);
  EXPECT_EQ(text(state.problemText), first);
}

// The menu key and F1 work in every drill state and leave that state as it was. fakeShell.clear()
// runs on each pass so that the counts belong to this state alone.
TEST_F(AnswerEntry, MenuKeyAndHelpInEveryDrillState) {
  for (uint32_t drillState : {drillReady, drillAwaiting, drillExiting}) {
    SCOPED_TRACE(drillState);
    // Without this reset, the menu count and posted commands would add up across the three states.
    fakeShell.clear();
    state.drillState = drillState;
    handleDrillKey(keyM);
    handleDrillKey(keyF1);
    EXPECT_EQ(fakeShell.menus.load(), 1u);
    EXPECT_EQ(fakeShell.takeCommands(), std::vector<uint32_t>{cmdHelp});
    EXPECT_EQ(state.drillState.load(), drillState);
  }
}

// These raw key codes belong to none of the keys the drill screen handles, so they edit nothing,
// open no menu and post no command.
TEST_F(AnswerEntry, OtherKeysAreIgnored) {
  showProblem("3 + 4", 7);
  for (uint32_t key : {27u, 65u, 76u, 78u, 106u, 111u, 113u}) handleDrillKey(key);
  EXPECT_EQ(text(state.answerText), "= ");
  EXPECT_EQ(fakeShell.menus.load(), 0u);
  EXPECT_TRUE(fakeShell.takeCommands().empty());
}

// ---- The mailbox ---------------------------------------------------------

using Mailbox = DrillTest;

// sessionWorkerBegin readies the worker's state on the test thread, so each sessionWorkerPass
// below is one worker step run by hand.
TEST_F(Mailbox, TwoQuickDigitsPostOneVerdict) {
  sessionWorkerBegin();
  showProblem("3 + 4", 7);
  handleDrillKey(d(7));
  // This key finds verdictCorrect still in the mailbox, so it is dropped whole: it neither posts a
  // verdict nor types a digit.
  handleDrillKey(d(7));  // before the worker's pass: no second verdict, no digit
  EXPECT_EQ(state.verdict.load(), verdictCorrect);
  EXPECT_EQ(text(state.answerText), "= 7");

  // Recording turns the verdict into verdictRecorded, but the mailbox stays taken, so the next
  // digit is still refused.
  sessionWorkerPass();  // records
  EXPECT_EQ(state.verdict.load(), verdictRecorded);
  EXPECT_FALSE(state.mailboxFreeEvent.isSet());
  handleDrillKey(d(7));
  EXPECT_EQ(text(state.answerText), "= 7");

  // This pass counts the answer. With the default manual advance it returns the drill to
  // drillReady rather than drawing the next problem.
  sessionWorkerPass();  // after-answer step (manual advance): mailbox free again
  EXPECT_EQ(state.verdict.load(), verdictNone);
  EXPECT_TRUE(state.mailboxFreeEvent.isSet());
  EXPECT_EQ(state.sessionAnswered.load(), 1u);
  EXPECT_EQ(state.drillState.load(), drillReady);
}

// postEditUserRequest copies the user row setting into detailsTarget together with the request, so
// the dialog opens on that row.
TEST_F(Mailbox, EditRequestCarriesTheUserRowAndWaitsForTheRefresh) {
  sessionWorkerBegin();
  settingSet(state.settings.userRow, 3);
  postEditUserRequest();
  EXPECT_EQ(state.verdict.load(), requestEditUser);
  EXPECT_EQ(state.detailsTarget.load(), 3);
  sessionWorkerPass();
  EXPECT_EQ(fakeShell.takeCommands(), std::vector<uint32_t>{cmdOpenUserDetails});
  // The worker posts cmdOpenUserDetails once but leaves the request in the mailbox, so it can post
  // it again if the GUI thread has not yet taken it.
  EXPECT_EQ(state.verdict.load(), requestEditUser) << "stays until the GUI thread takes it";

  // The GUI thread runs the dialog: requestDialogOpen while open, verdictNone
  // as it closes, then requestRefreshUser.
  markUserDetailsOpen();
  // After markUserDetailsOpen the pass finds requestDialogOpen and posts nothing, so the open
  // command is not repeated while the dialog is up.
  sessionWorkerPass();
  EXPECT_EQ(state.verdict.load(), requestDialogOpen);
  EXPECT_TRUE(fakeShell.takeCommands().empty());
  // This stands for the dialog closing. markUserDetailsClosed then replaces it with
  // requestRefreshUser and keeps the mailbox taken until the worker reloads the user.
  state.verdict = verdictNone;
  markUserDetailsClosed();
  EXPECT_EQ(state.verdict.load(), requestRefreshUser);
  EXPECT_FALSE(state.mailboxFreeEvent.isSet()) << "a new request must wait for the refresh";

  sessionWorkerPass();  // the user refresh frees the mailbox
  EXPECT_EQ(state.verdict.load(), verdictNone);
  EXPECT_TRUE(state.mailboxFreeEvent.isSet());

  // An add request opens the dialog with detailsAddFirst as its target instead of a row.
  postRequest(requestAddUser);
  sessionWorkerPass();
  EXPECT_EQ(state.detailsTarget.load(), detailsAddFirst);
  EXPECT_EQ(fakeShell.takeCommands(), std::vector<uint32_t>{cmdOpenUserDetails});
}

// The worker thread holds the mailbox while the Results dialog is open; a
// request posted meanwhile waits and goes through once the dialog closes.
TEST_F(Mailbox, RequestDuringTheResultsDialogGoesThroughAfterIt) {
  // These are static atomics because the hook set below is a capture-less lambda that runs on the
  // gui thread while the test thread reads them.
  static std::atomic<bool> waitedWhileTaken{false};
  static std::atomic<bool> waiting{false};
  waitedWhileTaken = false;
  waiting = false;
  // holdResults blocks fakeResultsDialog on the worker thread until closeResults, which keeps the
  // mailbox taken meanwhile.
  fakeShell.holdResults = true;
  // autoEnd is on and nine answers are already counted, so this answer makes the worker run the
  // Results dialog.
  settingSet(state.settings.autoEnd, 1);
  // startWorker returns only after the worker's first pass, so the drill state is ready before
  // showProblem.
  startWorker();

  showProblem("3 + 4", 7);
  state.sessionAnswered = 9;  // the tenth answer ends the session
  handleDrillKey(d(7));
  fakeShell.waitUntilResultsOpen();
  // From here the GUI thread's mailbox wait is the shell's, watched.
  state.hooks.waitForMailbox = [] {
    // This records whether the mailbox was already taken when the GUI thread started to wait.
    waitedWhileTaken = !state.mailboxFreeEvent.isSet();
    waiting = true;
    state.mailboxFreeEvent.waitForever();
  };
  // While Results is open, the recorded verdict stays and the mailbox remains taken.
  EXPECT_EQ(state.verdict.load(), verdictRecorded);
  EXPECT_FALSE(state.mailboxFreeEvent.isSet());

  // postRequest blocks in waitForMailbox until the mailbox frees, so it runs on its own thread; on
  // the test thread it would deadlock.
  std::thread gui([] { postRequest(requestAddUser); });
  while (!waiting) std::this_thread::yield();
  EXPECT_TRUE(waitedWhileTaken);
  // Closing lets fakeResultsDialog store verdictNone, which frees the mailbox and lets the waiting
  // postRequest go through.
  fakeShell.closeResults();
  gui.join();

  // The worker takes the request on its next pass.
  {
    // fakePostCommand notifies changed, so this wakes once the worker posts its command.
    std::unique_lock<std::mutex> g(fakeShell.lock);
    fakeShell.changed.wait(g, [] { return !fakeShell.commands.empty(); });
  }
  EXPECT_EQ(fakeShell.takeCommands().front(), cmdOpenUserDetails);
  EXPECT_EQ(state.detailsTarget.load(), detailsAddFirst);
  // Only one Results dialog ran; the request did not trigger another.
  EXPECT_EQ(fakeShell.resultsCount(), 1u);
  // The worker thread is ended here rather than left for TearDown.
  stopWorker();
}
