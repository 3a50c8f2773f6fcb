// SPDX-License-Identifier: GPL-3.0-or-later
// The answer history at 10,000, 100,000 and 1,000,000 stored answers, all
// of one user (the worst case for that user's queries), on disk (a folder
// under /var/tmp unless TALLYFOX_BENCH_DISK names another; a memory file
// system would hide the cost of the writes):
//   - RecordAnswer: one answer written as the worker writes it (one
//     transaction: the answer, its session and the three summaries);
//   - ProgressModel: everything the Progress window shows, from opening a
//     reader to the finished model;
//   - CsvExport (10,000 only): every answer of the user as CSV.
// Each history is generated once per size, in sessions of 1,000 answers.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <unistd.h>

#include "common/history_maker.h"
#include "logic/progress.h"
#include "state/state.h"
#include "store/history.h"
#include "common/scratch_folder.h"
#include "store/storage.h"

namespace {

constexpr int64_t firstDay = 19000;

// Opens (generating on first use) the history of `answers` answers.
void openHistory(uint32_t answers) {
  static std::map<uint32_t, bool> built;
  historyCloseWriter();
  const std::string folder = diskFolder() + std::to_string(answers) + "/";
  std::filesystem::create_directories(folder);
  {
    std::lock_guard g(state.userTableLock);
    TableClose(state.userTable);
  }
  resetProgramState();
  textCopy((folder + "TALY.lbf").c_str(), state.userTable.path);
  state.userTable.writable = 1;
  if (TableOpen(state.userTable) == nullptr && !createUserDatabase()) std::abort();
  if (built[answers]) return;
  constexpr uint32_t perSession = 1000;
  for (uint32_t done = 0; done < answers; done += perSession) {
    auto sessions = makeHistory("Ann", firstDay + done / perSession / 10, 1, perSession, done);
    recordHistory(sessions);
  }
  built[answers] = true;
}

void BM_RecordAnswer(benchmark::State& s) {
  openHistory(static_cast<uint32_t>(s.range(0)));
  auto session = makeHistory("Ann", firstDay + 200, 1, 1000, 99)[0];
  historyNewSession();
  size_t i = 0;
  for (auto _ : s) historyRecordAnswer(session[i++ % session.size()]);
}

void BM_ProgressModel(benchmark::State& s) {
  openHistory(static_cast<uint32_t>(s.range(0)));
  const std::string path = historyPath();
  ProgressModel model;
  for (auto _ : s) {
    buildProgress(path.c_str(), "Ann", model);
    benchmark::DoNotOptimize(model.cells[0][0].answered);
  }
  if (!model.readable || model.hardest.empty()) s.SkipWithError("no model");
}

void BM_CsvExport(benchmark::State& s) {
  openHistory(static_cast<uint32_t>(s.range(0)));
  const std::string path = historyPath();
  std::string csv;
  for (auto _ : s) {
    progressCsv(path.c_str(), "Ann", csv);
    benchmark::DoNotOptimize(csv.data());
  }
}

}  // namespace

BENCHMARK(BM_RecordAnswer)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgressModel)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvExport)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
