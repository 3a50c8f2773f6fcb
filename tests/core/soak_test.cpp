// SPDX-License-Identifier: GPL-3.0-or-later
// A soak of the whole drill engine: a scripted pupil on the test thread
// (standing in for the GUI thread) answers 10,000 problems against a real
// user database and the real worker thread: right, wrong and slow answers,
// both advance modes, sessions ending by count, changes of type, range and
// user, and user edits through the details-dialog protocol in between.
// Afterwards every statistics cell must hold exactly what was answered.
// Time runs on the test clock (drivenWait), so nothing sleeps.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <set>

#include "drill/entry.h"
#include "drill/problem.h"
#include "drill/report.h"
#include "drill/session.h"
#include "drill_fixture.h"
#include "state/commands.h"

namespace {

using Cells = std::array<uint32_t, modeCount * 9>;  // C << 16 | N, by mode * 9 + level

// Waits until the worker has freed the mailbox; false after 30 s.
bool workerDone() {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!state.mailboxFreeEvent.wait(50))
    if (std::chrono::steady_clock::now() > deadline) return false;
  return true;
}

// Waits until the worker has posted cmdOpenUserDetails; false after 30 s.
bool detailsRequested() {
  std::unique_lock<std::mutex> g(fakeShell.lock);
  return fakeShell.changed.wait_for(g, std::chrono::seconds(30), [] {
    for (uint32_t id : fakeShell.commands)
      if (id == cmdOpenUserDetails) return true;
    return false;
  });
}

}  // namespace

class Soak : public DrillDbTest {
 protected:
  std::mt19937 random{20240611};
  std::map<std::string, Cells> expected;  // by user name
  std::set<int> usedNumbers;
  std::string current;                    // the drill's current user
  uint32_t sinceLoad = 0, correctSinceLoad = 0;
  std::vector<std::string> summaries;     // expected start of each session summary

  uint32_t pick(uint32_t n) { return static_cast<uint32_t>(random() % n); }

  // "Kid 0042": fixed width, so no name lies inside another.
  std::string freshName() {
    int number;
    do number = static_cast<int>(pick(10000));
    while (!usedNumbers.insert(number).second);
    char name[16];
    std::snprintf(name, sizeof name, "Kid %04d", number);
    return name;
  }

  // Row of a user by name; caller holds userTableLock.
  static int32_t rowOf(const std::string& name) {
    for (uint32_t row = 0; row < state.userTable.usedRows; row++)
      if (nameAt(row) == name) return static_cast<int32_t>(row);
    return -1;
  }

  void reloaded() {
    current = text(state.userName);
    ASSERT_TRUE(expected.count(current)) << current;
    ASSERT_EQ(nameAt(settingGet(state.settings.userRow)), current);
    sinceLoad = correctSinceLoad = 0;
  }

  // The user details dialog as the GUI thread runs it, with one change.
  void editUsers() {
    bool add = pick(3) == 0;
    if (add)
      postRequest(requestAddUser);
    else
      postEditUserRequest();
    ASSERT_TRUE(detailsRequested());
    markUserDetailsOpen();
    {
      std::lock_guard g(state.userTableLock);
      TableState& t = state.userTable;
      if (add) {
        ASSERT_EQ(state.detailsTarget.load(), detailsAddFirst);
        int32_t row = TableAddRow(t);
        ASSERT_GE(row, 0);
        std::string name = freshName();
        rename(static_cast<uint32_t>(row), name.c_str());
        for (uint32_t c = userColumnFirstStatistic; c <= userColumnCount; c++) {
          t.cellValue = 0;
          TablePutCell(t, static_cast<uint32_t>(row), c);
        }
        expected[name] = Cells{};
      } else {
        ASSERT_EQ(state.detailsTarget.load(), static_cast<int32_t>(settingGet(state.settings.userRow)));
        uint32_t users = t.usedRows;
        uint32_t row = pick(2) == 0 ? static_cast<uint32_t>(rowOf(current)) : pick(users);
        std::string name = nameAt(row);
        if (pick(4) == 0 && users > 4) {
          deleteUser(row);
          expected.erase(name);
        } else {
          std::string renamed = freshName();
          rename(row, renamed.c_str());
          expected[renamed] = expected[name];
          expected.erase(name);
          if (name == current) current = renamed;
        }
      }
    }
    state.verdict = verdictNone;  // the dialog closes
    std::string before = expected.count(current) ? current : "";
    markUserDetailsClosed();
    ASSERT_TRUE(workerDone());
    fakeShell.takeCommands();  // repeats of cmdOpenUserDetails are stale now
    ASSERT_NO_FATAL_FAILURE(reloaded());
    if (!before.empty()) {
      EXPECT_EQ(current, before) << "the current user is found again by name";
    }
  }

  void changeTypeOrRange() {
    settingSet(state.settings.mode, pick(modeCount));
    settingSet(state.settings.level, pick(levelCount));
    resetDrill();
    ASSERT_NO_FATAL_FAILURE(reloaded());
  }

  void changeUser() {
    settingSet(state.settings.userRow, pick(state.userTable.usedRows));
    loadCurrentUser();
    resetDrill();
    ASSERT_NO_FATAL_FAILURE(reloaded());
  }

  void answerOne() {
    if (state.drillState.load() != drillAwaiting) handleDrillKey(keyEnter);
    ASSERT_EQ(state.drillState.load(), drillAwaiting);
    const uint32_t mode = settingGet(state.settings.mode), level = settingGet(state.settings.level);
    const uint32_t kind = pick(10);  // 0-5 right in time, 6-7 right but slow, 8-9 wrong
    const bool right = kind < 8, slow = kind == 6 || kind == 7;
    uint32_t think = 500 + pick(5000);
    if (slow) think = (level < 5 ? 6001 : 12001) + pick(20000);
    testNow += think;
    if (right)
      typeNumber(state.expectedAnswer);
    else
      typeWrongAnswer();
    ASSERT_TRUE(workerDone());

    uint32_t& cell = expected[current][mode * 9 + level];
    bool counted = right && !slow;
    cell += counted ? 65537 : 1;
    sinceLoad++;
    correctSinceLoad += counted ? 1 : 0;
    char score[64];
    formatScore(cell >> 16, cell & 0xFFFF, score);
    ASSERT_EQ(text(state.lifetimeScoreText), score);

    static const uint32_t lengths[] = {0, 10, 20, 50, 100};
    uint32_t autoEnd = settingGet(state.settings.autoEnd);
    if (autoEnd >= 1 && autoEnd <= 4 && sinceLoad >= lengths[autoEnd]) {  // "at least": autoEnd may have dropped
      formatScore(correctSinceLoad, sinceLoad, score);
      summaries.push_back(std::string("\r\nSession: ") + score + "  Total Time: ");
      sinceLoad = correctSinceLoad = 0;
      ASSERT_EQ(text(state.problemText), "Ready?");
    } else {
      ASSERT_EQ(state.sessionAnswered.load(), sinceLoad);
    }
  }
};

TEST_F(Soak, TenThousandAnswers) {
  for (int i = 0; i < 6; i++) addUser(freshName().c_str());
  sortUsers();
  for (uint32_t row = 0; row < 6; row++) expected[nameAt(row)] = Cells{};
  settingSet(state.settings.autoEnd, 1);
  settingSet(state.settings.advanceMode, 1);
  resetDrill();
  ASSERT_NO_FATAL_FAILURE(reloaded());
  startWorker();

  for (int answer = 0; answer < 10000; answer++) {
    uint32_t r = pick(100);
    if (r < 2)
      ASSERT_NO_FATAL_FAILURE(editUsers());
    else if (r < 4)
      ASSERT_NO_FATAL_FAILURE(changeTypeOrRange());
    else if (r < 5)
      ASSERT_NO_FATAL_FAILURE(changeUser());
    else if (r < 6)
      settingSet(state.settings.advanceMode, 1 - settingGet(state.settings.advanceMode));
    else if (r < 7)
      settingSet(state.settings.autoEnd, 1 + pick(2));
    ASSERT_NO_FATAL_FAILURE(answerOne()) << "answer " << answer;
  }
  stopWorker();

  // Every session that ended by count showed its log with the right summary.
  ASSERT_EQ(fakeShell.resultsLogs.size(), summaries.size());
  for (size_t i = 0; i < summaries.size(); i++) {
    const std::string& log = fakeShell.resultsLogs[i];
    size_t at = log.rfind("\r\nSession: ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(log.substr(at, summaries[i].size()), summaries[i]);
  }

  // The database as the worker left it, read back from the file.
  ASSERT_FALSE(tableIsOpen(state.userTable));
  state.userTable.writable = 0;
  ASSERT_NE(TableOpen(state.userTable), nullptr);
  ASSERT_EQ(state.userTable.usedRows, expected.size());
  uint32_t total = 0;
  for (uint32_t row = 0; row < state.userTable.usedRows; row++) {
    std::string name = nameAt(row);
    ASSERT_TRUE(expected.count(name)) << name;
    for (uint32_t mode = 0; mode < modeCount; mode++)
      for (uint32_t level = 0; level < 9; level++) {
        uint32_t want = level < levelCount ? expected[name][mode * 9 + level] : 0;
        ASSERT_EQ(cellOf(row, mode, level), want) << name << " " << modeName(mode) << " " << level;
        total += want & 0xFFFF;
      }
  }
  EXPECT_GT(total, 5000u) << "most answers belong to users still present";
  EXPECT_GT(summaries.size(), 100u);
}
