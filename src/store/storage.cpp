// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file and the user database (see storage.h for the layouts).
//
// What this module owns and keeps true:
//   - state.userTable is the user database, open read-write (and so holding
//     its file's exclusive lock) from loadStorage to saveStorage.
//   - No store is ever written in place except through the mapping of the
//     open database: the settings file and both " Bak" copies are replaced
//     atomically (temporary file, fsync, rename).
//   - The database is checked as a user database on open (column types and
//     offsets, whole rows matching its capacity, statuses 0/5/10). A file
//     whose contents are refused is never overwritten or deleted: it is kept
//     as "TALY.lbf Damaged" (" Damaged 2", ... when that name is taken) while
//     its backup is restored, crash-safely, or a new file is made. A missing
//     database is restored from a good backup. A database locked by another
//     process, anything but a regular file at its name, one that cannot be
//     opened or mapped, or a restore that cannot complete, is left alone:
//     loadStorage fails with a reason (storageFailure) and creates nothing.
//   - A backup is a last good copy: "TALY.lbf Bak" is refreshed only from a
//     database trusted at start-up (opened and checked, restored, or created
//     where no backup existed) that still passes the checks at the save;
//     "dTallyfox.dat Bak" only from a settings file read whole and valid.
//   - Stray temporary files of an interrupted save are removed at start-up.
//   - Names are stored whole: the engine cuts a text to its cell without
//     splitting a UTF-8 character.
// Failures of copies, writes and time changes during a save are not reported
// (nothing in the program could act on them); each leaves the previous file.
#include "store/storage.h"

#include <cstring>
#include <mutex>

#include "platform/platform.h"
#include "store/settings.h"
#include "format/table.h"
#include "format/text.h"
#include "store/folders.h"
#include "state/state.h"

constexpr uint32_t pathCapacity = sizeof(TableState::path);  // 600 bytes, terminator included
constexpr uint32_t settingsHeaderSize = 8;
constexpr uint32_t settingsFileSize = settingsHeaderSize + sizeof(SettingsBlock);
constexpr uint32_t settingsForeign = 1001;
constexpr uint32_t minimumUsers = 5;
constexpr uint32_t nameColumnType = 12, notesColumnType = 13, statisticColumnType = 2;
constexpr uint32_t nameCellLimit = 63;  // characters a name cell holds

// folder + name (+ suffix) into out (pathCapacity bytes). False, with out
// empty, when the path does not fit: a cut path could name another file.
static bool joinPath(const char* folder, const char* name, const char* suffix, char* out) {
  out[0] = 0;
  if (uint64_t{textLength(folder)} + textLength(name) + textLength(suffix) + 1 > pathCapacity) return false;
  textCopy(folder, out);
  textAppend(out, name);
  textAppend(out, suffix);
  return true;
}

// Reads up to n bytes at offset; returns how many were there.
static uint32_t readUpTo(int fd, uint64_t offset, void* buffer, uint32_t n) {
  int64_t size = platformFileSize(fd);
  if (size < 0 || static_cast<uint64_t>(size) <= offset) return 0;
  uint64_t present = static_cast<uint64_t>(size) - offset;
  uint32_t count = present < n ? static_cast<uint32_t>(present) : n;
  return platformReadAt(fd, offset, buffer, count) ? count : 0;
}

// The settings file in dataFolder was read whole and valid at start-up (or
// written by this run): only then may it become "dTallyfox.dat Bak".
static bool settingsTrusted = false;

// ---- Settings file ----------------------------------------------------------

void locateSettingsFile(const char* fileName, char* outPath) {
  if (joinPath(state.dataFolder, fileName, "", outPath)) {
    int fd = platformOpenFile(outPath, fileRead);
    if (fd >= 0) {
      platformCloseFile(fd);
      return;
    }
  }
  joinPath(state.programFolder, fileName, "", outPath);
}

uint32_t readSettingsHeader(int fd) {
  char magic[6] = {};
  char version[4] = {};
  magic[readUpTo(fd, 0, magic, 5)] = 0;
  version[readUpTo(fd, 5, version, 3)] = 0;
  // The program writes "DAVA1000"; files that begin "DIVO1" are read too.
  if (std::strcmp(magic, "DAVA1") != 0 && std::strcmp(magic, "DIVO1") != 0) return settingsForeign;
  if (std::strcmp(version, "000") == 0) return 1000;
  return textToInt(version);
}

// The settings block as it goes to the file. Words that the session worker
// may be writing are read through settingGet; the reserved bytes are only
// ever touched here and at load.
static void settingsImage(unsigned char* out) {
  SettingsBlock& s = state.settings;
  static_assert(offsetof(SettingsBlock, placement) == 12 * 4 && offsetof(SettingsBlock, reserved92) == 92);
  std::memcpy(out + offsetof(SettingsBlock, reserved92), s.reserved92, sizeof s.reserved92);
  uint32_t* words[] = {&s.confirmQuit, &s.onTop,   &s.transparent, &s.alpha,       &s.randomState,
                       &s.level,       &s.userRow, &s.mode,        &s.advanceMode, &s.autoEnd,
                       &s.divisionSymbol, &s.reserved44};
  for (uint32_t i = 0; i < sizeof words / sizeof words[0]; i++) {
    uint32_t v = settingGet(*words[i]);
    std::memcpy(out + 4 * i, &v, 4);
  }
  for (uint32_t w = 0; w < placementWords; w++) {
    int32_t v = settingGet(s.placement[w]);
    std::memcpy(out + offsetof(SettingsBlock, placement) + 4 * w, &v, 4);
  }
}

// Reads the settings file into the block, or applies the defaults (and runs
// the first-run welcome when there is no file at all).
static void loadSettings() {
  char path[pathCapacity];
  locateSettingsFile(settingsFileName, path);
  int fd = path[0] != 0 ? platformOpenFile(path, fileRead) : -1;
  if (fd < 0) {
    applyDefaultSettings();
    int32_t answer = state.hooks.askWelcome != nullptr ? state.hooks.askWelcome() : 1;
    if (answer == 2) openReadMe();
    return;
  }
  if (readSettingsHeader(fd) == settingsForeign) {
    applyDefaultSettings();
  } else {
    // A short file gives the bytes present; the rest of the block keeps its
    // start-up value zero.
    unsigned char block[sizeof(SettingsBlock)];
    uint32_t n = readUpTo(fd, settingsHeaderSize, block, sizeof block);
    std::memcpy(&state.settings, block, n);
    char dataPath[pathCapacity];
    settingsTrusted = n == sizeof block && joinPath(state.dataFolder, settingsFileName, "", dataPath) &&
                      std::strcmp(dataPath, path) == 0;
  }
  platformCloseFile(fd);
}

// ---- What start-up tells the tutor -------------------------------------------

// The reason start-up cannot go on, and what it repaired; each one line,
// naming the file. Written only by loadStorage on the GUI thread.
static char failureText[2 * pathCapacity];
static char noticeText[4 * pathCapacity];
// The open database was opened and checked, or restored, at start-up, or
// created where there was no backup to lose: only then may it become
// "TALY.lbf Bak".
static bool databaseTrusted = false;

const char* storageFailure() { return failureText; }
const char* storageNotice() { return noticeText; }

static bool fail(const char* path, const char* reason) {
  textCopy(path, failureText);
  textAppend(failureText, ": ");
  textAppend(failureText, reason);
  return false;
}

static void notice(const char* a, const char* b = "", const char* c = "", const char* d = "", const char* e = "") {
  for (const char* part : {a, b, c, d, e})
    if (textLength(noticeText) + textLength(part) + 1 < sizeof noticeText) textAppend(noticeText, part);
}

// ---- User database ----------------------------------------------------------

static const uint32_t* userColumnTypes() {
  static uint32_t types[userColumnCount];
  types[userColumnName - 1] = nameColumnType;
  types[userColumnNotes - 1] = notesColumnType;
  for (uint32_t c = userColumnFirstStatistic; c <= userColumnCount; c++) types[c - 1] = statisticColumnType;
  return types;
}

// Opens the table at path and checks it as a user database: 60 columns of
// the types and offsets it was created with, whole rows matching the
// capacity, statuses 0, 5 or 10. A file that opens but fails the check is
// closed and marked refused.
static bool openUserTableAt(TableState& t, const char* path, bool readWrite) {
  textCopy(path, t.path);
  t.writable = readWrite ? 1 : 0;
  if (TableOpen(t) == nullptr) return false;
  if (TableHasLayout(t, userColumnTypes(), userColumnCount)) return true;
  TableClose(t);
  t.refused = 1;
  return false;
}

// True when the file at path opens read-only and passes the user database
// check.
static bool isGoodUserDatabase(const char* path) {
  if (platformPathKind(path) != pathRegularFile) return false;
  TableState check{};
  bool good = openUserTableAt(check, path, false);
  TableClose(check);
  return good;
}

// The first free name "<path> Damaged", "<path> Damaged 2", ... into target.
static bool damagedName(const char* path, char* target) {
  if (!joinPath(path, damagedSuffix, "", target)) return false;
  for (uint32_t n = 2; platformPathKind(target) != pathMissing && n < 1000; n++) {
    char suffix[16] = " ";
    textAppendUnsigned(suffix, n);
    if (!joinPath(path, damagedSuffix, suffix, target)) return false;
  }
  return platformPathKind(target) == pathMissing;
}

// Renames a refused file out of the way to its damaged name, so that
// nothing of it is lost.
static bool moveAside(const char* path, char* target) {
  return damagedName(path, target) && platformRenameFile(path, target);
}

static const char* baseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

// Puts a copy of the backup in place of path, crash-safely: the copy is
// written and flushed beside it first; a refused file at path is then kept
// under its damaged name (as a second link where the file system allows, so
// that path names the old file until the rename below replaces it);
// finally the copy is renamed over path. A kill at any instant leaves path
// holding the old file, or the restored one, or (only where links are
// impossible) nothing, which the next start restores again. On failure
// every file is as it was, the copy removed. keptAs receives the damaged
// name ("" when nothing was at path).
static bool restoreFromBackup(const char* path, const char* backup, bool refusedInPlace, char* keptAs) {
  keptAs[0] = 0;
  char temporary[temporaryCapacity];
  if (!platformCopyToTemporary(backup, path, temporary)) return fail(path, "could not be restored from its backup (no space?)");
  bool linked = false;
  if (refusedInPlace) {
    if (!damagedName(path, keptAs)) {
      platformRemoveFile(temporary);
      return fail(path, "could not be set aside");
    }
    linked = platformLinkFile(path, keptAs);
    if (!linked && !platformRenameFile(path, keptAs)) {
      platformRemoveFile(temporary);
      keptAs[0] = 0;
      return fail(path, "could not be set aside");
    }
  }
  if (!platformRenameFile(temporary, path)) {
    if (refusedInPlace) {
      if (linked)
        platformRemoveFile(keptAs);
      else
        platformRenameFile(keptAs, path);
    }
    platformRemoveFile(temporary);
    keptAs[0] = 0;
    return fail(path, "could not be restored from its backup");
  }
  platformSyncFolderOf(path);
  return true;
}

// Opens "TALY.lbf" in dataFolder read-write and checked.
//   - missing: restored from its backup when that is good, else created
//     (the backup, if any, is left alone);
//   - refused: restored from a good backup (the refused file kept as
//     "TALY.lbf Damaged"), else moved aside and a new database created;
//   - locked by another process, not a regular file, unreadable, or a
//     restore that cannot complete: start-up fails, every file as it was.
static bool openUserDatabase() {
  TableState& t = state.userTable;
  char path[pathCapacity], backup[pathCapacity], kept[pathCapacity];
  if (!joinPath(state.dataFolder, userDatabaseName, "", path) ||
      !joinPath(state.dataFolder, userDatabaseName, backupSuffix, backup))
    return fail(state.dataFolder, "the data folder's path is too long");
  PathKind kind = platformPathKind(path);
  if (kind == pathOther) return fail(path, "is not a regular file");
  const bool backupGood = isGoodUserDatabase(backup);
  if (kind == pathRegularFile) {
    t.refused = 0;
    t.lockedElsewhere = 0;
    if (openUserTableAt(t, path, true)) {
      databaseTrusted = true;
      return true;
    }
    if (t.lockedElsewhere) return fail(path, "is in use by another program");
    if (!t.refused) return fail(path, "cannot be opened for reading and writing");
    if (!backupGood) {
      if (!moveAside(path, kept)) return fail(path, "could not be read and could not be set aside");
      notice("\"", userDatabaseName, "\" could not be read. It was kept as \"", baseName(kept),
             "\" and a new user database was started.");
      textCopy(path, t.path);
      if (!createUserDatabase()) return fail(path, "cannot be created");
      databaseTrusted = platformPathKind(backup) == pathMissing;
      return true;
    }
  } else if (!backupGood) {
    textCopy(path, t.path);
    if (!createUserDatabase()) return fail(path, "cannot be created");
    databaseTrusted = platformPathKind(backup) == pathMissing;  // a backup that is there is never replaced
    return true;
  }
  if (!restoreFromBackup(path, backup, kind == pathRegularFile, kept)) return false;
  if (kept[0] != 0)
    notice("\"", userDatabaseName, "\" could not be read. It was kept as \"", baseName(kept),
           "\" and the users were restored from \"TALY.lbf Bak\".");
  else
    notice("\"", userDatabaseName, "\" was missing. The users were restored from \"TALY.lbf Bak\".");
  if (!openUserTableAt(t, path, true)) return fail(path, t.lockedElsewhere ? "is in use by another program" : "cannot be opened after its restore");
  databaseTrusted = true;
  return true;
}

bool createUserDatabase() {
  std::lock_guard g(state.userTableLock);
  TableState& t = state.userTable;
  t.columnCount = userColumnCount;
  if (TableCreate(t) < 0) return false;
  const uint32_t* types = userColumnTypes();
  for (uint32_t c = 1; c <= userColumnCount; c++) TableSetColumnType(t, c, types[c - 1]);
  TableFinishColumns(t);
  TableClose(t);
  t.writable = 1;
  return TableOpen(t) != nullptr;
}

// The row of the user whose name (column 1) is exactly `name` as a name
// cell would hold it; -1 when none. Caller holds userTableLock.
static int32_t findUserNamed(const char* name) {
  TableState& t = state.userTable;
  char wanted[sizeof t.cellText];
  textFit(name, wanted, nameCellLimit);
  for (int32_t row = firstUser(); row >= 0;) {
    if (TableGetCell(t, static_cast<uint32_t>(row), userColumnName) >= 0 && std::strcmp(t.cellText, wanted) == 0)
      return row;
    int32_t next = nextUser(row);
    if (next == row) break;
    row = next;
  }
  return -1;
}

void addUser(const char* name) {
  std::lock_guard g(state.userTableLock);
  TableState& t = state.userTable;
  if (findUserNamed(name) >= 0) return;  // that user is there, statistics and all
  int32_t row = TableAddRow(t);
  if (row < 0) return;
  // A reused row still holds an earlier user's cells: every one is written.
  textFit(name, t.cellText, sizeof t.cellText - 1);
  TablePutCell(t, static_cast<uint32_t>(row), userColumnName);
  t.cellText[0] = 0;
  TablePutCell(t, static_cast<uint32_t>(row), userColumnNotes);
  for (uint32_t c = userColumnFirstStatistic; c <= userColumnCount; c++) {
    t.cellValue = 0;
    TablePutCell(t, static_cast<uint32_t>(row), c);
  }
}

bool deleteUser(uint32_t row) {
  std::lock_guard g(state.userTableLock);
  TableState& t = state.userTable;
  if (!TableSetRowStatus(t, row, tableStatusFree)) return false;
  if (t.usedRows == 0 || sortUsers()) return true;  // the last user leaves nothing to pack
  // The packed table could not be written (a full disk): the user stays.
  TableSetRowStatus(t, row, tableStatusInUse);
  return false;
}

bool sortUsers() {
  std::lock_guard g(state.userTableLock);
  return TableSort(state.userTable, userColumnName) != 0;
}

uint32_t countUsersNamed(const char* name) {
  std::lock_guard g(state.userTableLock);
  TableState& t = state.userTable;
  uint32_t count = 0;
  for (uint32_t row = 0; row < t.usedRows; row++)
    if (TableGetCell(t, row, userColumnName) >= 0 && std::strcmp(t.cellText, name) == 0) count++;
  return count;
}

int32_t firstUser() {
  std::lock_guard g(state.userTableLock);
  return TableFirstRow(state.userTable, tableStatusInUse, 0);
}

int32_t nextUser(int32_t row) {
  std::lock_guard g(state.userTableLock);
  return TableNextRow(state.userTable, row);
}

bool isUserRow(uint32_t row) {
  std::lock_guard g(state.userTableLock);
  TableState& t = state.userTable;
  return row < t.rowCapacity && row <= INT32_MAX &&
         TableFirstRow(t, tableStatusInUse, row) == static_cast<int32_t>(row);
}

// True when the users fill rows 0..usedRows-1 (a file from elsewhere may
// have gaps). Caller holds userTableLock.
static bool usersPacked() {
  TableState& t = state.userTable;
  for (uint32_t r = 0; r < t.usedRows; r++)
    if (!isUserRow(r)) return false;
  return true;
}

// ---- Load and save ----------------------------------------------------------

// Leftovers of a save that a crash interrupted.
static void removeStrayTemporaries() {
  char path[pathCapacity];
  for (const char* name : {settingsFileName, userDatabaseName})
    for (const char* suffix : {"", backupSuffix})
      if (joinPath(state.dataFolder, name, suffix, path)) platformRemoveStrayTemporaries(path);
}

bool loadStorage() {
  failureText[0] = 0;
  noticeText[0] = 0;
  settingsTrusted = false;
  databaseTrusted = false;
  removeStrayTemporaries();
  loadSettings();

  std::lock_guard g(state.userTableLock);
  TableState& t = state.userTable;
  if (!openUserDatabase()) {
    TableClose(t);
    return false;
  }
  if (t.usedRows < minimumUsers) {
    for (const char* name : {"Ned", "Nina", "Bram", "Tobias", "Rosa"}) addUser(name);
    sortUsers();
  } else if (!usersPacked()) {
    sortUsers();
  }
  if (t.usedRows < minimumUsers || !usersPacked()) {
    fail(t.path, "the five default users could not be stored (no space?)");
    TableClose(t);
    return false;
  }
  if (settingGet(state.settings.level) > 6) settingSet(state.settings.level, 0);
  if (settingGet(state.settings.mode) > 5) settingSet(state.settings.mode, 0);
  return true;
}

// Writes the settings file; the file it replaces becomes " Bak" only when
// it was read as valid (or written by this run).
static void saveSettings() {
  char path[pathCapacity];
  char backup[pathCapacity];
  if (!joinPath(state.dataFolder, settingsFileName, "", path) ||
      !joinPath(state.dataFolder, settingsFileName, backupSuffix, backup))
    return;
  // The file about to be replaced becomes the backup under its own inode:
  // a link costs no copy and no flush (the settings file is only ever
  // replaced whole). Where links are missing (a FAT stick), a copy.
  if (settingsTrusted && !platformLinkOver(path, backup, folderSyncedByCaller))
    platformCopyFileAtomic(path, backup, folderSyncedByCaller);
  unsigned char image[settingsFileSize];
  std::memcpy(image, "DAVA1000", settingsHeaderSize);
  settingsImage(image + settingsHeaderSize);
  if (platformWriteFileAtomic(path, image, sizeof image, folderSyncedByCaller)) settingsTrusted = true;
}

// Closes the user database (flushing the mapping), marks the save in its
// modification time, and copies it to " Bak" - only when it was trusted at
// start-up and still passes the checks, so a good backup is never replaced
// by a refused or stand-in file. Caller holds userTableLock.
static void saveUserDatabase() {
  char backup[pathCapacity];
  TableState& t = state.userTable;
  TableClose(t);
  if (t.path[0] == 0 || !joinPath(t.path, backupSuffix, "", backup)) return;
  int fd = platformOpenFile(t.path, fileWrite);
  if (fd < 0) return;
  platformSetModifiedNow(fd);
  platformCloseFile(fd);
  if (databaseTrusted && isGoodUserDatabase(t.path)) platformCopyFileAtomic(t.path, backup, folderSyncedByCaller);
}

// True when path names a file directly inside folder (which ends with "/").
static bool directlyIn(const char* path, const char* folder) {
  const size_t n = textLength(folder);
  return std::strncmp(path, folder, n) == 0 && std::strchr(path + n, '/') == nullptr;
}

// The three replaces above leave their folder entries to one flush here:
// each rename is atomic on its own, and the one flush makes them durable.
void saveStorage() {
  saveSettings();
  std::lock_guard g(state.userTableLock);
  saveUserDatabase();
  char settingsPath[pathCapacity];
  if (joinPath(state.dataFolder, settingsFileName, "", settingsPath)) platformSyncFolderOf(settingsPath);
  const char* database = state.userTable.path;
  if (database[0] != 0 && !directlyIn(database, state.dataFolder)) platformSyncFolderOf(database);
}

bool saveStorageAndReopen() {
  // One hold of the lock across the save and the reopen: the worker cannot
  // record an answer into a closed table in between.
  std::lock_guard g(state.userTableLock);
  saveStorage();
  TableState& t = state.userTable;
  if (t.path[0] == 0) return false;
  char path[pathCapacity];
  textCopy(t.path, path);
  return openUserTableAt(t, path, true);
}
