// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file and the user database: first start, header cases,
// clamping, saving with backups, default users, and the recovery of damaged
// or locked databases. Every file lives in a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fixture.h"
#include "store/storage.h"
#include "store/folders.h"
#include "common/child_end.h"
#include "common/temp_folder.h"
#include "common/url_recorder.h"
#include "common/user_names.h"

namespace {

// Answer that fakeWelcome hands back; SetUp resets it to 1, and the first-start cases show that 1
// opens nothing while 2 makes loadStorage open ReadMe.htm in the program folder.
int32_t welcomeAnswer = 1;
// Counts how often loadStorage asked the welcome question: once on a first start with no settings
// file, and never when a settings file exists, even an unreadable one.
int welcomeCalls = 0;
// Put into state.hooks.askWelcome by useFolders. It counts the call and returns the preset answer,
// so tests can see both whether and how the question was answered.
int32_t fakeWelcome() {
  welcomeCalls++;
  return welcomeAnswer;
}

// The 1008-byte settings file for a block, behind the given header.
std::vector<uint8_t> settingsFile(const std::string& header, const SettingsBlock& block) {
  // The header is copied byte for byte with no terminator. An 8-character header puts the block at
  // offset 8, so 8 + 1000 gives the 1008 bytes that the save test checks.
  std::vector<uint8_t> bytes(header.begin(), header.end());
  // The block goes in as its raw in-memory bytes, so a saved file equals this vector only when
  // saveStorage stores the struct unchanged after the same header.
  const uint8_t* b = reinterpret_cast<const uint8_t*>(&block);
  bytes.insert(bytes.end(), b, b + sizeof block);
  return bytes;
}

// Every value set here differs from its default (alpha 200 against 75, autoEnd 3 against 1, level
// 2 against 0). The checks can then tell a block that was read from one that fell back to
// defaults.
SettingsBlock sampleBlock() {
  // Zero-initialized, so each field not set below is 0 in both the file and the expected state.
  SettingsBlock s{};
  s.confirmQuit = 1;
  s.alpha = 200;
  s.level = 2;
  s.mode = 1;
  s.autoEnd = 3;
  s.userRow = 4;
  s.placement[placementMinX] = 12;
  // A byte far inside the reserved area. It shows the whole block is read, not only the named
  // fields in front of it.
  s.reserved92[907] = 0x5A;
  return s;
}

}  // namespace

// Each test gets its own program/ and data/ folders under a temporary folder, points the program
// state at them, and swaps in the fake welcome hook and the URL recorder. TearDown closes the user
// table and removes the opener again.
class StorageTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Both paths end in "/" because dataFile and the ReadMe check join file names straight onto
    // them.
    program = folder.path() + "program/";
    data = folder.path() + "data/";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(data);
    useFolders();
    welcomeAnswer = 1;
    welcomeCalls = 0;
    openedUrls.clear();
    // Any URL that loadStorage opens is recorded in openedUrls, which the tests clear and then
    // inspect.
    platformSetUrlOpener(recordUrl);
  }

  void TearDown() override {
    // The table is closed before the base TearDown runs and before the folder member is destroyed,
    // so the database file is no longer held open at that point.
    closeTable();
    platformSetUrlOpener(nullptr);
    CoreTest::TearDown();
  }

  // Copies the folder strings into the state's fixed buffers and installs the fake hook. restart
  // calls it again because resetProgramState returns the state to its start.
  void useFolders() {
    textCopy(program.c_str(), state.programFolder);
    textCopy(data.c_str(), state.dataFolder);
    state.hooks.askWelcome = fakeWelcome;
  }

  // A fresh process: state back to its start, same folders.
  void restart() {
    // The table is closed first, so a reload in the same process does not meet the file still open
    // from the previous run. A second writer holding the file makes loadStorage fail, as
    // DatabaseLockedByAnotherWriterIsLeftAlone shows.
    closeTable();
    resetProgramState();
    useFolders();
  }

  // Static, and taken under userTableLock. It is also called on a table that is already closed
  // (TearDown after a test that closed it), and the tests rely on that doing no harm.
  static void closeTable() {
    std::lock_guard g(state.userTableLock);
    TableClose(state.userTable);
  }

  uint32_t cell(uint32_t row, uint32_t column) {
    std::lock_guard g(state.userTableLock);
    // A marker is planted in the shared out-slot first. If TableGetCell stores nothing, the marker
    // comes back and fails the comparison, instead of an old value from an earlier read passing by
    // chance.
    state.userTable.cellValue = 0xDEADBEEF;
    TableGetCell(state.userTable, row, column);
    return state.userTable.cellValue;
  }

  // A value goes through cellValue, the table's shared in/out slot. The lock keeps another thread
  // from changing the slot between setting it and TablePutCell.
  void setCell(uint32_t row, uint32_t column, uint32_t value) {
    std::lock_guard g(state.userTableLock);
    state.userTable.cellValue = value;
    TablePutCell(state.userTable, row, column);
  }

  bool allStatisticsZero(uint32_t row) {
    // The bound is inclusive, so userColumnCount is itself read as a cell column here, the same
    // one the tests check for 7.
    for (uint32_t c = userColumnFirstStatistic; c <= userColumnCount; c++)
      if (cell(row, c) != 0) return false;
    return true;
  }

  // A user database holding exactly these users, each statistic set to 7.
  void makeDatabase(const std::string& path, const std::vector<std::string>& names) {
    // Works on the program's own state.userTable. The path must be copied in before
    // createUserDatabase, which uses it. An ASSERT failing here only returns from this helper.
    TableState& t = state.userTable;
    textCopy(path.c_str(), t.path);
    ASSERT_TRUE(createUserDatabase());
    for (const std::string& name : names) {
      // A negative result means no row could be added.
      int32_t row = TableAddRow(t);
      ASSERT_GE(row, 0);
      textCopy(name.c_str(), t.cellText);
      TablePutCell(t, row, userColumnName);
      // Every statistic is set to 7. A user that survives a later load then reads 7, while a user
      // that loadStorage adds reads 0.
      for (uint32_t c = userColumnFirstStatistic; c <= userColumnCount; c++) setCell(row, c, 7);
    }
    // Rows stay in the order of names, so unsorted input lets the tests watch loadStorage sort
    // them.
    TableClose(t);
  }

  std::string dataFile(const std::string& name) const { return data + name; }

  TempFolder folder;
  std::string program;
  std::string data;
};

// ---- First start --------------------------------------------------------------

TEST_F(StorageTest, FirstStartMakesFiveSortedUsersAndWelcomes) {
  // The only difference between the two cases is the answer to the welcome question: whether
  // ReadMe.htm is opened.
  struct Case {
    int32_t answer;
    bool readMeOpened;
  } cases[] = {{1, false}, {2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The data folder is emptied, so neither the settings file nor the database exists and
    // loadStorage takes the first-start path.
    restart();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    welcomeAnswer = c.answer;
    welcomeCalls = 0;
    openedUrls.clear();

    ASSERT_TRUE(loadStorage());
    EXPECT_EQ(welcomeCalls, 1);
    EXPECT_EQ(openedUrls.size(), c.readMeOpened ? 1u : 0u);
    if (c.readMeOpened) {
      EXPECT_EQ(openedUrls[0], program + "ReadMe.htm");
    }
    // The defaults of a first start: autoEnd 1, alpha 75, and the window placement marked as never
    // saved.
    EXPECT_EQ(state.settings.autoEnd, 1u);
    EXPECT_EQ(state.settings.alpha, 75u);
    EXPECT_EQ(state.settings.placement[placementMinX], static_cast<int32_t>(placementUnsaved));
    // The five default users come out in sorted order, with no statistics.
    EXPECT_EQ(userNames(), (std::vector<std::string>{"Bram", "Ned", "Nina", "Rosa", "Tobias"}));
    for (uint32_t r = 0; r < 5; r++) EXPECT_TRUE(allStatisticsZero(r)) << r;
    // Five users sit in 20 rows of room. The closed file's exact size is checked below, so a
    // change in the row layout or the starting capacity fails here.
    EXPECT_EQ(state.userTable.rowCapacity, 20u);
    EXPECT_EQ(state.settings.userRow, 0u);
    EXPECT_EQ(firstUser(), 0);
    closeTable();
    EXPECT_EQ(readBytes(dataFile("TALY.lbf")).size(), 16924u);
  }
}

// SetUp installs a hook, so it is removed here to check that a missing hook neither stops the
// start nor opens ReadMe.
TEST_F(StorageTest, WithoutAWelcomeHookStartUpGoesOn) {
  state.hooks.askWelcome = nullptr;
  EXPECT_TRUE(loadStorage());
  EXPECT_TRUE(openedUrls.empty());
}

TEST_F(StorageTest, UsersAreWalkedInRowOrder) {
  ASSERT_TRUE(loadStorage());
  std::vector<int32_t> rows;
  for (int32_t r = firstUser(); r >= 0; r = nextUser(r)) {
    rows.push_back(r);
    // This guard ends the walk if nextUser answers the last row with itself rather than a negative
    // value. Either ending gives the five rows.
    if (nextUser(r) == r) break;
  }
  EXPECT_EQ(rows, (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

// ---- Settings file --------------------------------------------------------------

TEST_F(StorageTest, SettingsHeaderCases) {
  // In this table the block is read in exactly those cases whose result is not 1001. The
  // comparison is case-sensitive, since the lowercase header is refused.
  struct Case {
    std::string header;
    uint32_t result;  // of readSettingsHeader
    bool read;        // the block is read (else defaults)
  } cases[] = {
      {"DAVA1000", 1000, true},
      {"DIVO1000", 1000, true},
      {"DAVA1002", 2, true},
      {"DIVO1abc", textToInt("abc"), true},
      {"DIVO19:1", 1001, false},  // three characters whose number is 1001
      {"MATH2000", 1001, false},
      {"dava1000", 1001, false},
      {"DAVA", 1001, false},
      {"", 1001, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    restart();
    // restart gives each case a fresh state, while the data folder keeps the settings file written
    // for the previous case until this line overwrites it.
    std::vector<uint8_t> bytes = settingsFile(c.header, sampleBlock());
    // For "" the file exists but is empty. That still counts as a file, so the welcome question is
    // not asked.
    if (c.header.size() < 8) bytes.resize(c.header.size());  // the file is only what is shown
    writeBytes(dataFile("dTallyfox.dat"), bytes);

    // The header is read straight from a descriptor, which is closed before loadStorage opens the
    // same file again.
    int fd = platformOpenFile(dataFile("dTallyfox.dat").c_str(), fileRead);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(readSettingsHeader(fd), c.result);
    platformCloseFile(fd);

    welcomeCalls = 0;
    ASSERT_TRUE(loadStorage());
    EXPECT_EQ(welcomeCalls, 0);  // a file was there, readable or not
    // A read block brings the sample values, down to the reserved byte. A refused one leaves all
    // of them at their defaults.
    EXPECT_EQ(state.settings.alpha, c.read ? 200u : 75u);
    EXPECT_EQ(state.settings.autoEnd, c.read ? 3u : 1u);
    EXPECT_EQ(state.settings.level, c.read ? 2u : 0u);
    EXPECT_EQ(state.settings.reserved92[907], c.read ? 0x5A : 0);
  }
}

TEST_F(StorageTest, ShortSettingsFileGivesTheBytesPresent) {
  SettingsBlock block = sampleBlock();
  std::vector<uint8_t> bytes = settingsFile("DAVA1000", block);
  bytes.resize(8 + 16);  // confirmQuit, onTop, transparent, alpha
  writeBytes(dataFile("dTallyfox.dat"), bytes);
  // Only 24 bytes of the file are present: the header and the first 16 bytes of the block. These
  // are read, and everything after them loads as zero rather than as its default, so the block is
  // cleared before the read and not filled with defaults.
  ASSERT_TRUE(loadStorage());
  EXPECT_EQ(state.settings.confirmQuit, 1u);
  EXPECT_EQ(state.settings.alpha, 200u);
  EXPECT_EQ(state.settings.autoEnd, 0u);  // zero, not the default
  EXPECT_EQ(state.settings.placement[placementMinX], 0);
  EXPECT_EQ(welcomeCalls, 0);
}

// The table shows level 6 and mode 5 are kept while 7 and 6 become 0. userRow 9 loads unchanged
// even though only five users exist.
TEST_F(StorageTest, LevelAndModeOutOfRangeLoadAsZero) {
  struct Case {
    uint32_t level, mode, userRow;
    uint32_t loadedLevel, loadedMode;
  } cases[] = {
      {7, 6, 9, 0, 0},
      {6, 5, 9, 6, 5},
      {0xFFFFFFFF, 0x80000000, 3, 0, 0},  // compared as unsigned numbers
  };
  for (const Case& c : cases) {
    restart();
    SettingsBlock block = sampleBlock();
    block.level = c.level;
    block.mode = c.mode;
    block.userRow = c.userRow;
    writeBytes(dataFile("dTallyfox.dat"), settingsFile("DAVA1000", block));
    ASSERT_TRUE(loadStorage());
    EXPECT_EQ(state.settings.level, c.loadedLevel);
    EXPECT_EQ(state.settings.mode, c.loadedMode);
    EXPECT_EQ(state.settings.userRow, c.userRow);  // not checked
  }
}

// A settings file only in the program folder is found and read. Saving writes it to the data
// folder, which locateSettingsFile then prefers. The bytes are the same as before, so loading and
// saving changed nothing in the block.
TEST_F(StorageTest, SettingsInTheProgramFolderAreReadAndSavedToTheDataFolder) {
  writeBytes(program + "dTallyfox.dat", settingsFile("DAVA1000", sampleBlock()));
  char path[600];
  locateSettingsFile("dTallyfox.dat", path);
  EXPECT_EQ(std::string(path), program + "dTallyfox.dat");
  ASSERT_TRUE(loadStorage());
  EXPECT_EQ(state.settings.alpha, 200u);
  EXPECT_EQ(welcomeCalls, 0);
  saveStorage();
  EXPECT_EQ(readBytes(dataFile("dTallyfox.dat")), settingsFile("DAVA1000", sampleBlock()));
  locateSettingsFile("dTallyfox.dat", path);
  EXPECT_EQ(std::string(path), dataFile("dTallyfox.dat"));
}

TEST_F(StorageTest, OverlongFolderGivesNoPath) {
  // The folder is 592 characters; with the 13-character file name that makes 605, more than the
  // 600-byte buffer.
  std::string deep = "/" + std::string(590, 'x') + "/";
  textCopy(deep.c_str(), state.dataFolder);
  // An empty program folder offers no path, so only the overlong data folder is tried.
  state.programFolder[0] = 0;
  char path[600];
  locateSettingsFile("dTallyfox.dat", path);
  EXPECT_EQ(std::string(path), "dTallyfox.dat");  // bare name in the current folder
  // With both folders too long the result is empty, not the bare name.
  textCopy(deep.c_str(), state.programFolder);
  locateSettingsFile("dTallyfox.dat", path);
  EXPECT_EQ(path[0], 0);  // never a cut path
}

// ---- Saving ----------------------------------------------------------------------

TEST_F(StorageTest, SaveWritesBothStoresAndTheirBackups) {
  ASSERT_TRUE(loadStorage());
  settingSet(state.settings.alpha, 123);
  // 65537 * 3 is 0x00030003, so both 16-bit halves are set. A cell that lost either half would
  // fail the check after the reload.
  setCell(2, statisticsColumn(3, 4), 65537 * 3);
  saveStorage();
  // saveStorage leaves the user table closed.
  EXPECT_FALSE(tableIsOpen(state.userTable));
  SettingsBlock first = state.settings;
  EXPECT_EQ(readBytes(dataFile("dTallyfox.dat")), settingsFile("DAVA1000", first));
  // The database is backed up on the first save, but the settings file has no backup, because no
  // earlier settings file existed.
  EXPECT_FALSE(fileExists(dataFile("dTallyfox.dat Bak")));  // there was no earlier file
  EXPECT_EQ(readBytes(dataFile("TALY.lbf Bak")), readBytes(dataFile("TALY.lbf")));

  // The next run reads what was saved; its save keeps the first as " Bak".
  restart();
  ASSERT_TRUE(loadStorage());
  EXPECT_EQ(state.settings.alpha, 123u);
  EXPECT_EQ(cell(2, statisticsColumn(3, 4)), 65537u * 3);
  settingSet(state.settings.alpha, 50);
  setCell(0, statisticsColumn(0, 0), 1);
  saveStorage();
  // The settings backup holds the file as it was before this save, while the database backup
  // equals the database just written.
  EXPECT_EQ(readBytes(dataFile("dTallyfox.dat Bak")), settingsFile("DAVA1000", first));
  EXPECT_EQ(readBytes(dataFile("dTallyfox.dat")), settingsFile("DAVA1000", state.settings));
  EXPECT_EQ(readBytes(dataFile("TALY.lbf Bak")), readBytes(dataFile("TALY.lbf")));
  // No temporary files are left behind.
  size_t files = std::distance(std::filesystem::directory_iterator(data), std::filesystem::directory_iterator());
  // Two stores and their two backups, with nothing else in the folder.
  EXPECT_EQ(files, 4u);
}

TEST_F(StorageTest, SaveReadsSettingsWhileTheWorkerWritesThem) {
  ASSERT_TRUE(loadStorage());
  std::atomic<bool> stop{false};
  // Writes through settingSet while saveStorage reads the block. Every userRow written is below 5,
  // and randomState changes on each pass.
  std::thread worker([&] {
    for (uint32_t i = 0; !stop.load(); i++) {
      settingSet(state.settings.userRow, i % 5);
      settingSet(state.settings.randomState, i);
    }
  });
  saveStorage();
  stop = true;
  worker.join();
  std::vector<uint8_t> saved = readBytes(dataFile("dTallyfox.dat"));
  ASSERT_EQ(saved.size(), 1008u);
  // The file must be complete, and the word 24 bytes into the block must be below 5, as every
  // userRow value the worker writes is.
  EXPECT_LT(wordIn(saved, 8 + 24), 5u);
}

// ---- Users ----------------------------------------------------------------------

TEST_F(StorageTest, DefaultUsersAreFoundByTheirExactNameOnly) {
  // Every user made here has all statistics 7; notes are set per case.
  struct Case {
    const char* what;
    std::vector<std::string> before;
    std::vector<std::pair<std::string, std::string>> notes;  // user, notes
    std::vector<std::string> after;
  } cases[] = {
      {"four of five", {"Rosa", "Bram", "Ned", "Nina"}, {}, {"Bram", "Ned", "Nina", "Rosa", "Tobias"}},
      {"Nedra is not Ned", {"Nedra", "Bram", "Nina", "Rosa"}, {}, {"Bram", "Ned", "Nedra", "Nina", "Rosa", "Tobias"}},
      {"notes naming a default user", {"Zed", "Amy"}, {{"Zed", "Plays well with Nina"}},
       {"Amy", "Bram", "Ned", "Nina", "Rosa", "Tobias", "Zed"}},
  };
  // Taken together, the cases show that each default user is added when no row has exactly that
  // name: a longer name or a note that mentions it does not count. Rows are sorted afterwards.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    std::filesystem::remove(dataFile("TALY.lbf"));
    makeDatabase(dataFile("TALY.lbf"), c.before);
    // The notes are written by reopening the file directly. Row r is the r-th name of before,
    // because makeDatabase adds rows in order.
    if (!c.notes.empty()) {
      TableState& t = state.userTable;
      textCopy(dataFile("TALY.lbf").c_str(), t.path);
      t.writable = 1;
      ASSERT_NE(TableOpen(t), nullptr);
      for (const auto& [user, text] : c.notes) {
        for (uint32_t r = 0; r < c.before.size(); r++)
          if (c.before[r] == user) {
            textCopy(text.c_str(), t.cellText);
            TablePutCell(t, r, userColumnNotes);
          }
      }
      TableClose(t);
    }
    ASSERT_TRUE(loadStorage());
    EXPECT_EQ(userNames(), c.after);
    // Row r must hold the r-th name in sorted order, so loadStorage sorts the rows themselves and
    // not only the order in which they are listed.
    for (uint32_t r = 0; r < c.after.size(); r++) {
      bool existed = std::find(c.before.begin(), c.before.end(), c.after[r]) != c.before.end();
      // Users that were there keep their statistics; added ones start at 0.
      EXPECT_EQ(allStatisticsZero(r), !existed) << c.after[r];
      if (existed) {
        EXPECT_EQ(cell(r, userColumnCount), 7u) << c.after[r];
      }
    }
  }
}

// A row freed by a deletion still holds the deleted user's cells; the
// default user that takes it gets nothing of them.
TEST_F(StorageTest, DeletingEveryUserThenStartingTwiceGivesFiveCleanUsers) {
  // Each row gets notes that mention a default user and a statistic with both halves set, so
  // anything left in a freed row would show after the restart.
  ASSERT_TRUE(loadStorage());
  for (uint32_t r = 0; r < 5; r++) {
    std::lock_guard g(state.userTableLock);
    textCopy("Tobias likes sums", state.userTable.cellText);
    TablePutCell(state.userTable, r, userColumnNotes);
    setCell(r, statisticsColumn(0, 0), 0x00050009);
  }
  // Deleting row 0 five times works only because the users that remain move up after each
  // deletion.
  for (int n = 0; n < 5; n++) ASSERT_TRUE(deleteUser(0));
  EXPECT_EQ(state.userTable.usedRows, 0u);
  saveStorage();
  // The first start puts the default users into freed rows. The second start reads the saved
  // result and must find the same five users, with nothing added twice.
  for (int start = 0; start < 2; start++) {
    SCOPED_TRACE(start);
    restart();
    ASSERT_TRUE(loadStorage()) << storageFailure();
    EXPECT_EQ(userNames(), (std::vector<std::string>{"Bram", "Ned", "Nina", "Rosa", "Tobias"}));
    for (uint32_t r = 0; r < 5; r++) {
      EXPECT_TRUE(allStatisticsZero(r));
      std::lock_guard g(state.userTableLock);
      TableGetCell(state.userTable, r, userColumnNotes);
      EXPECT_STREQ(state.userTable.cellText, "");
    }
    saveStorage();
  }
}

// Five users, none with a default name, gain no defaults and keep their statistics.
TEST_F(StorageTest, FiveUsersAreLeftAlone) {
  makeDatabase(dataFile("TALY.lbf"), {"Ann", "Bob", "Cy", "Di", "Ed"});
  ASSERT_TRUE(loadStorage());
  EXPECT_EQ(userNames(), (std::vector<std::string>{"Ann", "Bob", "Cy", "Di", "Ed"}));
  EXPECT_EQ(cell(4, userColumnCount), 7u);
}

TEST_F(StorageTest, AddingAndDeletingUsersKeepsThemPackedAndSorted) {
  ASSERT_TRUE(loadStorage());
  setCell(1, statisticsColumn(2, 3), 99);
  // Adding an existing name neither adds a row nor resets the user.
  addUser("Ned");  // an existing user: no new row, statistics kept
  EXPECT_EQ(state.userTable.usedRows, 5u);
  EXPECT_EQ(cell(1, statisticsColumn(2, 3)), 99u);

  const std::string e = "\xC3\xA9";
  std::string longName;
  // Each character is two bytes in UTF-8, so the name is 35 characters in 70 bytes.
  for (int i = 0; i < 35; i++) longName += e;  // 70 bytes
  addUser(longName.c_str());
  addUser("Abe");
  sortUsers();
  std::vector<std::string> names = userNames();
  // The 62 bytes kept are 31 whole characters, so the cut falls on a character boundary.
  std::string cut = longName.substr(0, 62);  // cut before the character that would split
  EXPECT_EQ(names, (std::vector<std::string>{"Abe", "Bram", cut, "Ned", "Nina", "Rosa", "Tobias"}));

  // After the deletion the users below move up, so rows 0 to 5 hold the six that remain and row 6
  // is the first free one.
  deleteUser(1);  // Bram
  EXPECT_EQ(userNames(), (std::vector<std::string>{"Abe", cut, "Ned", "Nina", "Rosa", "Tobias"}));
  std::lock_guard g(state.userTableLock);
  EXPECT_EQ(TableFirstRow(state.userTable, tableStatusFree, 0), 6);
}

// ---- Damaged and locked databases --------------------------------------------------

TEST_F(StorageTest, RefusedDatabaseIsKeptAndReplacedByItsBackup) {
  // The backup is a good database of five users; the main file is 5000 bytes that are refused.
  makeDatabase(dataFile("TALY.lbf Bak"), {"Ann", "Bob", "Cy", "Di", "Ed"});
  std::vector<uint8_t> garbage(5000, 'G');
  writeBytes(dataFile("TALY.lbf"), garbage);
  ASSERT_TRUE(loadStorage());
  EXPECT_EQ(userNames(), (std::vector<std::string>{"Ann", "Bob", "Cy", "Di", "Ed"}));
  EXPECT_EQ(cell(0, userColumnCount), 7u);
  // The refused file is kept byte for byte as "TALY.lbf Damaged", and after closing the main file
  // equals the backup.
  EXPECT_EQ(readBytes(dataFile("TALY.lbf Damaged")), garbage);
  closeTable();
  EXPECT_EQ(readBytes(dataFile("TALY.lbf")), readBytes(dataFile("TALY.lbf Bak")));
}

TEST_F(StorageTest, RefusedDatabaseWithoutAGoodBackupIsKeptAndANewOneMade) {
  struct Case {
    const char* what;
    std::vector<uint8_t> main;
    std::vector<uint8_t> backup;  // empty: no backup file
    bool earlierDamaged;
  } cases[] = {
      {"no backup", std::vector<uint8_t>(3000, 'x'), {}, false},
      {"refused backup", {'D', 'A', 'T', 'A'}, std::vector<uint8_t>(10, 'b'), false},
      {"an earlier damaged file", std::vector<uint8_t>(100, 'y'), {}, true},
  };
  // With no good backup, a new default database is made. The refused main file goes to "Damaged",
  // or to "Damaged 2" when "Damaged" already exists, and a refused backup is left as it is.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    writeBytes(dataFile("TALY.lbf"), c.main);
    if (!c.backup.empty()) writeBytes(dataFile("TALY.lbf Bak"), c.backup);
    if (c.earlierDamaged) writeBytes(dataFile("TALY.lbf Damaged"), {'o', 'l', 'd'});

    ASSERT_TRUE(loadStorage());
    EXPECT_EQ(userNames(), (std::vector<std::string>{"Bram", "Ned", "Nina", "Rosa", "Tobias"}));
    std::string kept = dataFile(c.earlierDamaged ? "TALY.lbf Damaged 2" : "TALY.lbf Damaged");
    EXPECT_EQ(readBytes(kept), c.main);
    if (c.earlierDamaged) {
      EXPECT_EQ(readBytes(dataFile("TALY.lbf Damaged")), (std::vector<uint8_t>{'o', 'l', 'd'}));
    }
    if (!c.backup.empty()) {
      EXPECT_EQ(readBytes(dataFile("TALY.lbf Bak")), c.backup);
    }
  }
}

TEST_F(StorageTest, SaveNeverBacksUpARefusedDatabase) {
  ASSERT_TRUE(loadStorage());
  saveStorage();
  std::vector<uint8_t> goodBackup = readBytes(dataFile("TALY.lbf Bak"));
  restart();
  ASSERT_TRUE(loadStorage());
  // The table is closed, so the main file can be spoiled on disk before saveStorage copies
  // anything.
  closeTable();
  writeBytes(dataFile("TALY.lbf"), std::vector<uint8_t>(100, 'z'));  // spoiled behind the program's back
  saveStorage();
  // The spoiled file is refused, so the earlier good backup survives.
  EXPECT_EQ(readBytes(dataFile("TALY.lbf Bak")), goodBackup);
}

TEST_F(StorageTest, DatabaseLockedByAnotherWriterIsLeftAlone) {
  ASSERT_TRUE(loadStorage());
  saveStorage();
  // restart closes this run's table, so holder below is the only one holding the file.
  restart();
  std::vector<uint8_t> before = readBytes(dataFile("TALY.lbf"));
  TableState holder;
  textCopy(dataFile("TALY.lbf").c_str(), holder.path);
  holder.writable = 1;
  ASSERT_NE(TableOpen(holder), nullptr);

  // While another writer holds the file, loadStorage fails without opening the table, moving the
  // file aside or changing its bytes. Once the holder closes, the same start succeeds.
  EXPECT_FALSE(loadStorage());
  EXPECT_FALSE(tableIsOpen(state.userTable));
  EXPECT_FALSE(fileExists(dataFile("TALY.lbf Damaged")));
  TableClose(holder);
  EXPECT_EQ(readBytes(dataFile("TALY.lbf")), before);
  EXPECT_TRUE(loadStorage());
}

TEST_F(StorageTest, DatabaseThatCannotBeCreatedEndsStartUp) {
  // The folder does not exist, so the database cannot be created.
  data = folder.path() + "missing/folder/";
  useFolders();
  EXPECT_FALSE(loadStorage());
  EXPECT_FALSE(tableIsOpen(state.userTable));
}

TEST_F(StorageTest, DatabaseThatCannotBeOpenedIsLeftAlone) {
  // Not a file at all: neither moved aside nor replaced.
  std::filesystem::create_directories(dataFile("TALY.lbf"));
  writeBytes(dataFile("TALY.lbf/keep"), {'k'});
  // Start-up fails, but the folder and its contents stay where they are.
  EXPECT_FALSE(loadStorage());
  EXPECT_TRUE(std::filesystem::is_directory(dataFile("TALY.lbf")));
  EXPECT_FALSE(fileExists(dataFile("TALY.lbf Damaged")));
  EXPECT_EQ(readBytes(dataFile("TALY.lbf/keep")), (std::vector<uint8_t>{'k'}));
}

// ---- Recovery: damaged layouts, missing files, interrupted restores -----------------

namespace {

// These names differ from the default users, so a restored backup cannot be mistaken for a new
// default database.
const std::vector<std::string> backupUsers = {"Ann", "Bob", "Cy", "Di", "Ed"};

// Counts the platform's fault steps; the step numbered `target` (from 1)
// fails as on a full disk, or kills the process when `kill` is set.
std::atomic<int> faultSteps{0};
// 0 matches no step, since steps are counted from 1.
int faultTarget = 0;
bool faultKills = false;
bool countingFault(FaultStep) {
  // The count after adding is the number of this step, so the first step is 1.
  int step = faultSteps.fetch_add(1) + 1;
  if (step != faultTarget) return false;
  // SIGKILL ends the process at exactly this step, so the return below is reached only when the
  // fault stands for a full disk.
  if (faultKills) raise(SIGKILL);
  return true;
}

void armFault(int target, bool kill) {
  // The count is reset before the hook goes in, so steps are counted from the next platform call
  // on.
  faultSteps.store(0);
  faultTarget = target;
  faultKills = kill;
  platformSetFaultHook(countingFault);
}

std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // Sorted, so listings compare equal whatever order the directory gives.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

class RecoveryTest : public StorageTest {
 protected:
  // The hook is removed before the base TearDown, so closing the table there is neither counted
  // nor failed.
  void TearDown() override {
    platformSetFaultHook(nullptr);
    StorageTest::TearDown();
  }

  // A good backup of five users (statistics 7) and its bytes.
  std::vector<uint8_t> makeBackup() {
    // Built through makeDatabase, which uses state.userTable; the bytes are read back for
    // comparing later.
    makeDatabase(dataFile("TALY.lbf Bak"), backupUsers);
    return readBytes(dataFile("TALY.lbf Bak"));
  }

  // The bytes of a good five-user database, changed by `spoil`.
  std::vector<uint8_t> spoiledDatabase(const std::function<void(std::vector<uint8_t>&)>& spoil) {
    // A real database of five other users is built under a scratch name and removed again, so only
    // the spoiled bytes remain and the scratch file never shows in a listing.
    makeDatabase(dataFile("spoil"), {"Zak", "Yul", "Xia", "Wes", "Val"});
    std::vector<uint8_t> bytes = readBytes(dataFile("spoil"));
    std::filesystem::remove(dataFile("spoil"));
    spoil(bytes);
    return bytes;
  }
};

// Layouts the open checks of the table format alone let through: each is
// refused as a user database, kept as "TALY.lbf Damaged", and the backup
// restored; the tutor is told.
TEST_F(RecoveryTest, DatabasesOfAnotherLayoutAreRefusedAndTheBackupRestored) {
  constexpr size_t descriptor3 = 1444 + 8 * 2, descriptor2 = 1444 + 8 * 1;
  // Each case changes one word, or the length, of a database that is otherwise valid, so that
  // single change is all that stands between the file and acceptance.
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> spoil;
  } cases[] = {
      {"a column's type changed (wider rows)", [](auto& b) { putWord(b, descriptor3, 3); }},
      {"a cell offset moved", [](auto& b) { putWord(b, descriptor2 + 4, wordIn(b, descriptor2 + 4) + 4); }},
      {"capacity below the rows in use", [](auto& b) { putWord(b, 1360, 3); }},
      {"unknown row status", [](auto& b) { putWord(b, 1924 + 600 * 6, 7); }},
      {"a row status of 11", [](auto& b) { putWord(b, 1924 + 600 * 2, 11); }},
      {"not whole rows", [](auto& b) { b.resize(b.size() + 100, 0); }},
      {"59 columns", [](auto& b) { putWord(b, 1356, 59); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::vector<uint8_t> backup = makeBackup();
    std::vector<uint8_t> spoiled = spoiledDatabase(c.spoil);
    writeBytes(dataFile("TALY.lbf"), spoiled);

    // The backup's users are loaded, and the notice names the file the refused database was kept
    // as.
    ASSERT_TRUE(loadStorage()) << storageFailure();
    EXPECT_EQ(userNames(), backupUsers);
    EXPECT_EQ(cell(0, userColumnCount), 7u);
    EXPECT_EQ(readBytes(dataFile("TALY.lbf Damaged")), spoiled);
    EXPECT_NE(std::string(storageNotice()).find("TALY.lbf Damaged"), std::string::npos) << storageNotice();
    saveStorage();
    // The restored database is accepted, so the next save backs it up.
    EXPECT_EQ(readBytes(dataFile("TALY.lbf Bak")), readBytes(dataFile("TALY.lbf")));
  }
}

TEST_F(RecoveryTest, MissingDatabaseIsRestoredFromAGoodBackupOnly) {
  struct Case {
    const char* what;
    bool backupGood;
    std::vector<uint8_t> badBackup;  // when not good: these bytes (empty: no backup)
    std::vector<std::string> users;
  } cases[] = {
      {"good backup", true, {}, backupUsers},
      {"no backup", false, {}, {"Bram", "Ned", "Nina", "Rosa", "Tobias"}},
      {"refused backup", false, std::vector<uint8_t>(4000, 'q'), {"Bram", "Ned", "Nina", "Rosa", "Tobias"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // Only a good backup is built with makeBackup. A refused one is written from its bytes, and an
    // empty vector means no backup file at all.
    std::vector<uint8_t> backup = c.backupGood ? makeBackup() : c.badBackup;
    if (!c.backupGood && !backup.empty()) writeBytes(dataFile("TALY.lbf Bak"), backup);

    ASSERT_TRUE(loadStorage()) << storageFailure();
    EXPECT_EQ(userNames(), c.users);
    if (c.backupGood) {
      EXPECT_EQ(cell(0, userColumnCount), 7u);
      EXPECT_NE(std::string(storageNotice()).find("missing"), std::string::npos) << storageNotice();
    }
    // An exit after this start never replaces a backup that was there with
    // a stand-in database.
    saveStorage();
    // When no backup existed, the save makes one from the new database.
    if (backup.empty()) {
      EXPECT_EQ(readBytes(dataFile("TALY.lbf Bak")), readBytes(dataFile("TALY.lbf")));
    } else if (!c.backupGood) {
      EXPECT_EQ(readBytes(dataFile("TALY.lbf Bak")), backup);
    }
  }
}

// A kill at every step of a restore (the platform's fault steps, in order)
// leaves the files so that nothing is lost: the refused file is at its name
// or kept as Damaged, the backup is untouched, and the next start restores
// the users.
TEST_F(RecoveryTest, RestoreKilledAtEachStepLosesNothing) {
  for (bool mainMissing : {false, true}) {
    int completedAt = 0;
    // Each pass kills one step later. A run that ends on its own shows the restore needs fewer
    // steps than step, and that ends the loop.
    for (int step = 1; step < 40 && completedAt == 0; step++) {
      SCOPED_TRACE(std::string(mainMissing ? "missing" : "refused") + " main, kill at step " + std::to_string(step));
      restart();
      std::filesystem::remove_all(data);
      std::filesystem::create_directories(data);
      std::vector<uint8_t> backup = makeBackup();
      std::vector<uint8_t> refused(3000, 'r');
      if (!mainMissing) writeBytes(dataFile("TALY.lbf"), refused);

      // The restore runs in a child process, so SIGKILL ends only the child and the parent can
      // check the files it left.
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        armFault(step, true);
        // _exit leaves without running the child's copy of the test framework's exit handling. 3
        // marks a start that failed without being killed.
        _exit(loadStorage() ? 0 : 3);
      }
      const ChildEnd end = waitForChild(child);
      if (end.exited) {
        EXPECT_EQ(end.exitStatus, 0);
        completedAt = step;
      } else {
        ASSERT_TRUE(end.killed);
      }
      // No kill point touches the backup.
      EXPECT_EQ(readBytes(dataFile("TALY.lbf Bak")), backup);
      if (!mainMissing) {
        std::vector<uint8_t> main = readBytes(dataFile("TALY.lbf"));
        // The main file is either still the refused bytes or already the backup. Once it is the
        // backup, the refused bytes must be in "Damaged", so they are never lost.
        EXPECT_TRUE(main == refused || main == backup);
        EXPECT_TRUE(main == refused || readBytes(dataFile("TALY.lbf Damaged")) == refused);
      }
      // The next start, with no faults, must restore the users from what the killed run left, and
      // leave no temporary file.
      restart();
      ASSERT_TRUE(loadStorage()) << storageFailure();
      EXPECT_EQ(userNames(), backupUsers);
      closeTable();
      for (const std::string& name : filesIn(data)) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    }
    // At least two steps must have been killed before the restore ran to its end.
    EXPECT_GT(completedAt, 2) << "the restore never ran to its end";
    std::printf("restore (%s main): killed at each of steps 1..%d, completed at step %d\n",
                mainMissing ? "missing" : "refused", completedAt - 1, completedAt);
  }
}

// A full disk at each step of a restore: the start either restores the
// users or ends with a reason naming the file, with every file as it was
// and nothing new created.
TEST_F(RecoveryTest, RestoreOnAFullDiskAtEachStepCreatesNothing) {
  // For each step, the fault at that step answers as a full disk. The loop ends at the first step
  // the restore never reaches.
  for (bool mainMissing : {false, true}) {
    bool completed = false;
    for (int step = 1; step < 40 && !completed; step++) {
      SCOPED_TRACE(std::string(mainMissing ? "missing" : "refused") + " main, full disk at step " + std::to_string(step));
      restart();
      std::filesystem::remove_all(data);
      std::filesystem::create_directories(data);
      std::vector<uint8_t> backup = makeBackup();
      std::vector<uint8_t> refused(3000, 'r');
      if (!mainMissing) writeBytes(dataFile("TALY.lbf"), refused);
      std::vector<std::string> before = filesIn(data);

      armFault(step, false);
      bool started = loadStorage();
      // Fewer steps than the target means the fault never fired.
      completed = faultSteps.load() < step;
      // Removed before the checks, so restart and closeTable below are not counted.
      platformSetFaultHook(nullptr);
      if (started) {
        EXPECT_EQ(userNames(), backupUsers);
        continue;
      }
      // A failed start names the main file in its reason, leaves the table closed, creates no
      // file, and leaves the backup and the refused main file unchanged.
      EXPECT_NE(std::string(storageFailure()).find(dataFile("TALY.lbf")), std::string::npos) << storageFailure();
      EXPECT_FALSE(tableIsOpen(state.userTable));
      EXPECT_EQ(filesIn(data), before);
      EXPECT_EQ(readBytes(dataFile("TALY.lbf Bak")), backup);
      if (!mainMissing) {
        EXPECT_EQ(readBytes(dataFile("TALY.lbf")), refused);
      }
    }
    EXPECT_TRUE(completed);
  }
}

// A FIFO or a folder in place of a store never blocks start-up or the save.
TEST_F(RecoveryTest, FifoOrFolderInPlaceOfEachFile) {
  // Only the main database in the wrong form stops start-up; the settings stores and backups are
  // passed over.
  struct Case {
    const char* file;
    bool startsUp;
  } cases[] = {
      {"TALY.lbf", false}, {"TALY.lbf Bak", true}, {"dTallyfox.dat", true}, {"dTallyfox.dat Bak", true}};
  for (const Case& c : cases) {
    for (bool fifo : {true, false}) {
      SCOPED_TRACE(std::string(c.file) + (fifo ? " as a FIFO" : " as a folder"));
      restart();
      std::filesystem::remove_all(data);
      std::filesystem::create_directories(data);
      if (fifo)
        ASSERT_EQ(mkfifo(dataFile(c.file).c_str(), 0600), 0);
      else
        std::filesystem::create_directories(dataFile(c.file));
      EXPECT_EQ(loadStorage(), c.startsUp) << storageFailure();
      if (!c.startsUp) {
        // The failure gives this reason, and nothing is moved aside as damaged.
        EXPECT_NE(std::string(storageFailure()).find("not a regular file"), std::string::npos) << storageFailure();
        EXPECT_FALSE(fileExists(dataFile("TALY.lbf Damaged")));
        continue;
      }
      // The default users are made, and a save and a further start both work with the odd file
      // still there.
      EXPECT_EQ(userNames(), (std::vector<std::string>{"Bram", "Ned", "Nina", "Rosa", "Tobias"}));
      saveStorage();
      restart();
      EXPECT_TRUE(loadStorage()) << storageFailure();
    }
  }
}

TEST_F(RecoveryTest, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode) {
  auto mode = [&](const char* name) { return std::filesystem::status(dataFile(name)).permissions(); };
  using std::filesystem::perms;
  // With umask 077, every file the program creates is readable and writable by the owner only.
  mode_t previous = umask(077);
  ASSERT_TRUE(loadStorage());
  saveStorage();
  restart();
  ASSERT_TRUE(loadStorage());
  saveStorage();
  for (const char* name : {"TALY.lbf", "TALY.lbf Bak", "dTallyfox.dat", "dTallyfox.dat Bak"})
    EXPECT_EQ(mode(name), perms::owner_read | perms::owner_write) << name;

  umask(022);
  // The settings file is made group-readable, and the database backup is removed so that the next
  // save creates it again under umask 022.
  std::filesystem::permissions(dataFile("dTallyfox.dat"), perms::owner_read | perms::owner_write | perms::group_read);
  std::filesystem::remove(dataFile("TALY.lbf Bak"));
  restart();
  ASSERT_TRUE(loadStorage());
  saveStorage();
  umask(previous);
  // The replaced settings file keeps its mode.
  EXPECT_EQ(mode("dTallyfox.dat"), perms::owner_read | perms::owner_write | perms::group_read);
  // A backup made under umask 022 is still no more readable than its original.
  EXPECT_EQ(mode("TALY.lbf Bak"), perms::owner_read | perms::owner_write);
  // The settings backup already existed with mode 0600 and keeps it, even though the file it now
  // copies is group-readable.
  EXPECT_EQ(mode("dTallyfox.dat Bak"), perms::owner_read | perms::owner_write);
}

TEST_F(RecoveryTest, StrayTemporariesOfAnInterruptedSaveAreRemoved) {
  // Each name is a store or backup name followed by ".tmp-" and two numbers joined by "-".
  // loadStorage removes them.
  for (const char* name : {"TALY.lbf.tmp-12-0", "TALY.lbf Bak.tmp-3-1", "dTallyfox.dat.tmp-9-9", "dTallyfox.dat Bak.tmp-1-2"})
    writeBytes(dataFile(name), {'t'});
  // These two names do not follow that pattern, so they are kept.
  for (const char* name : {"TALY.lbf.tmpx", "notes.tmp-1"}) writeBytes(dataFile(name), {'k'});
  ASSERT_TRUE(loadStorage());
  // A start with no settings file writes none, so only the database it made and the two kept files
  // remain.
  EXPECT_EQ(filesIn(data), (std::vector<std::string>{"TALY.lbf", "TALY.lbf.tmpx", "notes.tmp-1"}));
}

// A settings file that was not read whole and valid never replaces its backup.
TEST_F(RecoveryTest, SettingsBackupIsRefreshedOnlyFromAValidFile) {
  std::vector<uint8_t> goodBackup = settingsFile("DAVA1000", sampleBlock());
  // Only the valid file replaces the backup, which then holds that file as it was before the save.
  struct Case {
    const char* what;
    std::vector<uint8_t> main;
    bool replacesBackup;
  } cases[] = {
      {"foreign", settingsFile("MATH2000", sampleBlock()), false},
      {"short", std::vector<uint8_t>{'D', 'A', 'V', 'A', '1', '0', '0', '0', 1, 0}, false},
      {"valid", settingsFile("DAVA1000", SettingsBlock{}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    writeBytes(dataFile("dTallyfox.dat"), c.main);
    writeBytes(dataFile("dTallyfox.dat Bak"), goodBackup);
    ASSERT_TRUE(loadStorage());
    saveStorage();
    EXPECT_EQ(readBytes(dataFile("dTallyfox.dat Bak")), c.replacesBackup ? c.main : goodBackup);
  }
}
