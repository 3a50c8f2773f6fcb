// SPDX-License-Identifier: GPL-3.0-or-later
// The answer history: every recorded answer and every session, per user,
// in the SQLite file "History.sqlite" beside the user database.
//
// Two sides:
//   - the writer, used by the session worker only: historyRecordAnswer after
//     each recorded answer, historyApplyUserChanges after the User Details
//     dialog, historyCloseWriter at the end. It opens the file on first use
//     and never lets a failure reach the drill: a damaged file is set aside
//     as "History.sqlite Damaged" and a new one started (the shell is told
//     once, through cmdHistoryDamaged); a file that cannot be made at all
//     leaves the program working as it does without a history.
//   - readers (HistoryReader), one connection each, for the Progress window
//     and the exports; they never write.
// The user database knows no user ids, so the history keeps its own: a
// history belongs to a name that exactly one user holds. The User Details
// logic reports renames, deletions and new users (historyUserRenamed, ...);
// these are queued and carried out by the writer on the worker thread.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr const char* historyFileName = "History.sqlite";

// How an answer was judged, as the history stores it.
enum HistoryVerdict : uint32_t {
  historyCorrect = 0,   // correct and in time
  historySlow = 1,      // correct but slow
  historyIncorrect = 2,
};

struct HistoryAnswer {
  int64_t time = 0;          // wall clock, ms since 1970 (UTC)
  int32_t utcOffset = 0;     // local time zone's offset at `time`, seconds (for the day)
  std::string user;          // the user's name
  uint32_t type = 0;         // problem type (mode) 0..5
  uint32_t range = 0;        // range (level) 0..6
  uint32_t firstOperand = 0, secondOperand = 0, expected = 0;
  std::string problem;       // the problem as shown, e.g. "7 X 8"
  std::string typed;         // the digits typed
  HistoryVerdict verdict = historyCorrect;
  uint32_t milliseconds = 0;
};

// ---- Writer (session worker) -------------------------------------------------

// Stores one answer in the current session of its user (a new session row
// after historyNewSession). Opens the history on first use.
void historyRecordAnswer(const HistoryAnswer& answer);
// Stores many answers in one transaction, each as historyRecordAnswer
// would: for importing or generating a history (benchmarks, screenshots).
void historyRecordAnswers(const std::vector<HistoryAnswer>& answers);
// The next recorded answer starts a new session. Any thread.
void historyNewSession();
// Carries out the queued user changes.
void historyApplyUserChanges();
// Closes the writer's connection (end of the worker; tests).
void historyCloseWriter();
// Path of the history: beside the open user database (in dataFolder);
// empty while the user database is not open.
std::string historyPath();
// True when the history file exists beside the user database.
bool historyExists();
// Forgets that the tutor has been told about a damaged history (tests).
void historyResetForTests();

// ---- User changes (GUI thread, User Details; the user database as it is
// right after the change) ----------------------------------------------------

void historyUserRenamed(const char* oldName, const char* newName);
void historyUserDeleted(const char* name);
void historyUserAdded(const char* name);

// ---- Readers -----------------------------------------------------------------

struct HistoryCellCount {
  uint32_t type = 0, range = 0;
  uint64_t answered = 0, correct = 0, slow = 0, milliseconds = 0;
};
struct HistoryDay {
  int64_t day = 0;  // local days since 1970-01-01
  uint64_t answered = 0, correct = 0, slow = 0, milliseconds = 0;
};
struct HistorySession {
  int64_t start = 0, end = 0;  // wall clock ms
  uint64_t answered = 0, correct = 0, slow = 0, milliseconds = 0;
};
struct HistoryFact {
  std::string problem;
  uint64_t answered = 0, incorrect = 0, slow = 0, milliseconds = 0;
};

struct HistoryReader;
// Opens the history read-only; nullptr when there is none or it cannot be read.
HistoryReader* historyOpenReader(const char* path);
void historyCloseReader(HistoryReader* reader);

// The summaries of one user; each is an index lookup. False when the
// history cannot be read (the results are then empty). An unknown user has
// an empty history.
bool historyCells(HistoryReader* reader, const char* user, std::vector<HistoryCellCount>& out);
bool historyLastDays(HistoryReader* reader, const char* user, uint32_t count, std::vector<HistoryDay>& out);
bool historyLastSessions(HistoryReader* reader, const char* user, uint32_t count, std::vector<HistorySession>& out);
bool historyHardestFacts(HistoryReader* reader, const char* user, uint32_t count, std::vector<HistoryFact>& out);
// Every answer of the user, oldest first, with its session's number (1 for
// the user's first session).
bool historyEachAnswer(HistoryReader* reader, const char* user,
                       void (*visit)(const HistoryAnswer& answer, uint64_t session, void* context), void* context);
