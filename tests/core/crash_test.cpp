// SPDX-License-Identifier: GPL-3.0-or-later
// Killing a writer at random moments loses nothing it had reported.
//
// A child process opens the stores, writes statistics cells and saves, over
// and over, and reports each completed cell write and each completed save to
// the parent through a pipe. The parent kills it with SIGKILL after a random
// number of reports (seeded), then checks that both stores open and hold
// every reported write. The child runs no threads and leaves by _exit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "fixture.h"
#include "store/storage.h"
#include "common/child_end.h"
#include "common/temp_folder.h"
#include "common/user_names.h"

namespace {

constexpr uint32_t statisticCells = 5 * 58;  // five users, columns 3..60
constexpr uint32_t reportWrite = 1, reportSave = 2;

struct Report {
  uint32_t kind;
  uint32_t value;
};

// Counter value v goes into statistics cell v % 290, stored as v itself.
uint32_t rowOf(uint32_t v) { return (v % statisticCells) / 58; }
uint32_t columnOf(uint32_t v) { return userColumnFirstStatistic + (v % statisticCells) % 58; }

void report(int fd, uint32_t kind, uint32_t value) {
  Report r{kind, value};
  if (write(fd, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(4);
}

[[noreturn]] void runWriter(int fd, uint32_t counter) {
  TableState& t = state.userTable;
  for (uint32_t start = counter; counter - start < 1000000;) {
    if (!loadStorage()) _exit(3);
    for (int i = 0; i < 8; i++, counter++) {
      {
        std::lock_guard g(state.userTableLock);
        t.cellValue = counter;
        if (TablePutCell(t, rowOf(counter), columnOf(counter)) < 0) _exit(5);
      }
      report(fd, reportWrite, counter);
    }
    settingSet(state.settings.randomState, counter - 1);
    saveStorage();
    report(fd, reportSave, counter - 1);
  }
  _exit(0);
}

// Reads whole reports until `wanted` have arrived or the pipe ends.
void readReports(int fd, std::vector<Report>& out, size_t wanted) {
  while (out.size() < wanted) {
    Report r;
    size_t got = 0;
    while (got < sizeof r) {
      ssize_t n = read(fd, reinterpret_cast<char*>(&r) + got, sizeof r - got);
      if (n <= 0) return;
      got += static_cast<size_t>(n);
    }
    out.push_back(r);
  }
}

}  // namespace

class CrashTest : public CoreTest {
 protected:
  void TearDown() override {
    std::lock_guard g(state.userTableLock);
    TableClose(state.userTable);
    CoreTest::TearDown();
  }

  void useFolder() {
    textCopy(folder.path().c_str(), state.programFolder);
    textCopy(folder.path().c_str(), state.dataFolder);
  }

  TempFolder folder;
};

TEST_F(CrashTest, KilledWriterLosesNoReportedWrite) {
  useFolder();
  ASSERT_TRUE(loadStorage());
  saveStorage();

  std::array<uint32_t, statisticCells> expected{};  // what each cell must hold
  uint32_t savedState = 0;                            // randomState of the last save known to be done
  uint32_t counter = 1;
  std::mt19937 random(31337);
  for (int round = 0; round < 20; round++) {
    SCOPED_TRACE(round);
    size_t killAfter = 1 + random() % 40;
    // At once (mostly between writes), soon, or later (mostly inside a save).
    static const useconds_t delayLimits[] = {1, 300, 20000};
    useconds_t delay = random() % delayLimits[random() % 3];
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      runWriter(pipeEnds[1], counter);
    }
    close(pipeEnds[1]);
    std::vector<Report> reports;
    readReports(pipeEnds[0], reports, killAfter);
    ASSERT_EQ(reports.size(), killAfter) << "the writer stopped by itself";
    usleep(delay);
    kill(child, SIGKILL);
    const ChildEnd end = waitForChild(child);
    readReports(pipeEnds[0], reports, SIZE_MAX);  // whatever it reported before it died
    close(pipeEnds[0]);
    EXPECT_TRUE(end.killed);

    // The one write or save that may have been under way, unreported.
    uint32_t lastWritten = counter - 1;
    for (const Report& r : reports) {
      if (r.kind == reportWrite) {
        expected[r.value % statisticCells] = r.value;
        lastWritten = r.value;
      } else {
        savedState = r.value;
      }
    }
    uint32_t inFlight = lastWritten + 1;

    resetProgramState();
    useFolder();
    ASSERT_TRUE(loadStorage());
    EXPECT_EQ(state.userTable.usedRows, 5u);
    // Settings: the last reported save, or the save that was under way
    // (which stores the last written counter).
    uint32_t loaded = state.settings.randomState;
    EXPECT_TRUE(loaded == savedState || loaded == lastWritten) << loaded << " " << savedState << " " << lastWritten;
    savedState = loaded;
    for (uint32_t v = 0; v < statisticCells; v++) {
      std::lock_guard g(state.userTableLock);
      TableGetCell(state.userTable, rowOf(v), columnOf(v));
      uint32_t value = state.userTable.cellValue;
      bool unreported = inFlight % statisticCells == v && value == inFlight;
      EXPECT_TRUE(value == expected[v] || unreported) << "cell " << v << ": " << value << ", expected " << expected[v];
      expected[v] = value;
    }
    {
      std::lock_guard g(state.userTableLock);
      TableClose(state.userTable);
    }
    // Both backups, where present, are whole.
    std::vector<uint8_t> settingsBackup = readBytes(folder.file("dTallyfox.dat Bak"));
    if (!settingsBackup.empty()) {
      EXPECT_EQ(settingsBackup.size(), 1008u);
      EXPECT_EQ(std::string(settingsBackup.begin(), settingsBackup.begin() + 8), "DAVA1000");
    }
    TableState backup;
    textCopy(folder.file("TALY.lbf Bak").c_str(), backup.path);
    EXPECT_NE(TableOpen(backup), nullptr);
    TableClose(backup);
    counter = inFlight + 1;
  }
}

// ---- Kills during sorts ----------------------------------------------------------------

namespace {

constexpr uint32_t sortUsersCount = 40;

std::string counterName(uint32_t n) {
  char name[16];
  std::snprintf(name, sizeof name, "U%05u", n % 100000);
  return name;
}

// Renames the user in `row` and sorts, as the User Details dialog does.
void renameAndSort(uint32_t row, const std::string& name) {
  std::lock_guard g(state.userTableLock);
  textCopy(name.c_str(), state.userTable.cellText);
  TablePutCell(state.userTable, row, userColumnName);
  sortUsers();
}

std::atomic<int> sortSteps{0};
int sortKillAt = 0;
bool killAtStep(FaultStep) {
  if (sortSteps.fetch_add(1) + 1 == sortKillAt) raise(SIGKILL);
  return false;
}

}  // namespace

class SortCrashTest : public CrashTest {
 protected:
  // A database of 40 users U00000..U00039, saved.
  void makeUsers() {
    useFolder();
    ASSERT_TRUE(loadStorage());
    {
      std::lock_guard g(state.userTableLock);
      TableState& t = state.userTable;
      for (uint32_t r = 0; r < 5; r++) {
        textCopy(counterName(r).c_str(), t.cellText);
        TablePutCell(t, r, userColumnName);
      }
      for (uint32_t n = 5; n < sortUsersCount; n++) {
        int32_t row = TableAddRow(t);
        ASSERT_GE(row, 0);
        textCopy(counterName(n).c_str(), t.cellText);
        TablePutCell(t, static_cast<uint32_t>(row), userColumnName);
      }
    }
    sortUsers();
    saveStorage();
  }

  // After a kill: the next start opens the database, every user is there
  // exactly once (each name one of `allowed`, or any whole counter name when
  // it is empty), and no temporary file is left.
  void expectEveryUserOnce(const std::vector<std::string>& allowed) {
    resetProgramState();
    useFolder();
    ASSERT_TRUE(loadStorage()) << storageFailure();
    std::vector<std::string> names = userNames();
    EXPECT_EQ(names.size(), sortUsersCount);
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a user is there twice";
    for (const std::string& name : names) {
      bool known = allowed.empty() ? name.size() == 6 && name[0] == 'U'  // a whole "U%05u" name
                                   : std::find(allowed.begin(), allowed.end(), name) != allowed.end();
      EXPECT_TRUE(known) << name;
    }
    std::lock_guard g(state.userTableLock);
    TableClose(state.userTable);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
};

// A kill at each step of one sort (the platform's fault steps in order):
// the users are in the old order or the new one, none lost, none doubled.
TEST_F(SortCrashTest, KillAtEachStepOfASortLosesAndDoublesNoUser) {
  makeUsers();
  std::vector<std::string> allowed;
  for (uint32_t n = 0; n < sortUsersCount; n++) allowed.push_back(counterName(n));
  allowed.push_back("A-moved");
  int completedAt = 0;
  for (int step = 1; step < 20 && completedAt == 0; step++) {
    SCOPED_TRACE(step);
    resetProgramState();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      useFolder();
      if (!loadStorage()) _exit(3);
      sortSteps.store(0);
      sortKillAt = step;
      platformSetFaultHook(killAtStep);
      renameAndSort(sortUsersCount - 1, "A-moved");  // the last user moves to the top
      _exit(0);
    }
    const ChildEnd end = waitForChild(child);
    if (end.exited) {
      EXPECT_EQ(end.exitStatus, 0);
      completedAt = step;
    } else {
      EXPECT_TRUE(end.killed);
    }
    expectEveryUserOnce(allowed);
    // Back to the starting order for the next round.
    resetProgramState();
    useFolder();
    ASSERT_TRUE(loadStorage());
    std::vector<std::string> names = userNames();
    if (names.front() == "A-moved") renameAndSort(0, counterName(sortUsersCount - 1));
    saveStorage();
  }
  EXPECT_GT(completedAt, 1);
  std::printf("sort: killed at each of steps 1..%d, completed at step %d\n", completedAt - 1, completedAt);
}

// Kills at random moments while a child renames users and sorts, over and
// over: each start after a kill finds all 40 users once each.
TEST_F(SortCrashTest, KillsAtRandomMomentsDuringSortsLoseAndDoubleNoUser) {
  makeUsers();
  const std::vector<std::string> anyCounterName;
  std::mt19937 random(4242);
  uint32_t counter = sortUsersCount;
  int rounds = 0, killedMidSort = 0;
  for (; rounds < 60; rounds++) {
    SCOPED_TRACE(rounds);
    size_t killAfter = 1 + random() % 6;
    useconds_t delay = random() % 4000;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    resetProgramState();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      useFolder();
      if (!loadStorage()) _exit(3);
      std::mt19937 rows(counter);
      for (uint32_t n = counter;; n++) {
        renameAndSort(rows() % sortUsersCount, counterName(n));
        report(pipeEnds[1], reportSave, n);
      }
    }
    close(pipeEnds[1]);
    std::vector<Report> reports;
    readReports(pipeEnds[0], reports, killAfter);
    ASSERT_EQ(reports.size(), killAfter) << "the child stopped by itself";
    usleep(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    readReports(pipeEnds[0], reports, SIZE_MAX);
    close(pipeEnds[0]);
    counter = reports.back().value + 2;
    std::vector<std::string> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      if (entry.path().filename().string().find(".tmp-") != std::string::npos) leftovers.push_back(entry.path());
    if (!leftovers.empty()) killedMidSort++;
    expectEveryUserOnce(anyCounterName);
  }
  std::printf("sort: %d random kills, %d of them left a sort's temporary file behind; no user lost or doubled\n",
              rounds, killedMidSort);
}
