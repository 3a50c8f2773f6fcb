// SPDX-License-Identifier: GPL-3.0-or-later
// The answer history: what the worker writes, how it follows renames and
// deletions, what happens to a damaged file or a killed writer, and what the
// Progress model and the CSV export make of known data.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "common/history_maker.h"
#include "drill_fixture.h"
#include "logic/details.h"
#include "logic/progress.h"
#include "state/commands.h"
#include "store/history.h"

namespace {

// A wall clock set by hand. Through platformSetWallClockSource it makes every stored answer time
// exact, for example the first scripted answer at may3Noon + 3250.
std::atomic<int64_t> wallNow{0};
int64_t testWallClock() { return wallNow.load(); }

constexpr int64_t may3 = 19846;            // 2024-05-03, days since 1970
// Noon of that day in milliseconds. SetUp starts the wall clock here, which is why the first
// session starts at 1714737600000.
constexpr int64_t may3Noon = may3 * makerDayMs + 12 * 3600000;

// A read-only look at the history file with plain SQL.
class Sql {
 public:
  // The file is opened read-only so that checks cannot change it. A failed open is only an EXPECT,
  // so the queries that follow fail to prepare instead of aborting the test.
  explicit Sql(const std::string& path) { EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK); }
  ~Sql() { sqlite3_close_v2(db_); }
  // Each row as its columns joined by "|".
  std::vector<std::string> rows(const char* sql) {
    std::vector<std::string> out;
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql, -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    // If prepare fails, s stays null and no rows are returned; finalizing a null statement does
    // nothing.
    while (s != nullptr && sqlite3_step(s) == SQLITE_ROW) {
      std::string row;
      for (int i = 0; i < sqlite3_column_count(s); i++) {
        if (i > 0) row += "|";
        const unsigned char* text = sqlite3_column_text(s, i);
        // A NULL column shows as the text "NULL", so it stays distinct from an empty string.
        row += text ? reinterpret_cast<const char*>(text) : "NULL";
      }
      out.push_back(row);
    }
    sqlite3_finalize(s);
    return out;
  }
  // Returns the first row, or "" when there is none. Counts are therefore compared as strings such
  // as "5".
  std::string value(const char* sql) {
    auto r = rows(sql);
    return r.empty() ? "" : r[0];
  }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace

// Three users are sorted into rows with Ann in row 0, who is the current user. The drill uses mode
// 2 and level 1, with manual advance and no auto end.
class HistoryTest : public DrillDbTest {
 protected:
  void SetUp() override {
    DrillDbTest::SetUp();
    wallNow = may3Noon;
    platformSetWallClockSource(testWallClock);
    addUsers({"Ann", "Bob", "Cleo"});
    settingSet(state.settings.userRow, 0);
    settingSet(state.settings.mode, 2);
    settingSet(state.settings.level, 1);
    settingSet(state.settings.advanceMode, 0);
    settingSet(state.settings.autoEnd, 0);
    resetDrill();
  }
  void TearDown() override {
    // The writer is closed here so that the next test opens its own history afresh.
    historyCloseWriter();
    platformSetWallClockSource(nullptr);
    DrillDbTest::TearDown();
  }
  std::string path() const { return folder.file("History.sqlite"); }

  // One problem answered through answer entry and the worker's passes:
  // typed digits, after `ms` on the test clock and the wall clock.
  void answer(const char* problem, uint32_t a, uint32_t b, uint32_t expected, const char* typed, uint32_t ms) {
    // advanceProblem puts the drill in the awaiting state with a random problem. showProblem and
    // the operands then replace it, so the history records known values.
    advanceProblem();  // a generated problem, replaced by the known one below
    showProblem(problem, expected);
    state.firstOperand = a;
    state.secondOperand = b;
    // Both clocks move before the pass so that it counts exactly ms into the time of the problem
    // and the stored answer.
    testNow += ms;
    wallNow += ms;
    sessionWorkerPass();  // counts the time
    // Each character becomes its main-row key code, 48 plus the digit.
    for (const char* c = typed; *c; c++) handleDrillKey(48u + static_cast<uint32_t>(*c - '0'));
    sessionWorkerPass();  // records
    sessionWorkerPass();  // the after-answer step
    // An extra second separates answers. The first answer is stored at noon + 3250; the next clock
    // then starts at noon + 4250, and 6001 ms later gives the second row's 1714737610251.
    wallNow += 1000;
  }

  // Renames the user in `row` through the User Details logic and lets the
  // worker carry the change into the history.
  void renameThroughDetails(int32_t row, const char* name) {
    // detailsClose with true saves the edited name. historyApplyUserChanges is the step that then
    // carries the change into the history.
    DetailsView view;
    state.detailsTarget = row;
    detailsOpen(view);
    view.nameField = name;
    detailsClose(view, true);
    historyApplyUserChanges();
  }
  void deleteThroughDetails(int32_t row) {
    DetailsView view;
    state.detailsTarget = row;
    detailsOpen(view);
    detailsDelete(view);
    // The user is already deleted here, so the close saves nothing.
    detailsClose(view, false);
    historyApplyUserChanges();
  }
  // This sums answered over every cell of the Progress model, so 0 means no history is found under
  // that name.
  uint32_t answersOf(const char* user) {
    ProgressModel model;
    buildProgress(path().c_str(), user, model);
    uint64_t n = 0;
    for (auto& row : model.cells)
      for (auto& cell : row) n += cell.answered;
    return static_cast<uint32_t>(n);
  }
};

TEST_F(HistoryTest, ScriptedSessionLeavesItsAnswersAndSessions) {
  sessionWorkerBegin();
  answer("7 X 8", 7, 8, 56, "56", 3250);      // correct
  // 6001 ms is past this level's limit, so the answer is stored as verdict 1 (slow).
  answer("6 X 7", 6, 7, 42, "42", 6001);      // correct but slow (range 1 allows 6 s)
  // Four digits against a two-digit answer decide it as wrong at once, so it is stored as verdict
  // 2 (incorrect).
  answer("9 X 3", 9, 3, 27, "1300", 2000);    // incorrect: 4 digits for a 2-digit answer
  resetDrill();                               // a new session
  answer("7 X 8", 7, 8, 56, "56", 1500);

  historyCloseWriter();
  Sql sql(path());
  EXPECT_EQ(sql.rows("SELECT a.time, u.name, a.session, a.type, a.range, a.first, a.second, a.problem, a.expected,"
                     " a.typed, a.verdict, a.ms FROM answers a JOIN users u ON u.id = a.user ORDER BY a.id"),
            (std::vector<std::string>{
                "1714737603250|Ann|1|2|1|7|8|7 X 8|56|56|0|3250",
                "1714737610251|Ann|1|2|1|6|7|6 X 7|42|42|1|6001",
                "1714737613251|Ann|1|2|1|9|3|9 X 3|27|1300|2|2000",
                "1714737615751|Ann|2|2|1|7|8|7 X 8|56|56|0|1500",
            }));
  // Session 1 has 3 answers (one correct, one slow, one incorrect) and 3250 + 6001 + 2000 = 11251
  // ms. It ends at its last answer's time. Session 2 starts one second after that end.
  EXPECT_EQ(sql.rows("SELECT user, start, end, answered, correct, slow, incorrect, ms FROM sessions ORDER BY id"),
            (std::vector<std::string>{"1|1714737600000|1714737613251|3|1|1|1|11251",
                                      "1|1714737614251|1714737615751|1|1|0|0|1500"}));
  // The history uses write-ahead logging, which matters for the killed-writer test below.
  EXPECT_EQ(sql.value("PRAGMA journal_mode"), "wal");
  // The user database's statistics cell moved as before.
  EXPECT_EQ(cellOf(0, 2, 1), (2u << 16) | 4u);
}

// Ann holds 20 answers and Bob 5. A rename follows the user, and a delete removes the user's rows
// from every table.
TEST_F(HistoryTest, RenameCarriesTheHistoryAndDeleteRemovesIt) {
  recordHistory(makeHistory("Ann", may3, 2, 10));
  recordHistory(makeHistory("Bob", may3, 1, 5));
  ASSERT_EQ(answersOf("Ann"), 20u);

  renameThroughDetails(0, "Anna");
  EXPECT_EQ(answersOf("Anna"), 20u);
  EXPECT_EQ(answersOf("Ann"), 0u);

  deleteThroughDetails(0);  // Anna
  EXPECT_EQ(answersOf("Anna"), 0u);
  EXPECT_EQ(answersOf("Bob"), 5u) << "other users keep theirs";
  Sql sql(path());
  // Only Bob's 5 answers and his single session remain, and every summary table holds just one
  // user.
  EXPECT_EQ(sql.value("SELECT count(*) FROM answers"), "5");
  EXPECT_EQ(sql.value("SELECT count(*) FROM sessions"), "1");
  for (const char* table : {"cells", "days", "facts"})
    EXPECT_EQ(sql.value((std::string("SELECT count(DISTINCT user) FROM ") + table).c_str()), "1") << table;
}

// A new user is not given a leftover history under "New User". Taking a deleted user's name does
// not bring back that user's history either.
TEST_F(HistoryTest, NewUserWithAnOldNameStartsEmpty) {
  recordHistory(makeHistory("Ann", may3, 1, 10));
  recordHistory(makeHistory("New User", may3, 1, 4));  // left by a user deleted elsewhere
  deleteThroughDetails(0);                               // Ann

  DetailsView view;
  state.detailsTarget = detailsAddFirst;
  detailsOpen(view);            // "New User": the leftover under that name is not inherited
  view.nameField = "Ann";
  detailsClose(view, true);     // renamed to the deleted user's name
  historyApplyUserChanges();
  EXPECT_EQ(answersOf("Ann"), 0u);
  EXPECT_EQ(answersOf("New User"), 0u);
}

// When names are shared, a history stays with the user who had it first.
TEST_F(HistoryTest, SharedNamesKeepTheHistoryWithItsHolder) {
  recordHistory(makeHistory("Bob", may3, 1, 6));
  // After the rename, rows 0 and 1 both hold the name Bob.
  renameThroughDetails(0, "Bob");  // Ann takes Bob's name: Bob keeps his history under it
  EXPECT_EQ(answersOf("Bob"), 6u);
  // The table is sorted again before deleting by row. Either way one Bob is left, so the name is
  // still held.
  sortUsers();
  deleteThroughDetails(0);         // one of the two Bobs goes: the name is still held
  EXPECT_EQ(answersOf("Bob"), 6u);
}

// The question before "Delete" names the history only when there is one.
TEST_F(HistoryTest, DeleteQuestionMentionsAnExistingHistory) {
  // With no answer stored for Ann, the question stays short. A single recorded answer adds the
  // sentence about the history.
  EXPECT_STREQ(detailsDeleteQuestion(), "Delete this user? This cannot be undone.");
  recordHistory(makeHistory("Ann", may3, 1, 1));
  EXPECT_STREQ(detailsDeleteQuestion(),
               "Delete this user? This cannot be undone. The user's answer history is deleted too.");
}

// P only posts cmdProgress; asking does not create the history file.
TEST_F(HistoryTest, PKeyAsksForTheProgressWindow) {
  handleDrillKey(keyP);
  EXPECT_EQ(fakeShell.takeCommands(), std::vector<uint32_t>{cmdProgress});
  EXPECT_FALSE(fileExists(path())) << "asking opens nothing here";
}

// name becomes the test's suffix, and contents makes the bytes written over the history file.
struct DamageCase {
  const char* name;
  std::vector<uint8_t> (*contents)();
};

// Bytes of one repeated value, with no database header at all.
std::vector<uint8_t> garbage() { return std::vector<uint8_t>(5000, 0x5a); }
// 100 bytes: the 16-byte SQLite header string with its terminating zero, then zeros where the rest
// of the header should be.
std::vector<uint8_t> truncatedHeader() {
  std::vector<uint8_t> bytes(100, 0);
  std::memcpy(bytes.data(), "SQLite format 3", 16);
  return bytes;
}

class HistoryDamageTest : public HistoryTest, public ::testing::WithParamInterface<DamageCase> {};

// On the first answer the damaged file is renamed to " Damaged" unchanged, a new history takes the
// answer, and the drill scores it.
TEST_P(HistoryDamageTest, DamagedFileIsSetAsideAndANewOneStarted) {
  const std::vector<uint8_t> damaged = GetParam().contents();
  writeBytes(path(), damaged);
  sessionWorkerBegin();
  answer("7 X 8", 7, 8, 56, "56", 2000);
  EXPECT_EQ(readBytes(path() + " Damaged"), damaged) << "the damaged file is kept as it was";
  EXPECT_EQ(answersOf("Ann"), 1u) << "the answer went into a new history";
  EXPECT_EQ(text(state.lifetimeScoreText), "1 of 1 (100%)") << "the drill went on";

  // A second damage in the same run: kept too, but the tutor is told once.
  historyCloseWriter();
  // Closing the writer and damaging the file again makes the next answer meet the damage anew. The
  // second copy gets the suffix " Damaged 2".
  writeBytes(path(), damaged);
  answer("6 X 7", 6, 7, 42, "42", 2000);
  EXPECT_TRUE(fileExists(path() + " Damaged 2"));
  auto commands = fakeShell.takeCommands();
  // cmdHistoryDamaged is posted only for the first damage of the run.
  EXPECT_EQ(std::count(commands.begin(), commands.end(), cmdHistoryDamaged), 1);
}

// A file that keeps going bad is set aside three times in a run; then the
// history stays off and the drill goes on without it.
TEST_F(HistoryTest, HistoryTurnsOffAfterRepeatedDamage) {
  // In each round the writer reopens onto garbage. The first three are set aside; at the fourth
  // the history stays off and the file is left, yet the score still counts all four answers.
  sessionWorkerBegin();
  for (int i = 0; i < 4; i++) {
    historyCloseWriter();
    writeBytes(path(), garbage());
    answer("7 X 8", 7, 8, 56, "56", 2000);
  }
  EXPECT_TRUE(fileExists(path() + " Damaged 3"));
  EXPECT_FALSE(fileExists(path() + " Damaged 4"));
  EXPECT_EQ(readBytes(path()), garbage()) << "the fourth is left alone";
  EXPECT_EQ(text(state.sessionScoreText), "4 of 4 (100%)");
}

// A database of another program is not ours to write into.
std::vector<uint8_t> foreignDatabase() {
  // A valid SQLite file with an answers table of another shape, treated like the other damage. Its
  // bytes are read before the TempFolder goes away.
  TempFolder other;
  sqlite3* db = nullptr;
  sqlite3_open(other.file("x.db").c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE answers(x); INSERT INTO answers VALUES(1);", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return readBytes(other.file("x.db"));
}

// The name lambda gives the instances the suffixes garbage, header and foreign.
INSTANTIATE_TEST_SUITE_P(Files, HistoryDamageTest,
                         ::testing::Values(DamageCase{"garbage", garbage}, DamageCase{"header", truncatedHeader},
                                           DamageCase{"foreign", foreignDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that goes bad while the program runs (here: a table lost) is set
// aside at the next answer, which goes into a new history.
TEST_F(HistoryTest, DamageFoundWhileWritingSetsTheFileAside) {
  sessionWorkerBegin();
  answer("7 X 8", 7, 8, 56, "56", 2000);
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
    // The table is dropped through a separate connection while the writer still holds the file
    // open from the first answer.
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE facts", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  answer("6 X 7", 6, 7, 42, "42", 2000);
  answer("6 X 7", 6, 7, 42, "42", 2000);
  EXPECT_TRUE(fileExists(path() + " Damaged"));
  // The set-aside copy keeps the first answer. The new history holds the two that came after it.
  EXPECT_EQ(Sql(path() + " Damaged").value("SELECT count(*) FROM answers"), "1") << "what it held is kept";
  EXPECT_EQ(answersOf("Ann"), 2u);
  EXPECT_EQ(text(state.sessionScoreText), "3 of 3 (100%)");
}

// ---- A writer killed at any instant ------------------------------------------------

TEST_F(HistoryTest, KilledWriterLosesNoCommittedAnswer) {
  // A fixed seed makes the kill points the same in every run.
  std::mt19937 random(4242);
  uint32_t committedBefore = 0;
  for (int round = 0; round < 12; round++) {
    SCOPED_TRACE(round);
    // The writer is closed before fork, so the child does not inherit an open connection and opens
    // its own.
    historyCloseWriter();
    const uint32_t killAfter = 1 + random() % 200;
    // Odd rounds wait up to 2000 microseconds after the reports, and even rounds up to 50, so
    // kills land both between and during writes.
    const useconds_t delay = random() % (round % 2 ? 2000 : 50);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ends[0]);
      for (uint32_t i = 0;; i++) {
        historyRecordAnswer(makeAnswer("Ann", may3Noon + i, 2, 1, 2 + i % 8, 3 + i % 7,
                                       static_cast<HistoryVerdict>(i % 3), 1000 + i));
        // An index is reported only after historyRecordAnswer has returned. If the pipe breaks,
        // the child exits.
        if (write(ends[1], &i, sizeof i) != sizeof i) _exit(4);
      }
    }
    close(ends[1]);
    uint32_t reported = 0, value = 0;
    while (reported < killAfter && read(ends[0], &value, sizeof value) == sizeof value) reported++;
    usleep(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &value, sizeof value) == sizeof value) reported++;
    close(ends[0]);

    Sql sql(path());
    EXPECT_EQ(sql.value("PRAGMA integrity_check"), "ok");
    const uint32_t stored = static_cast<uint32_t>(std::stoul(sql.value("SELECT count(*) FROM answers")));
    EXPECT_GE(stored, committedBefore + reported) << "every reported answer is there";
    // One more answer may have committed between returning and being reported.
    EXPECT_LE(stored, committedBefore + reported + 1) << "at most the one under way besides";
    // The summaries agree with the answers (they commit together).
    EXPECT_EQ(sql.value("SELECT sum(answered), sum(ms) FROM cells"), sql.value("SELECT count(*), sum(ms) FROM answers"));
    EXPECT_EQ(sql.value("SELECT sum(answered) FROM days"), sql.value("SELECT count(*) FROM answers"));
    EXPECT_EQ(sql.value("SELECT sum(misses) FROM facts"), sql.value("SELECT count(*) FROM answers WHERE verdict > 0"));
    EXPECT_EQ(sql.value("SELECT sum(answered) FROM sessions"), sql.value("SELECT count(*) FROM answers"));
    // The file grows across rounds, so the next round's bounds start from this count.
    committedBefore = stored;
  }
}

// ---- The Progress model on known data -------------------------------------------------

struct CellCase {
  uint32_t answered, correct;
  ProgressBand band;
  const char* percentText;
  const char* answersText;
};

// Case i fills cell [i / 7][i % 7]. Its first answers are correct and the rest alternate between
// slow and incorrect, so only correct answers count. For example, 3 of 20 is 15%, which is a D; 4
// of 20 is 20%, a C.
TEST_F(HistoryTest, MasteryCellsTakeTheReportsBands) {
  static const CellCase cases[] = {
      {0, 0, bandNoData, "-", "no answers"},   {1, 1, bandNoData, "100%", "1 answer"},
      {10, 10, bandNoData, "100%", "10 answers"},  // "Not enough data" up to 10 answers
      {11, 0, bandD, "0%", "11 answers"},     {20, 3, bandD, "15%", "20 answers"},
      {20, 4, bandC, "20%", "20 answers"},    {20, 10, bandB, "50%", "20 answers"},
      {20, 15, bandA, "75%", "20 answers"},   {100, 96, bandA, "96%", "100 answers"},
      {100, 97, bandAPlus, "97%", "100 answers"},
  };
  std::vector<HistoryAnswer> answers;
  for (uint32_t i = 0; i < std::size(cases); i++)
    for (uint32_t n = 0; n < cases[i].answered; n++)
      answers.push_back(makeAnswer("Ann", may3Noon + n, i / 7, i % 7, 2, 3,
                                   n < cases[i].correct ? historyCorrect : n % 2 ? historySlow : historyIncorrect,
                                   2000));
  // All answers are stored in one call.
  historyRecordAnswers(answers);
  ProgressModel model;
  buildProgress(path().c_str(), "Ann", model);
  EXPECT_TRUE(model.readable);
  for (uint32_t i = 0; i < std::size(cases); i++) {
    SCOPED_TRACE(i);
    const ProgressCell& cell = model.cells[i / 7][i % 7];
    EXPECT_EQ(cell.answered, cases[i].answered);
    EXPECT_EQ(cell.band, cases[i].band);
    EXPECT_EQ(cell.percentText, cases[i].percentText);
    EXPECT_EQ(cell.answersText, cases[i].answersText);
  }
  // Case 4 is 3 of 20. Case 2 has 10 answers, which is still too few for a grade. Cell [5][6] got
  // no answers.
  EXPECT_EQ(model.cells[0][4].accessibleName, "Add 2-20: 3 of 20 answers correct (15%), D Grade");
  EXPECT_EQ(model.cells[0][2].accessibleName, "Add 11-20: 10 of 10 answers correct (100%), not enough data");
  EXPECT_EQ(model.cells[5][6].accessibleName, "Squ 100-999: no answers");
  EXPECT_EQ(model.title, "Progress of Ann");
}

TEST_F(HistoryTest, TrendPerDayAndPerSession) {
  struct Day {
    int64_t day;
    uint32_t correct, slow, incorrect, ms;
  };
  // Accuracy counts only correct answers, so 5 correct of 10 is 50%. Accuracy heights are tenths
  // of a percent (500, 900, 1000). Time heights are scaled to the slowest daily average of 4000
  // ms, so 3000 ms gives 750. Days without answers get no point. Over all days 24 of 30 answers
  // are correct, which is 80%.
  static const Day days[] = {{may3, 5, 3, 2, 4000}, {may3 + 1, 9, 1, 0, 3000}, {may3 + 7, 10, 0, 0, 2000}};
  for (const Day& d : days) {
    std::vector<HistoryAnswer> session;
    for (uint32_t n = 0; n < d.correct + d.slow + d.incorrect; n++)
      session.push_back(makeAnswer("Ann", d.day * makerDayMs + 9 * 3600000 + n * 5000, 0, 0, 2, 3,
                                   n < d.correct ? historyCorrect : n < d.correct + d.slow ? historySlow
                                                                                          : historyIncorrect,
                                   d.ms));
    // A new session per day gives three sessions, each matching its day's accuracy.
    historyNewSession();
    historyRecordAnswers(session);
  }
  ProgressModel model;
  buildProgress(path().c_str(), "Ann", model);
  struct Expected {
    const char* label;
    uint32_t accuracy, averageMs, accuracyHeight, timeHeight;
  };
  static const Expected expected[] = {{"May 3", 50, 4000, 500, 1000}, {"May 4", 90, 3000, 900, 750},
                                      {"May 10", 100, 2000, 1000, 500}};
  ASSERT_EQ(model.days.size(), 3u);
  ASSERT_EQ(model.sessions.size(), 3u);
  for (size_t i = 0; i < 3; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(model.days[i].label, expected[i].label);
    EXPECT_EQ(model.days[i].accuracy, expected[i].accuracy);
    EXPECT_EQ(model.days[i].averageMs, expected[i].averageMs);
    EXPECT_EQ(model.days[i].accuracyHeight, expected[i].accuracyHeight);
    EXPECT_EQ(model.days[i].timeHeight, expected[i].timeHeight);
    EXPECT_EQ(model.sessions[i].accuracy, expected[i].accuracy) << "one session a day";
  }
  EXPECT_EQ(model.days[1].accessibleName, "May 4: 10 answers, 90% correct, 3.000 Scs on average");
  EXPECT_EQ(model.slowestText, "4.000 Scs");
  EXPECT_EQ(model.summary, "30 answers, 80% correct in time");
}

TEST_F(HistoryTest, TrendKeepsTheLastThirtyDays) {
  std::vector<HistoryAnswer> answers;
  // Of 45 days with one answer each, only the last progressTrendPoints are kept: days 15 to 44.
  for (int64_t d = 0; d < 45; d++) answers.push_back(makeAnswer("Ann", (may3 + d) * makerDayMs, 0, 0, 2, 3, historyCorrect, 1000));
  historyRecordAnswers(answers);
  ProgressModel model;
  buildProgress(path().c_str(), "Ann", model);
  ASSERT_EQ(model.days.size(), progressTrendPoints);
  EXPECT_EQ(model.days.front().label, "May 18");
  EXPECT_EQ(model.days.back().label, "Jun 16");
}

// Misses count both slow and incorrect answers. At equal misses, the fact with fewer answers ranks
// first. Answer n takes 1000 * (n + 1) ms, so 7 X 8's five answers average 3000 ms and 6 X 7's ten
// average 5500 ms. 2 X 2 has no misses and is not listed.
TEST_F(HistoryTest, HardestFactsAreTheMostMissed) {
  struct Fact {
    uint32_t a, b, correct, slow, incorrect;
  };
  // 7 X 8: 4 misses; 6 X 7: 4 misses in more answers (so after it); 3 X 3: 1;
  // 2 X 2: none (not listed).
  static const Fact facts[] = {{6, 7, 6, 1, 3}, {7, 8, 1, 1, 3}, {3, 3, 2, 0, 1}, {2, 2, 9, 0, 0}};
  std::vector<HistoryAnswer> answers;
  for (const Fact& f : facts)
    for (uint32_t n = 0; n < f.correct + f.slow + f.incorrect; n++)
      answers.push_back(makeAnswer("Ann", may3Noon + n, 2, 1, f.a, f.b,
                                   n < f.correct ? historyCorrect : n < f.correct + f.slow ? historySlow
                                                                                          : historyIncorrect,
                                   1000 * (n + 1)));
  historyRecordAnswers(answers);
  ProgressModel model;
  buildProgress(path().c_str(), "Ann", model);
  ASSERT_EQ(model.hardest.size(), 3u);
  EXPECT_EQ(model.hardest[0].problem, "7 X 8");
  EXPECT_EQ(model.hardest[0].missesText, "3 wrong, 1 slow of 5");
  EXPECT_EQ(model.hardest[0].averageText, "3.000 Scs");
  EXPECT_EQ(model.hardest[1].problem, "6 X 7");
  EXPECT_EQ(model.hardest[1].missesText, "3 wrong, 1 slow of 10");
  EXPECT_EQ(model.hardest[1].averageText, "5.500 Scs");
  EXPECT_EQ(model.hardest[2].problem, "3 X 3");
}

// A missing file still gives a readable, empty model.
TEST_F(HistoryTest, NoHistoryIsAnEmptyModel) {
  ProgressModel model;
  buildProgress(path().c_str(), "Ann", model);
  EXPECT_TRUE(model.readable);
  EXPECT_EQ(model.summary, "0 answers");
  EXPECT_TRUE(model.days.empty());
  EXPECT_TRUE(model.hardest.empty());
  EXPECT_FALSE(fileExists(path())) << "reading never creates the history";
}

// The user table row is renamed so that it matches the name in the recorded answers. Quotes are
// doubled, and the field is enclosed in quotes because of the comma. Lines end in CRLF, times are
// given in UTC with milliseconds, session numbers restart per new session, and Bob's answer is
// left out.
TEST_F(HistoryTest, CsvHoldsEveryAnswerByteForByte) {
  // Names may hold commas and quotes; they are quoted.
  rename(0, "Ann \"Jo\", Jr");
  historyNewSession();
  historyRecordAnswer(makeAnswer("Ann \"Jo\", Jr", may3Noon + 3250, 2, 1, 7, 8, historyCorrect, 3250));
  historyRecordAnswer(makeAnswer("Ann \"Jo\", Jr", may3Noon + 9000, 1, 0, 3, 4, historyIncorrect, 5000));
  historyNewSession();
  historyRecordAnswer(makeAnswer("Ann \"Jo\", Jr", may3Noon + 86400000, 5, 6, 120, 0, historySlow, 12001));
  historyRecordAnswer(makeAnswer("Bob", may3Noon, 0, 0, 1, 1, historyCorrect, 1000));  // not exported
  std::string csv;
  ASSERT_TRUE(progressCsv(path().c_str(), "Ann \"Jo\", Jr", csv));
  EXPECT_EQ(csv,
            "time,user,type,range,first,second,problem,expected,typed,verdict,milliseconds,session\r\n"
            "2024-05-03T12:00:03.250Z,\"Ann \"\"Jo\"\", Jr\",Mul,2-9,7,8,7 X 8,56,56,correct,3250,1\r\n"
            "2024-05-03T12:00:09.000Z,\"Ann \"\"Jo\"\", Jr\",Sub,1-10,3,4,7 - 4,3,40,incorrect,5000,1\r\n"
            "2024-05-04T12:00:00.000Z,\"Ann \"\"Jo\"\", Jr\",Squ,100-999,120,0,120,14400,14400,slow,12001,2\r\n");
}
