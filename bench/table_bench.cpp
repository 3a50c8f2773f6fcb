// SPDX-License-Identifier: GPL-3.0-or-later
// The user database at 1,000 and 10,000 users: addUser, sorting by name,
// a full-table search, opening and closing the table; and a whole
// saveStorage + loadStorage at 1,000, 10,000 and 100,000 users on a real
// disk, since a save flushes and copies the database and memory-backed
// folders hide that cost. The databases are built once per size in a
// temporary folder (removed at exit), users with random names in random
// order: in memory (/dev/shm) for the first four, under
// $TALLYFOX_BENCH_DISK (default /var/tmp) for the save and load.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdlib.h>
#include <random>
#include <string>

#include "common/scratch_folder.h"
#include "store/storage.h"
#include "format/table.h"
#include "state/state.h"

namespace {

std::string randomName(std::mt19937& random) {
  std::string name(1, static_cast<char>('A' + random() % 26));
  for (uint32_t n = 4 + random() % 8; n > 0; n--) name += static_cast<char>('a' + random() % 26);
  return name;
}

// Opens (building on first use) the database of `users` users: the five
// default users and users - 5 random ones, unsorted; in memory, or on disk.
void openDatabase(uint32_t users, bool onDisk = false) {
  static std::map<std::string, bool> built;
  std::string folder = (onDisk ? diskFolder() : scratchFolder()) + std::to_string(users) + "/";
  resetProgramState();
  textCopy(folder.c_str(), state.programFolder);
  textCopy(folder.c_str(), state.dataFolder);
  if (!built[folder]) {
    std::filesystem::create_directories(folder);
    if (!loadStorage()) std::abort();
    std::mt19937 random(users);
    TableState& t = state.userTable;
    while (t.usedRows < users) {
      int32_t row = TableAddRow(t);
      std::string name = randomName(random);
      textCopy(name.c_str(), t.cellText);
      TablePutCell(t, row, userColumnName);
    }
    saveStorage();
    built[folder] = true;
  }
  if (!loadStorage()) std::abort();
}

void closeDatabase() {
  std::lock_guard g(state.userTableLock);
  TableClose(state.userTable);
}

// Puts the rows in use into a random order (three row copies per swap).
void scramble(std::mt19937& random) {
  TableState& t = state.userTable;
  uint32_t n = t.usedRows;
  uint32_t spare = n;  // the first free slot serves as scratch
  for (uint32_t i = n - 1; i > 0; i--) {
    uint32_t j = random() % (i + 1);
    TableCopyRow(t, i, spare);
    TableCopyRow(t, j, i);
    TableCopyRow(t, spare, j);
  }
  TableSetRowStatus(t, spare, tableStatusFree);
}

void BM_AddUser(benchmark::State& s) {
  uint32_t users = static_cast<uint32_t>(s.range(0));
  openDatabase(users);
  TableState& t = state.userTable;
  for (auto _ : s) {
    addUser("Newcomer");  // found nowhere: a full search, then a new row
    s.PauseTiming();
    TableSetRowStatus(t, users, tableStatusFree);  // back to `users` users
    s.ResumeTiming();
  }
  if (t.usedRows != users) s.SkipWithError("user count drifted");
  closeDatabase();
}

void BM_SortNames(benchmark::State& s) {
  uint32_t users = static_cast<uint32_t>(s.range(0));
  openDatabase(users);
  std::mt19937 random(1);
  for (auto _ : s) {
    s.PauseTiming();
    scramble(random);
    s.ResumeTiming();
    TableSort(state.userTable, userColumnName);
  }
  closeDatabase();
}

void BM_FindText(benchmark::State& s) {
  uint32_t users = static_cast<uint32_t>(s.range(0));
  openDatabase(users);
  TableState& t = state.userTable;
  textCopy("Nobody here", t.searchKey);
  for (auto _ : s) benchmark::DoNotOptimize(TableFindText(t, 0));
  closeDatabase();
}

void BM_OpenClose(benchmark::State& s) {
  uint32_t users = static_cast<uint32_t>(s.range(0));
  openDatabase(users);
  TableState& t = state.userTable;
  for (auto _ : s) {
    TableClose(t);
    t.writable = 1;
    benchmark::DoNotOptimize(TableOpen(t));
  }
  closeDatabase();
}

void BM_LoadAndSave(benchmark::State& s) {
  uint32_t users = static_cast<uint32_t>(s.range(0));
  openDatabase(users, true);
  for (auto _ : s) {
    saveStorage();
    if (!loadStorage()) std::abort();
  }
  closeDatabase();
}

}  // namespace

BENCHMARK(BM_AddUser)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortNames)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindText)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenClose)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAndSave)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
