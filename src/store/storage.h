// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two stores: the settings file "dTallyfox.dat" and the user
// database "TALY.lbf", both in state.dataFolder.
//
// Settings file: the 8-byte header "DAVA1000" and the 1000-byte settings
// block as it lies in memory. The user database is a table file with one row
// per user: column 1 the name (text, 64 bytes), column 2 the notes (text,
// 300 bytes), columns 3..60 the statistics cells (4 bytes each; low 16 bits
// answers, high 16 bits answers correct and in time) at statisticsColumn.
// Users occupy rows 0..usedRows-1, sorted by name; every deletion is
// followed by a sort, so callers step from one user to the next by row + 1.
//
// Every operation here takes state.userTableLock itself (it is recursive);
// callers that run their own sequences of Table* calls on state.userTable
// hold it around the whole sequence.
#pragma once
#include <cstdint>

constexpr uint32_t userColumnName = 1, userColumnNotes = 2, userColumnFirstStatistic = 3, userColumnCount = 60;

// Column of the statistics cell of a problem type (mode 0..5) and range
// (level 0..6).
inline uint32_t statisticsColumn(uint32_t mode, uint32_t level) { return userColumnFirstStatistic + 9 * mode + level; }

// Reads the settings (or applies the defaults and runs the first-run
// welcome), then opens the user database, recovering or creating it, and
// makes sure five users exist. False: the caller ends the process, telling
// the tutor storageFailure() (database locked by another process, not a
// regular file, unreadable, not restorable, not creatable, or fewer than
// five users); every file is as it was.
bool loadStorage();
// After loadStorage: one line naming the file and why start-up cannot go on
// ("" after a success), and what was restored or set aside ("" when
// nothing was). The tutor is told each once.
const char* storageFailure();
const char* storageNotice();
// Writes the settings file (the previous one kept as " Bak"), closes the user
// database (flushed), marks its modification time and copies it to " Bak".
// Every file is replaced atomically: a crash leaves the old or the new file.
void saveStorage();
// saveStorage, then the user database opened again, with userTableLock held
// across both so no answer falls between them (the session manager's save,
// after which the session may go on). False when it did not reopen.
bool saveStorageAndReopen();
// outPath (600 bytes) receives dataFolder + fileName when that file can be
// opened for reading, else programFolder + fileName; empty when the path
// would not fit.
void locateSettingsFile(const char* fileName, char* outPath);
// Reads the 8-byte header at the start of fd: 1001 for a foreign file (the
// first five bytes are neither "DAVA1" nor "DIVO1"), 1000 when the version
// is "000", else textToInt of the three version bytes.
uint32_t readSettingsHeader(int fd);
// Creates an empty user database at userTable.path and opens it read-write.
bool createUserDatabase();
// Adds a user of that name unless one whose name (column 1) is exactly it
// exists. The row taken gets the name, empty notes and zero statistics; an
// existing user is left as it is.
void addUser(const char* name);
// Frees the row, then sorts (which packs the users behind it forward).
// False, with the user still there, when the sorted table could not be
// written.
bool deleteUser(uint32_t row);
// Sorts the users by name; the table is replaced atomically. False when it
// could not be written (the order is then unchanged).
bool sortUsers();
// True when row holds a user (any value, 0xFFFFFFFF included).
bool isUserRow(uint32_t row);
// How many users are named exactly `name` (column 1, byte for byte).
uint32_t countUsersNamed(const char* name);
int32_t firstUser();           // row of the first user, or -1
int32_t nextUser(int32_t row);  // the next user's row, or row itself after the last

// Names of the stores inside dataFolder.
constexpr const char* settingsFileName = "dTallyfox.dat";
constexpr const char* userDatabaseName = "TALY.lbf";
constexpr const char* backupSuffix = " Bak";
constexpr const char* damagedSuffix = " Damaged";
