// The settings file and the user database (see storage.h for the layouts).
//
// What this module owns and keeps true:
//   - state.userTable is the user database, open read-write (and so holding
//     its file's exclusive lock) from loadStorage to saveStorage.
//   - No store is ever written in place except through the mapping of the
//     open database: the settings file and both " Bak" copies are replaced
//     atomically (temporary file, fsync, rename).
//   - A database file whose contents are refused is never overwritten or
//     deleted: it is renamed "TALY.lbf Damaged" (" Damaged 2", ... when that
//     name is taken) before its backup is restored or a new file is made. A
//     database locked by another process, or one that is there but cannot be
//     opened or mapped, is left alone and loadStorage fails.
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
  }
  platformCloseFile(fd);
}

// ---- User database ----------------------------------------------------------

static bool openTableAt(TableState& t, const char* path, bool readWrite) {
  textCopy(path, t.path);
  t.writable = readWrite ? 1 : 0;
  return TableOpen(t) != nullptr;
}

// Renames a refused file out of the way to "<path> Damaged", or the first
// free "<path> Damaged N", so that nothing of it is lost.
static bool moveAside(const char* path) {
  char target[pathCapacity];
  if (!joinPath(path, damagedSuffix, "", target)) return false;
  for (uint32_t n = 2; platformFileExists(target) && n < 1000; n++) {
    char suffix[16] = " ";
    textAppendUnsigned(suffix, n);
    if (!joinPath(path, damagedSuffix, suffix, target)) return false;
  }
  return !platformFileExists(target) && platformRenameFile(path, target);
}

// Opens "TALY.lbf" in dataFolder read-write; a missing file is created. A
// file whose contents are refused is moved aside, then replaced by its
// backup when that opens, else by a new database. A file that is locked by
// another process, or that is there but cannot be read or mapped, or that
// cannot be moved aside, fails start-up without being touched.
static bool openUserDatabase() {
  TableState& t = state.userTable;
  char path[pathCapacity];
  char backup[pathCapacity];
  if (!joinPath(state.dataFolder, userDatabaseName, "", path) ||
      !joinPath(state.dataFolder, userDatabaseName, backupSuffix, backup))
    return false;
  if (openTableAt(t, path, true)) return true;
  if (t.lockedElsewhere) return false;
  if (t.refused) {
    if (!moveAside(path)) return false;
    if (openTableAt(t, backup, false)) {
      TableClose(t);
      if (platformCopyFileAtomic(backup, path) && openTableAt(t, path, true)) return true;
      if (t.lockedElsewhere) return false;
    }
  } else if (platformFileExists(path)) {
    return false;
  }
  textCopy(path, t.path);
  return createUserDatabase();
}

bool createUserDatabase() {
  std::lock_guard g(state.userTableLock);
  TableState& t = state.userTable;
  t.columnCount = userColumnCount;
  if (TableCreate(t) < 0) return false;
  TableSetColumnType(t, userColumnName, nameColumnType);
  TableSetColumnType(t, userColumnNotes, notesColumnType);
  for (uint32_t c = userColumnFirstStatistic; c <= userColumnCount; c++) TableSetColumnType(t, c, statisticColumnType);
  TableFinishColumns(t);
  TableClose(t);
  t.writable = 1;
  return TableOpen(t) != nullptr;
}

void addUser(const char* name) {
  std::lock_guard g(state.userTableLock);
  TableState& t = state.userTable;
  textFit(name, t.searchKey, sizeof t.searchKey - 1);
  int32_t row = TableFindText(t, 0);
  if (row < 0) {
    row = TableAddRow(t);
    if (row < 0) return;
    textFit(name, t.cellText, sizeof t.cellText - 1);
    TablePutCell(t, static_cast<uint32_t>(row), userColumnName);
  }
  for (uint32_t c = userColumnFirstStatistic; c <= userColumnCount; c++) {
    t.cellValue = 0;
    TablePutCell(t, static_cast<uint32_t>(row), c);
  }
}

void deleteUser(uint32_t row) {
  std::lock_guard g(state.userTableLock);
  TableSetRowStatus(state.userTable, row, tableStatusFree);
  sortUsers();
}

void sortUsers() {
  std::lock_guard g(state.userTableLock);
  TableSort(state.userTable, userColumnName);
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

// ---- Load and save ----------------------------------------------------------

bool loadStorage() {
  loadSettings();

  std::lock_guard g(state.userTableLock);
  TableState& t = state.userTable;
  if (!openUserDatabase()) return false;
  if (t.usedRows < minimumUsers) {
    for (const char* name : {"Ned", "Nina", "Bram", "Tobias", "Rosa"}) addUser(name);
    sortUsers();
  }
  if (t.usedRows < minimumUsers) {
    TableClose(t);
    return false;
  }
  if (settingGet(state.settings.level) > 6) settingSet(state.settings.level, 0);
  if (settingGet(state.settings.mode) > 5) settingSet(state.settings.mode, 0);
  return true;
}

void saveStorage() {
  // Settings file: keep the previous one as " Bak", then replace it.
  char path[pathCapacity];
  char backup[pathCapacity];
  if (joinPath(state.dataFolder, settingsFileName, "", path) &&
      joinPath(state.dataFolder, settingsFileName, backupSuffix, backup)) {
    platformCopyFileAtomic(path, backup);
    unsigned char image[settingsFileSize];
    std::memcpy(image, "DAVA1000", settingsHeaderSize);
    settingsImage(image + settingsHeaderSize);
    platformWriteFileAtomic(path, image, sizeof image);
  }

  // User database: close (flushing the mapping), mark the save in its
  // modification time, and copy it to " Bak" - but only a file that still
  // opens, so that a good backup is never replaced by a refused file.
  std::lock_guard g(state.userTableLock);
  TableState& t = state.userTable;
  TableClose(t);
  if (t.path[0] == 0 || !joinPath(t.path, backupSuffix, "", backup)) return;
  int fd = platformOpenFile(t.path, fileWrite);
  if (fd < 0) return;
  platformSetModifiedNow(fd);
  platformCloseFile(fd);
  TableState check{};
  textCopy(t.path, check.path);
  if (TableOpen(check) == nullptr) return;
  TableClose(check);
  platformCopyFileAtomic(t.path, backup);
}
