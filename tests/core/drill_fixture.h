// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the drill engine tests: a fresh state record with the session
// log allocated, an empty mailbox, a test clock, and a fake shell that
// counts repaints, records posted commands and stands in for the Results
// dialog.
#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "drill/entry.h"
#include "drill/mailbox.h"
#include "drill/session.h"
#include "fixture.h"
#include "store/storage.h"
#include "common/temp_folder.h"

// The shell as the drill engine sees it. Hooks are plain functions, so the
// fake lives in one static instance.
struct FakeShell {
  std::atomic<uint32_t> repaints{0};
  std::atomic<uint32_t> menus{0};
  std::mutex lock;
  std::condition_variable changed;
  std::deque<uint32_t> commands;        // posted, not yet taken
  std::vector<std::string> resultsLogs; // session log as each Results dialog saw it
  std::vector<int32_t> resultsTargets;  // detailsTarget as each Results dialog saw it
  // When set, the Results dialog stays open until closeResults() is called.
  bool holdResults = false;
  bool resultsOpen = false;
  bool resultsMayClose = false;

  void clear() {
    repaints = 0;
    menus = 0;
    std::lock_guard<std::mutex> g(lock);
    commands.clear();
    resultsLogs.clear();
    resultsTargets.clear();
    holdResults = resultsOpen = resultsMayClose = false;
  }
  std::vector<uint32_t> takeCommands() {
    std::lock_guard<std::mutex> g(lock);
    std::vector<uint32_t> taken(commands.begin(), commands.end());
    commands.clear();
    return taken;
  }
  size_t resultsCount() {
    std::lock_guard<std::mutex> g(lock);
    return resultsLogs.size();
  }
  void waitUntilResultsOpen() {
    std::unique_lock<std::mutex> g(lock);
    changed.wait(g, [this] { return resultsOpen; });
  }
  void closeResults() {
    std::lock_guard<std::mutex> g(lock);
    resultsMayClose = true;
    changed.notify_all();
  }
};

inline FakeShell fakeShell;

inline void fakeRepaint() { fakeShell.repaints++; }
inline void fakePostCommand(uint32_t id) {
  std::lock_guard<std::mutex> g(fakeShell.lock);
  fakeShell.commands.push_back(id);
  fakeShell.changed.notify_all();
}
inline void fakeOpenMenu() { fakeShell.menus++; }
// The Results dialog: shows the log (records it), and on closing sets
// verdict to verdictNone, as the real dialog's OK does.
inline void fakeResultsDialog() {
  std::string log;
  {
    std::lock_guard g(state.drillTextLock);
    log.assign(state.sessionLog.get(), state.sessionLogLength);
  }
  std::unique_lock<std::mutex> g(fakeShell.lock);
  fakeShell.resultsLogs.push_back(log);
  fakeShell.resultsTargets.push_back(state.detailsTarget.load());
  fakeShell.resultsOpen = true;
  fakeShell.changed.notify_all();
  if (fakeShell.holdResults) fakeShell.changed.wait(g, [] { return fakeShell.resultsMayClose; });
  fakeShell.resultsOpen = false;
  fakeShell.resultsMayClose = false;
  state.verdict.store(verdictNone);
}

// A clock the tests move by hand.
inline std::atomic<uint32_t> testNow{0};
inline uint32_t testTick() { return testNow.load(); }

// A worker wait that needs no sleeping and keeps the test clock exact:
//   - after an answer was recorded (verdictRecorded) nobody wakes the worker, so
//     its wait runs out: the clock moves on by the wait's length at once;
//   - otherwise it waits for verdictEvent, as the real wait does, but time
//     stands still meanwhile; the tests move the clock themselves;
//   - a wake lost between the wait and its reset is covered by looking at
//     the mailbox, and while a 3 or 5 request stays untaken the wait runs
//     out (without moving the clock) so that the worker posts it again.
inline bool drivenWait(uint32_t milliseconds) {
  for (;;) {
    if (state.verdict.load() == verdictRecorded) {
      testNow += milliseconds;
      return false;
    }
    if (state.drillState.load() == drillExiting) return true;
    if (state.verdictEvent.wait(20)) return true;
    uint32_t verdict = state.verdict.load();
    if (verdict == verdictCorrect || verdict == verdictIncorrect || verdict == requestRefreshUser) return true;
    if (verdict == requestEditUser || verdict == requestAddUser) return false;
  }
}

class DrillTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    fakeShell.clear();
    state.hooks.requestRepaint = fakeRepaint;
    state.hooks.postCommand = fakePostCommand;
    state.hooks.openContextMenu = fakeOpenMenu;
    state.hooks.runResultsDialog = fakeResultsDialog;
    state.sessionLog.reset(new char[sessionLogCapacity]);
    state.sessionLog[0] = 0;
    savedWait = workerWait;
    testNow = 1000;
    platformSetTickSource(testTick);
    initMailbox();
  }
  void TearDown() override {
    // A test that failed half way may leave its worker running: end it.
    state.drillState = drillExiting;
    state.verdictEvent.set();
    joinSessionWorker();
    workerWait = savedWait;
    CoreTest::TearDown();
  }

  bool (*savedWait)(uint32_t) = nullptr;

  // Starts the real worker thread on the driven wait and returns once it
  // has made its first pass (which readies the drill state).
  static void startWorker() {
    workerWait = drivenWait;
    uint32_t repaints = fakeShell.repaints;
    startSessionWorker();
    while (fakeShell.repaints == repaints) std::this_thread::yield();
  }
  static void stopWorker() {
    state.drillState = drillExiting;
    state.verdictEvent.set();
    joinSessionWorker();
  }

  static std::string text(const char* field) {
    std::lock_guard g(state.drillTextLock);
    return field;
  }
  static std::string log() {
    std::lock_guard g(state.drillTextLock);
    return std::string(state.sessionLog.get(), state.sessionLogLength);
  }

  // Puts a problem on screen as advanceProblem would, with a known answer.
  static void showProblem(const char* problem, uint32_t expected) {
    {
      std::lock_guard g(state.drillTextLock);
      textCopy(problem, state.problemText);
      textCopy("= ", state.answerText);
    }
    state.expectedAnswer = expected;
    state.problemTime = 0;
    state.drillState = drillAwaiting;
  }
};

// The same with a real user database in a temporary folder.
class DrillDbTest : public DrillTest {
 protected:
  TempFolder folder;

  void SetUp() override {
    DrillTest::SetUp();
    textCopy((folder.path() + "TALY.lbf").c_str(), state.userTable.path);
    ASSERT_TRUE(createUserDatabase());
  }
  void TearDown() override {
    DrillTest::TearDown();
    std::lock_guard g(state.userTableLock);
    TableClose(state.userTable);
  }

  static void addUsers(std::initializer_list<const char*> names) {
    for (const char* name : names) addUser(name);
    sortUsers();
  }
  static std::string nameAt(uint32_t row) {
    std::lock_guard g(state.userTableLock);
    if (TableGetCell(state.userTable, row, userColumnName) < 0) return "(none)";
    return state.userTable.cellText;
  }
  static void rename(uint32_t row, const char* name) {
    std::lock_guard g(state.userTableLock);
    textCopy(name, state.userTable.cellText);
    TablePutCell(state.userTable, row, userColumnName);
  }
  static uint32_t cellOf(uint32_t row, uint32_t mode, uint32_t level) {
    std::lock_guard g(state.userTableLock);
    EXPECT_GE(TableGetCell(state.userTable, row, statisticsColumn(mode, level)), 0);
    return state.userTable.cellValue;
  }
  static void setCell(uint32_t row, uint32_t mode, uint32_t level, uint32_t answered, uint32_t correct) {
    std::lock_guard g(state.userTableLock);
    state.userTable.cellValue = correct << 16 | answered;
    EXPECT_GE(TablePutCell(state.userTable, row, statisticsColumn(mode, level)), 0);
  }
};

// Types a number as main-row digit keys.
inline void typeNumber(uint32_t value) {
  for (char c : std::to_string(value)) handleDrillKey(48u + static_cast<uint32_t>(c - '0'));
}
// Types zeros, two more than the right answer has digits, which is judged
// wrong at the last one (every answer drawn is at least 1).
inline void typeWrongAnswer() {
  size_t digits = std::to_string(state.expectedAnswer.load()).size();
  for (size_t i = 0; i < digits + 2; i++) handleDrillKey(48);
}
