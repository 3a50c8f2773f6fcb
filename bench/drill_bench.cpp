// SPDX-License-Identifier: GPL-3.0-or-later
// The drill engine's costs per answer and per report: recording one answer
// (statistics cell flushed to disk, log line, score texts) with an empty and
// with an almost full session log, which shows that a log line costs the
// line and not the log; the flush of the cell's page alone (what makes an
// answer survive a power cut; it must stay far below the worker's 500 ms
// pass); and building one user's results report. Run with TMPDIR on the
// disk the data folder lives on: on tmpfs a flush costs next to nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "drill/report.h"
#include "drill/session.h"
#include "store/storage.h"
#include "state/state.h"

namespace {

// A user database of five users in a fresh temporary folder, and the
// session log allocated; removed again by the returned guard.
struct Database {
  std::string folder;
  Database() {
    const char* tmp = std::getenv("TMPDIR");
    folder = std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/tallyfox-drill-bench-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) std::abort();
    resetProgramState();
    textCopy((folder + "/TALY.lbf").c_str(), state.userTable.path);
    if (!createUserDatabase()) std::abort();
    for (const char* name : {"Ann", "Bob", "Cid", "Dan", "Eve"}) addUser(name);
    sortUsers();
    state.sessionLog.reset(new char[sessionLogCapacity]);
    settingSet(state.settings.autoEnd, 0);
    resetDrill();
  }
  ~Database() {
    TableClose(state.userTable);
    resetProgramState();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

void BM_RecordAnswer(benchmark::State& run) {
  Database db;
  const uint32_t logLength = static_cast<uint32_t>(run.range(0));
  for (uint32_t i = 0; i < logLength; i++) state.sessionLog[i] = 'x';
  {
    std::lock_guard g(state.drillTextLock);
    textCopy("998001 : 999", state.problemText);
    textCopy("= 999", state.answerText);
  }
  state.expectedAnswer = 999;
  state.drillState = drillAwaiting;
  for (auto _ : run) {
    state.sessionLogLength = logLength;  // every line is appended behind logLength
    state.sessionLog[logLength] = 0;
    recordAnswer(true);
  }
}
BENCHMARK(BM_RecordAnswer)->Arg(0)->Arg(sessionLogLimit - 100);

void BM_FlushAnswerCell(benchmark::State& run) {
  Database db;
  const uint32_t column = statisticsColumn(0, 0);
  for (auto _ : run) {
    std::lock_guard g(state.userTableLock);
    state.userTable.cellValue++;
    TablePutCell(state.userTable, 0, column);
    benchmark::DoNotOptimize(TableSyncCell(state.userTable, 0, column));
  }
}
BENCHMARK(BM_FlushAnswerCell)->Unit(benchmark::kMicrosecond);

void BM_BuildResultsReport(benchmark::State& run) {
  Database db;
  std::unique_ptr<char[]> out(new char[resultsReportCapacity]);
  for (auto _ : run) benchmark::DoNotOptimize(buildResultsReport(2, out.get()));
}
BENCHMARK(BM_BuildResultsReport);

}  // namespace

BENCHMARK_MAIN();
