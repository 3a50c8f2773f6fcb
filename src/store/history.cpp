// SPDX-License-Identifier: GPL-3.0-or-later
// The answer history in SQLite (see history.h for the two sides).
//
// Tables:
//   users     id (stable, never reused) and name
//   sessions  one row per drill session of a user: start, end and counts
//   answers   one row per recorded answer; the source of truth
//   cells     per user, type and range: the answers' counts and total time
//   days      per user and local day: the same
//   facts     per user and problem text: counts, misses (incorrect + slow)
// cells, days and facts are summaries of `answers`, updated in the same
// transaction as each insert, so the Progress window reads a few dozen rows
// by index instead of scanning a million answers.
//
// Invariants:
//   - every answer and its summaries commit together or not at all;
//   - journal_mode WAL with synchronous NORMAL: a commit is in the WAL file
//     when sqlite3_step returns, so killing the process at any instant loses
//     no committed answer (a power cut may lose the last few; FULL would
//     cost an fsync per answer);
//   - the writer's connection is touched by the session worker only; every
//     reader has its own connection, so reading never waits for writing;
//   - a failure never reaches the drill: transient ones (busy, disk full)
//     drop that one answer, a damaged file is renamed aside with its WAL and
//     a new one started, a file that cannot be made at all turns the history
//     off for the run.
#include "store/history.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "format/text.h"
#include "platform/platform.h"
#include "state/commands.h"
#include "state/state.h"
#include "store/storage.h"

constexpr int historyApplicationId = 0x54616c79;  // "Taly"
constexpr int historySchemaVersion = 1;
constexpr int busyTimeoutMs = 200;
constexpr int64_t msPerDay = 86400000;
constexpr uint32_t damagedNumberLimit = 1000;
// A file that keeps going bad (a failing disk) is set aside this often in
// one run; after that the history stays off until the next start.
constexpr uint32_t setAsideLimit = 3;

static const char* const schemaSql = R"sql(
CREATE TABLE IF NOT EXISTS users(id INTEGER PRIMARY KEY, name TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS users_by_name ON users(name, id);
CREATE TABLE IF NOT EXISTS sessions(id INTEGER PRIMARY KEY, user INTEGER NOT NULL, start INTEGER NOT NULL,
  end INTEGER NOT NULL, answered INTEGER NOT NULL, correct INTEGER NOT NULL, slow INTEGER NOT NULL,
  incorrect INTEGER NOT NULL, ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions(user, start);
CREATE TABLE IF NOT EXISTS answers(id INTEGER PRIMARY KEY, time INTEGER NOT NULL, user INTEGER NOT NULL,
  session INTEGER NOT NULL, type INTEGER NOT NULL, range INTEGER NOT NULL, first INTEGER NOT NULL,
  second INTEGER NOT NULL, problem TEXT NOT NULL, expected INTEGER NOT NULL, typed TEXT NOT NULL,
  verdict INTEGER NOT NULL, ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS answers_by_user ON answers(user, id);
CREATE TABLE IF NOT EXISTS cells(user INTEGER NOT NULL, type INTEGER NOT NULL, range INTEGER NOT NULL,
  answered INTEGER NOT NULL, correct INTEGER NOT NULL, slow INTEGER NOT NULL, ms INTEGER NOT NULL,
  PRIMARY KEY(user, type, range)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS days(user INTEGER NOT NULL, day INTEGER NOT NULL, answered INTEGER NOT NULL,
  correct INTEGER NOT NULL, slow INTEGER NOT NULL, ms INTEGER NOT NULL, PRIMARY KEY(user, day)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS facts(user INTEGER NOT NULL, problem TEXT NOT NULL, answered INTEGER NOT NULL,
  incorrect INTEGER NOT NULL, slow INTEGER NOT NULL, ms INTEGER NOT NULL, misses INTEGER NOT NULL,
  PRIMARY KEY(user, problem)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS facts_by_misses ON facts(user, misses DESC, answered);
)sql";

// ---- Statements -------------------------------------------------------------

// A prepared statement, finalized with its owner.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

static int prepare(sqlite3* db, const char* sql, Statement& s) {
  sqlite3_finalize(s.stmt);
  s.stmt = nullptr;
  return sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr);
}

// Binds the arguments in order, from parameter 1.
static void bindAll(sqlite3_stmt*, int) {}
template <typename... Rest>
static void bindAll(sqlite3_stmt* s, int i, int64_t v, Rest... rest);
template <typename... Rest>
static void bindAll(sqlite3_stmt* s, int i, const char* v, Rest... rest) {
  sqlite3_bind_text(s, i, v, -1, SQLITE_TRANSIENT);
  bindAll(s, i + 1, rest...);
}
template <typename... Rest>
static void bindAll(sqlite3_stmt* s, int i, int64_t v, Rest... rest) {
  sqlite3_bind_int64(s, i, v);
  bindAll(s, i + 1, rest...);
}

// Resets, binds and steps a statement that returns no rows. SQLITE_OK or
// the error.
template <typename... Args>
static int run(sqlite3_stmt* s, Args... args) {
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  bindAll(s, 1, args...);
  int rc = sqlite3_step(s);
  sqlite3_reset(s);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

static int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

static int64_t pragmaValue(sqlite3* db, const char* sql, int* rc) {
  Statement s;
  *rc = prepare(db, sql, s);
  if (*rc != SQLITE_OK) return 0;
  int step = sqlite3_step(s.stmt);
  if (step == SQLITE_ROW) return sqlite3_column_int64(s.stmt, 0);
  *rc = step == SQLITE_DONE ? SQLITE_OK : step;
  return 0;
}

// The history's user id for a name: the oldest user of that name, or 0.
static int64_t findUser(sqlite3_stmt* find, const char* name, int* rc) {
  sqlite3_reset(find);
  bindAll(find, 1, name);
  int step = sqlite3_step(find);
  int64_t id = step == SQLITE_ROW ? sqlite3_column_int64(find, 0) : 0;
  *rc = step == SQLITE_ROW || step == SQLITE_DONE ? SQLITE_OK : step;
  sqlite3_reset(find);
  return id;
}

// ---- Paths ------------------------------------------------------------------

std::string historyPath() {
  std::lock_guard g(state.userTableLock);
  const TableState& t = state.userTable;
  if (!tableIsOpen(t)) return std::string();
  std::string path = t.path;
  size_t slash = path.rfind('/');
  path.erase(slash == std::string::npos ? 0 : slash + 1);
  return path + historyFileName;
}

bool historyExists() {
  std::string path = historyPath();
  return !path.empty() && platformFileExists(path.c_str());
}

// Renames the history and its WAL aside to "<path> Damaged" (or the first
// free "<path> Damaged N"), so nothing of it is lost and the pair still opens
// together. The shared-memory index is rebuilt by SQLite and is dropped.
static bool moveHistoryAside(const std::string& path) {
  std::string target = path + damagedSuffix;
  for (uint32_t n = 2; platformFileExists(target.c_str()) && n < damagedNumberLimit; n++)
    target = path + damagedSuffix + " " + std::to_string(n);
  if (platformFileExists(target.c_str()) || !platformRenameFile(path.c_str(), target.c_str())) return false;
  std::string wal = path + "-wal";
  if (platformFileExists(wal.c_str())) platformRenameFile(wal.c_str(), (target + "-wal").c_str());
  platformRemoveFile((path + "-shm").c_str());
  return true;
}

// ---- Writer -----------------------------------------------------------------

namespace {
enum Statements {
  sBegin, sCommit, sRollback, sFindUser, sAddUser, sAddSession, sAddAnswer, sUpdateSession,
  sUpdateCell, sUpdateDay, sUpdateFact, sRenameUser,
  sDropAnswers, sDropSessions, sDropCells, sDropDays, sDropFacts, sDropUser, statementCount
};

const char* const statementSql[statementCount] = {
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SELECT id FROM users WHERE name = ?1 ORDER BY id LIMIT 1",
    "INSERT INTO users(name) VALUES(?1)",
    "INSERT INTO sessions(user, start, end, answered, correct, slow, incorrect, ms) VALUES(?1, ?2, ?2, 0, 0, 0, 0, 0)",
    "INSERT INTO answers(time, user, session, type, range, first, second, problem, expected, typed, verdict, ms)"
    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
    "UPDATE sessions SET end = ?2, answered = answered + 1, correct = correct + ?3, slow = slow + ?4,"
    " incorrect = incorrect + ?5, ms = ms + ?6 WHERE id = ?1",
    "INSERT INTO cells VALUES(?1, ?2, ?3, 1, ?4, ?5, ?6) ON CONFLICT(user, type, range) DO UPDATE SET"
    " answered = answered + 1, correct = correct + ?4, slow = slow + ?5, ms = ms + ?6",
    "INSERT INTO days VALUES(?1, ?2, 1, ?3, ?4, ?5) ON CONFLICT(user, day) DO UPDATE SET"
    " answered = answered + 1, correct = correct + ?3, slow = slow + ?4, ms = ms + ?5",
    "INSERT INTO facts VALUES(?1, ?2, 1, ?3, ?4, ?5, ?3 + ?4) ON CONFLICT(user, problem) DO UPDATE SET"
    " answered = answered + 1, incorrect = incorrect + ?3, slow = slow + ?4, ms = ms + ?5,"
    " misses = misses + ?3 + ?4",
    "UPDATE users SET name = ?2 WHERE name = ?1",
    "DELETE FROM answers WHERE user = ?1",
    "DELETE FROM sessions WHERE user = ?1",
    "DELETE FROM cells WHERE user = ?1",
    "DELETE FROM days WHERE user = ?1",
    "DELETE FROM facts WHERE user = ?1",
    "DELETE FROM users WHERE id = ?1",
};

// The writer's connection and what it remembers between answers. Session
// worker only.
struct Writer {
  sqlite3* db = nullptr;
  std::string path;              // the file db has open
  Statement statements[statementCount];
  bool off = false;              // the file cannot be made: no history in this run
  uint32_t setAside = 0;         // files set aside in this run
  uint64_t sessionSeen = 0;      // the session generation of the open session row
  int64_t sessionId = 0, sessionUser = 0;
  sqlite3_stmt* operator[](Statements s) { return statements[s].stmt; }
};

struct UserChange {
  bool rename;       // rename `from` to `to`; else drop the history of `from`
  std::string from, to;
};
}  // namespace

static Writer writer;
static std::atomic<uint64_t> sessionGeneration{1};
static std::atomic<bool> damageTold{false};
static std::mutex changesLock;                  // guards pendingChanges
static std::vector<UserChange> pendingChanges;
static std::atomic<bool> changesWaiting{false};

// What a failure means for the file: a passing condition (the answer is
// dropped), a file the program cannot make or write at all (history off), or
// a damaged file (set aside, start again).
enum class Failure { passing, unusable, damaged };

static Failure classify(int rc) {
  switch (rc & 0xFF) {
    case SQLITE_BUSY: case SQLITE_LOCKED: case SQLITE_FULL: case SQLITE_NOMEM: case SQLITE_INTERRUPT:
      return Failure::passing;
    case SQLITE_CANTOPEN: case SQLITE_READONLY: case SQLITE_PERM: case SQLITE_AUTH:
      return Failure::unusable;
    default:
      return Failure::damaged;
  }
}

static void closeWriter() {
  for (Statement& s : writer.statements) {
    sqlite3_finalize(s.stmt);
    s.stmt = nullptr;
  }
  sqlite3_close_v2(writer.db);
  writer.db = nullptr;
  writer.sessionId = 0;
  writer.sessionUser = 0;
}

// Opens the file and readies it: a file of another program, or of a newer
// schema, counts as damaged. SQLITE_OK or the error.
static int setUpWriter(const std::string& path) {
  int rc = sqlite3_open_v2(path.c_str(), &writer.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return rc;
  sqlite3_busy_timeout(writer.db, busyTimeoutMs);
  int64_t tables = pragmaValue(writer.db, "SELECT count(*) FROM sqlite_master", &rc);
  if (rc != SQLITE_OK) return rc;
  int64_t id = pragmaValue(writer.db, "PRAGMA application_id", &rc);
  if (rc != SQLITE_OK) return rc;
  int64_t version = pragmaValue(writer.db, "PRAGMA user_version", &rc);
  if (rc != SQLITE_OK) return rc;
  if (tables > 0 && (id != historyApplicationId || version != historySchemaVersion)) return SQLITE_NOTADB;
  if ((rc = exec(writer.db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return rc;
  if ((rc = exec(writer.db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return rc;
  if (tables == 0) {
    std::string sql = "BEGIN;";
    sql += schemaSql;
    sql += "PRAGMA application_id=" + std::to_string(historyApplicationId) + ";";
    sql += "PRAGMA user_version=" + std::to_string(historySchemaVersion) + ";COMMIT;";
    if ((rc = exec(writer.db, sql.c_str())) != SQLITE_OK) {
      exec(writer.db, "ROLLBACK");
      return rc;
    }
  }
  for (int s = 0; s < statementCount; s++)
    if ((rc = prepare(writer.db, statementSql[s], writer.statements[s])) != SQLITE_OK) return rc;
  return SQLITE_OK;
}

// Sets the damaged file aside and tells the tutor (once per run). False
// when it cannot be moved or too many have gone bad: the history turns off.
static bool setAside(const std::string& path) {
  if (writer.setAside >= setAsideLimit || !moveHistoryAside(path)) {
    writer.off = true;
    return false;
  }
  writer.setAside++;
  if (!damageTold.exchange(true)) postCommand(cmdHistoryDamaged);
  return true;
}

// Opens the history when it is not open. A damaged file is set aside and a
// new one made, once per call. False: no history for now.
static bool openWriter() {
  std::string path = historyPath();
  if (writer.db != nullptr && path == writer.path) return true;
  closeWriter();  // the user database moved (tests): follow it
  if (writer.off || path.empty()) return false;
  writer.path = path;
  for (int attempt = 0; attempt < 2; attempt++) {
    int rc = setUpWriter(path);
    if (rc == SQLITE_OK) return true;
    closeWriter();
    Failure failure = classify(rc);
    if (failure == Failure::passing) return false;
    if (failure == Failure::unusable) {
      writer.off = true;
      return false;
    }
    if (!setAside(path)) return false;
  }
  writer.off = true;
  return false;
}

// After a failed statement: roll back, and set a damaged file aside (the
// next answer starts a new one).
static void writeFailed(int rc) {
  if (writer.db == nullptr) return;
  run(writer[sRollback]);
  Failure failure = classify(rc);
  if (failure == Failure::passing) return;
  closeWriter();
  if (failure == Failure::unusable)
    writer.off = true;
  else
    setAside(writer.path);
}

// The user's id, added when the history does not know the name yet.
static int64_t userId(const char* name, int* rc) {
  int64_t id = findUser(writer[sFindUser], name, rc);
  if (*rc != SQLITE_OK || id != 0) return id;
  *rc = run(writer[sAddUser], name);
  return *rc == SQLITE_OK ? sqlite3_last_insert_rowid(writer.db) : 0;
}

// Local days since 1970-01-01 (rounded down, also before 1970).
static int64_t localDay(int64_t time, int32_t utcOffset) {
  int64_t local = time + int64_t{utcOffset} * 1000;
  return local / msPerDay - (local % msPerDay < 0 ? 1 : 0);
}

// The answer's statements, inside the open transaction.
static int insertAnswer(const HistoryAnswer& a) {
  int rc = SQLITE_OK;
  int64_t user = userId(a.user.c_str(), &rc);
  if (rc != SQLITE_OK) return rc;
  uint64_t generation = sessionGeneration.load();
  if (writer.sessionId == 0 || writer.sessionSeen != generation || writer.sessionUser != user) {
    if ((rc = run(writer[sAddSession], user, a.time - int64_t{a.milliseconds})) != SQLITE_OK) return rc;
    writer.sessionId = sqlite3_last_insert_rowid(writer.db);
    writer.sessionSeen = generation;
    writer.sessionUser = user;
  }
  const int64_t correct = a.verdict == historyCorrect, slow = a.verdict == historySlow,
                incorrect = a.verdict == historyIncorrect, ms = a.milliseconds;
  const int64_t day = localDay(a.time, a.utcOffset);
  if ((rc = run(writer[sAddAnswer], a.time, user, writer.sessionId, int64_t{a.type}, int64_t{a.range},
                int64_t{a.firstOperand}, int64_t{a.secondOperand}, a.problem.c_str(), int64_t{a.expected},
                a.typed.c_str(), int64_t{a.verdict}, ms)) != SQLITE_OK)
    return rc;
  if ((rc = run(writer[sUpdateSession], writer.sessionId, a.time, correct, slow, incorrect, ms)) != SQLITE_OK)
    return rc;
  if ((rc = run(writer[sUpdateCell], user, int64_t{a.type}, int64_t{a.range}, correct, slow, ms)) != SQLITE_OK)
    return rc;
  if ((rc = run(writer[sUpdateDay], user, day, correct, slow, ms)) != SQLITE_OK) return rc;
  return run(writer[sUpdateFact], user, a.problem.c_str(), incorrect, slow, ms);
}

// Runs `body` in one write transaction; on failure rolls back and handles
// the failure. True when committed.
template <typename Body>
static bool transaction(Body body) {
  int rc = run(writer[sBegin]);
  if (rc == SQLITE_OK) rc = body();
  if (rc == SQLITE_OK) rc = run(writer[sCommit]);
  if (rc == SQLITE_OK) return true;
  writeFailed(rc);
  return false;
}

void historyRecordAnswer(const HistoryAnswer& answer) {
  historyApplyUserChanges();
  if (!openWriter()) return;
  if (transaction([&] { return insertAnswer(answer); })) return;
  // A file set aside just now: the answer goes into the new one.
  if (writer.db == nullptr && openWriter()) transaction([&] { return insertAnswer(answer); });
}

void historyRecordAnswers(const std::vector<HistoryAnswer>& answers) {
  historyApplyUserChanges();
  if (!openWriter()) return;
  transaction([&] {
    for (const HistoryAnswer& answer : answers)
      if (int rc = insertAnswer(answer); rc != SQLITE_OK) return rc;
    return SQLITE_OK;
  });
}

void historyNewSession() { sessionGeneration.fetch_add(1); }

// Drops every user of that name with all their rows.
static int dropUser(const std::string& name) {
  for (;;) {
    int rc = SQLITE_OK;
    int64_t id = findUser(writer[sFindUser], name.c_str(), &rc);
    if (rc != SQLITE_OK || id == 0) return rc;
    for (Statements s : {sDropAnswers, sDropSessions, sDropCells, sDropDays, sDropFacts, sDropUser})
      if ((rc = run(writer[s], id)) != SQLITE_OK) return rc;
    if (writer.sessionUser == id) writer.sessionId = 0;
  }
}

static int applyChange(const UserChange& change) {
  if (!change.rename) return dropUser(change.from);
  int rc = dropUser(change.to);  // a leftover under the new name is not inherited
  return rc == SQLITE_OK ? run(writer[sRenameUser], change.from.c_str(), change.to.c_str()) : rc;
}

void historyApplyUserChanges() {
  if (!changesWaiting.load()) return;
  std::vector<UserChange> changes;
  {
    std::lock_guard<std::mutex> g(changesLock);
    changes.swap(pendingChanges);
    changesWaiting.store(false);
  }
  // With no history file there is nothing to rename or drop.
  std::string path = historyPath();
  if (path.empty() || (writer.db == nullptr && !platformFileExists(path.c_str()))) return;
  if (!openWriter()) return;
  transaction([&] {
    for (const UserChange& change : changes)
      if (int rc = applyChange(change); rc != SQLITE_OK) return rc;
    return SQLITE_OK;
  });
}

void historyCloseWriter() {
  historyApplyUserChanges();
  closeWriter();
}

void historyResetForTests() {
  closeWriter();
  writer.off = false;
  writer.setAside = 0;
  damageTold.store(false);
  std::lock_guard<std::mutex> g(changesLock);
  pendingChanges.clear();
  changesWaiting.store(false);
}

// ---- User changes -------------------------------------------------------------
//
// A history follows a name that exactly one user holds. Decided here, on the
// GUI thread, against the user database as it stands right after the change;
// carried out later by the writer.

static void queueChange(UserChange change) {
  std::lock_guard<std::mutex> g(changesLock);
  pendingChanges.push_back(std::move(change));
  changesWaiting.store(true);
}

void historyUserRenamed(const char* oldName, const char* newName) {
  if (std::string(oldName) == newName) return;
  if (countUsersNamed(newName) != 1) return;  // the name is shared: its history stays with its first holder
  if (countUsersNamed(oldName) == 0)
    queueChange({true, oldName, newName});
  else
    queueChange({false, newName, ""});  // another user keeps the old history; this one starts afresh
}

void historyUserDeleted(const char* name) {
  if (countUsersNamed(name) == 0) queueChange({false, name, ""});
}

void historyUserAdded(const char* name) {
  if (countUsersNamed(name) == 1) queueChange({false, name, ""});
}

// ---- Readers ------------------------------------------------------------------

struct HistoryReader {
  sqlite3* db = nullptr;
};

HistoryReader* historyOpenReader(const char* path) {
  if (!platformFileExists(path)) return nullptr;
  sqlite3* db = nullptr;
  // Read-write without create, so the WAL index can be made; query_only
  // keeps this connection from ever writing.
  int rc = sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(db, busyTimeoutMs);
    rc = exec(db, "PRAGMA query_only=1");
  }
  if (rc == SQLITE_OK && pragmaValue(db, "PRAGMA application_id", &rc) != historyApplicationId) rc = SQLITE_NOTADB;
  if (rc != SQLITE_OK) {
    sqlite3_close_v2(db);
    return nullptr;
  }
  return new HistoryReader{db};
}

void historyCloseReader(HistoryReader* reader) {
  if (reader == nullptr) return;
  sqlite3_close_v2(reader->db);
  delete reader;
}

// Runs a query for one user: `row` is called for every result row. The
// user's id is bound as ?1, `limit` as ?2.
template <typename Row>
static bool query(HistoryReader* reader, const char* user, const char* sql, int64_t limit, Row row) {
  if (reader == nullptr) return false;
  Statement find, s;
  if (prepare(reader->db, "SELECT id FROM users WHERE name = ?1 ORDER BY id LIMIT 1", find) != SQLITE_OK)
    return false;
  int rc = SQLITE_OK;
  int64_t id = findUser(find.stmt, user, &rc);
  if (rc != SQLITE_OK) return false;
  if (id == 0) return true;
  if (prepare(reader->db, sql, s) != SQLITE_OK) return false;
  bindAll(s.stmt, 1, id);
  if (sqlite3_bind_parameter_count(s.stmt) >= 2) sqlite3_bind_int64(s.stmt, 2, limit);
  while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) row(s.stmt);
  return rc == SQLITE_DONE;
}

static uint64_t column(sqlite3_stmt* s, int i) {
  int64_t v = sqlite3_column_int64(s, i);
  return v < 0 ? 0 : static_cast<uint64_t>(v);
}

static std::string textColumn(sqlite3_stmt* s, int i) {
  const unsigned char* text = sqlite3_column_text(s, i);
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

bool historyCells(HistoryReader* reader, const char* user, std::vector<HistoryCellCount>& out) {
  out.clear();
  return query(reader, user, "SELECT type, range, answered, correct, slow, ms FROM cells WHERE user = ?1",
               1, [&](sqlite3_stmt* s) {
                 out.push_back({static_cast<uint32_t>(column(s, 0)), static_cast<uint32_t>(column(s, 1)),
                                column(s, 2), column(s, 3), column(s, 4), column(s, 5)});
               });
}

bool historyLastDays(HistoryReader* reader, const char* user, uint32_t count, std::vector<HistoryDay>& out) {
  out.clear();
  bool ok = query(reader, user,
                  "SELECT day, answered, correct, slow, ms FROM days WHERE user = ?1 ORDER BY day DESC LIMIT ?2",
                  count, [&](sqlite3_stmt* s) {
                    out.push_back({sqlite3_column_int64(s, 0), column(s, 1), column(s, 2), column(s, 3), column(s, 4)});
                  });
  std::reverse(out.begin(), out.end());
  return ok;
}

bool historyLastSessions(HistoryReader* reader, const char* user, uint32_t count, std::vector<HistorySession>& out) {
  out.clear();
  bool ok = query(reader, user,
                  "SELECT start, end, answered, correct, slow, ms FROM sessions WHERE user = ?1"
                  " ORDER BY start DESC LIMIT ?2",
                  count, [&](sqlite3_stmt* s) {
                    out.push_back({sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1), column(s, 2), column(s, 3),
                                   column(s, 4), column(s, 5)});
                  });
  std::reverse(out.begin(), out.end());
  return ok;
}

bool historyHardestFacts(HistoryReader* reader, const char* user, uint32_t count, std::vector<HistoryFact>& out) {
  out.clear();
  return query(reader, user,
               "SELECT problem, answered, incorrect, slow, ms FROM facts WHERE user = ?1 AND misses > 0"
               " ORDER BY misses DESC, answered ASC LIMIT ?2",
               count, [&](sqlite3_stmt* s) {
                 out.push_back({textColumn(s, 0), column(s, 1), column(s, 2), column(s, 3), column(s, 4)});
               });
}

bool historyEachAnswer(HistoryReader* reader, const char* user,
                       void (*visit)(const HistoryAnswer& answer, uint64_t session, void* context), void* context) {
  // Sessions are numbered per user in the order they began.
  std::vector<int64_t> sessions;
  if (!query(reader, user, "SELECT id FROM sessions WHERE user = ?1 ORDER BY id", 1,
             [&](sqlite3_stmt* s) { sessions.push_back(sqlite3_column_int64(s, 0)); }))
    return false;
  HistoryAnswer a;
  a.user = user;
  return query(reader, user,
               "SELECT time, session, type, range, first, second, problem, expected, typed, verdict, ms"
               " FROM answers WHERE user = ?1 ORDER BY id",
               1, [&](sqlite3_stmt* s) {
                 a.time = sqlite3_column_int64(s, 0);
                 auto at = std::lower_bound(sessions.begin(), sessions.end(), sqlite3_column_int64(s, 1));
                 a.type = static_cast<uint32_t>(column(s, 2));
                 a.range = static_cast<uint32_t>(column(s, 3));
                 a.firstOperand = static_cast<uint32_t>(column(s, 4));
                 a.secondOperand = static_cast<uint32_t>(column(s, 5));
                 a.problem = textColumn(s, 6);
                 a.expected = static_cast<uint32_t>(column(s, 7));
                 a.typed = textColumn(s, 8);
                 a.verdict = static_cast<HistoryVerdict>(std::min<uint64_t>(column(s, 9), historyIncorrect));
                 a.milliseconds = static_cast<uint32_t>(column(s, 10));
                 visit(a, static_cast<uint64_t>(at - sessions.begin()) + 1, context);
               });
}
