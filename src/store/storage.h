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
// makes sure five users exist. False: the caller ends the process at once,
// silently (database neither openable nor creatable, locked by another
// process, or fewer than five users).
bool loadStorage();
// Writes the settings file (the previous one kept as " Bak"), closes the user
// database (flushed), marks its modification time and copies it to " Bak".
// Every file is replaced atomically: a crash leaves the old or the new file.
void saveStorage();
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
// Finds the user by name (any cell containing it) or adds a row with that
// name, then sets all of the row's statistics to 0.
void addUser(const char* name);
// Frees the row, then sorts (which packs the users behind it forward).
void deleteUser(uint32_t row);
void sortUsers();
// How many users are named exactly `name` (column 1, byte for byte).
uint32_t countUsersNamed(const char* name);
int32_t firstUser();           // row of the first user, or -1
int32_t nextUser(int32_t row);  // the next user's row, or row itself after the last

// Names of the stores inside dataFolder.
constexpr const char* settingsFileName = "dTallyfox.dat";
constexpr const char* userDatabaseName = "TALY.lbf";
constexpr const char* backupSuffix = " Bak";
constexpr const char* damagedSuffix = " Damaged";
