// The settings file and the user database: first start, header cases,
// clamping, saving with backups, default users, and the recovery of damaged
// or locked databases. Every file lives in a temporary folder.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fixture.h"
#include "store/storage.h"
#include "store/folders.h"
#include "common/temp_folder.h"
#include "common/url_recorder.h"
#include "common/user_names.h"

namespace {

int32_t welcomeAnswer = 1;
int welcomeCalls = 0;
int32_t fakeWelcome() {
  welcomeCalls++;
  return welcomeAnswer;
}

// The 1008-byte settings file for a block, behind the given header.
std::vector<uint8_t> settingsFile(const std::string& header, const SettingsBlock& block) {
  std::vector<uint8_t> bytes(header.begin(), header.end());
  const uint8_t* b = reinterpret_cast<const uint8_t*>(&block);
  bytes.insert(bytes.end(), b, b + sizeof block);
  return bytes;
}

SettingsBlock sampleBlock() {
  SettingsBlock s{};
  s.confirmQuit = 1;
  s.alpha = 200;
  s.level = 2;
  s.mode = 1;
  s.autoEnd = 3;
  s.userRow = 4;
  s.placement[placementMinX] = 12;
  s.reserved92[907] = 0x5A;
  return s;
}

}  // namespace

class StorageTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    program = folder.path() + "program/";
    data = folder.path() + "data/";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(data);
    useFolders();
    welcomeAnswer = 1;
    welcomeCalls = 0;
    openedUrls.clear();
    platformSetUrlOpener(recordUrl);
  }

  void TearDown() override {
    closeTable();
    platformSetUrlOpener(nullptr);
    CoreTest::TearDown();
  }

  void useFolders() {
    textCopy(program.c_str(), state.programFolder);
    textCopy(data.c_str(), state.dataFolder);
    state.hooks.askWelcome = fakeWelcome;
  }

  // A fresh process: state back to its start, same folders.
  void restart() {
    closeTable();
    resetProgramState();
    useFolders();
  }

  static void closeTable() {
    std::lock_guard g(state.userTableLock);
    TableClose(state.userTable);
  }

  uint32_t cell(uint32_t row, uint32_t column) {
    std::lock_guard g(state.userTableLock);
    state.userTable.cellValue = 0xDEADBEEF;
    TableGetCell(state.userTable, row, column);
    return state.userTable.cellValue;
  }

  void setCell(uint32_t row, uint32_t column, uint32_t value) {
    std::lock_guard g(state.userTableLock);
    state.userTable.cellValue = value;
    TablePutCell(state.userTable, row, column);
  }

  bool allStatisticsZero(uint32_t row) {
    for (uint32_t c = userColumnFirstStatistic; c <= userColumnCount; c++)
      if (cell(row, c) != 0) return false;
    return true;
  }

  // A user database holding exactly these users, each statistic set to 7.
  void makeDatabase(const std::string& path, const std::vector<std::string>& names) {
    TableState& t = state.userTable;
    textCopy(path.c_str(), t.path);
    ASSERT_TRUE(createUserDatabase());
    for (const std::string& name : names) {
      int32_t row = TableAddRow(t);
      ASSERT_GE(row, 0);
      textCopy(name.c_str(), t.cellText);
      TablePutCell(t, row, userColumnName);
      for (uint32_t c = userColumnFirstStatistic; c <= userColumnCount; c++) setCell(row, c, 7);
    }
    TableClose(t);
  }

  std::string dataFile(const std::string& name) const { return data + name; }

  TempFolder folder;
  std::string program;
  std::string data;
};

// ---- First start --------------------------------------------------------------

TEST_F(StorageTest, FirstStartMakesFiveSortedUsersAndWelcomes) {
  struct Case {
    int32_t answer;
    bool readMeOpened;
  } cases[] = {{1, false}, {2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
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
    EXPECT_EQ(state.settings.autoEnd, 1u);
    EXPECT_EQ(state.settings.alpha, 75u);
    EXPECT_EQ(state.settings.placement[placementMinX], static_cast<int32_t>(placementUnsaved));
    EXPECT_EQ(userNames(), (std::vector<std::string>{"Bram", "Ned", "Nina", "Rosa", "Tobias"}));
    for (uint32_t r = 0; r < 5; r++) EXPECT_TRUE(allStatisticsZero(r)) << r;
    EXPECT_EQ(state.userTable.rowCapacity, 20u);
    EXPECT_EQ(state.settings.userRow, 0u);
    EXPECT_EQ(firstUser(), 0);
    closeTable();
    EXPECT_EQ(readBytes(dataFile("TALY.lbf")).size(), 16924u);
  }
}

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
    if (nextUser(r) == r) break;
  }
  EXPECT_EQ(rows, (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

// ---- Settings file --------------------------------------------------------------

TEST_F(StorageTest, SettingsHeaderCases) {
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
    std::vector<uint8_t> bytes = settingsFile(c.header, sampleBlock());
    if (c.header.size() < 8) bytes.resize(c.header.size());  // the file is only what is shown
    writeBytes(dataFile("dTallyfox.dat"), bytes);

    int fd = platformOpenFile(dataFile("dTallyfox.dat").c_str(), fileRead);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(readSettingsHeader(fd), c.result);
    platformCloseFile(fd);

    welcomeCalls = 0;
    ASSERT_TRUE(loadStorage());
    EXPECT_EQ(welcomeCalls, 0);  // a file was there, readable or not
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
  ASSERT_TRUE(loadStorage());
  EXPECT_EQ(state.settings.confirmQuit, 1u);
  EXPECT_EQ(state.settings.alpha, 200u);
  EXPECT_EQ(state.settings.autoEnd, 0u);  // zero, not the default
  EXPECT_EQ(state.settings.placement[placementMinX], 0);
  EXPECT_EQ(welcomeCalls, 0);
}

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
  std::string deep = "/" + std::string(590, 'x') + "/";
  textCopy(deep.c_str(), state.dataFolder);
  state.programFolder[0] = 0;
  char path[600];
  locateSettingsFile("dTallyfox.dat", path);
  EXPECT_EQ(std::string(path), "dTallyfox.dat");  // bare name in the current folder
  textCopy(deep.c_str(), state.programFolder);
  locateSettingsFile("dTallyfox.dat", path);
  EXPECT_EQ(path[0], 0);  // never a cut path
}

// ---- Saving ----------------------------------------------------------------------

TEST_F(StorageTest, SaveWritesBothStoresAndTheirBackups) {
  ASSERT_TRUE(loadStorage());
  settingSet(state.settings.alpha, 123);
  setCell(2, statisticsColumn(3, 4), 65537 * 3);
  saveStorage();
  EXPECT_FALSE(tableIsOpen(state.userTable));
  SettingsBlock first = state.settings;
  EXPECT_EQ(readBytes(dataFile("dTallyfox.dat")), settingsFile("DAVA1000", first));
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
  EXPECT_EQ(readBytes(dataFile("dTallyfox.dat Bak")), settingsFile("DAVA1000", first));
  EXPECT_EQ(readBytes(dataFile("dTallyfox.dat")), settingsFile("DAVA1000", state.settings));
  EXPECT_EQ(readBytes(dataFile("TALY.lbf Bak")), readBytes(dataFile("TALY.lbf")));
  // No temporary files are left behind.
  size_t files = std::distance(std::filesystem::directory_iterator(data), std::filesystem::directory_iterator());
  EXPECT_EQ(files, 4u);
}

TEST_F(StorageTest, SaveReadsSettingsWhileTheWorkerWritesThem) {
  ASSERT_TRUE(loadStorage());
  std::atomic<bool> stop{false};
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
  EXPECT_LT(wordIn(saved, 8 + 24), 5u);
}

// ---- Users ----------------------------------------------------------------------

TEST_F(StorageTest, MissingDefaultUsersAreAddedAndTheOthersReset) {
  struct Case {
    const char* what;
    std::vector<std::string> before;
    std::vector<std::string> after;
  } cases[] = {
      {"four of five", {"Rosa", "Bram", "Ned", "Nina"}, {"Bram", "Ned", "Nina", "Rosa", "Tobias"}},
      {"Nedra counts as Ned", {"Nedra", "Bram", "Nina", "Rosa"}, {"Bram", "Nedra", "Nina", "Rosa", "Tobias"}},
      {"others stay", {"Zed", "Amy"}, {"Amy", "Bram", "Ned", "Nina", "Rosa", "Tobias", "Zed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    std::filesystem::remove(dataFile("TALY.lbf"));
    makeDatabase(dataFile("TALY.lbf"), c.before);
    ASSERT_TRUE(loadStorage());
    EXPECT_EQ(userNames(), c.after);
    for (uint32_t r = 0; r < c.after.size(); r++) {
      bool isDefaultOrMatch = c.after[r] != "Zed" && c.after[r] != "Amy";
      EXPECT_EQ(allStatisticsZero(r), isDefaultOrMatch) << c.after[r];
    }
  }
}

TEST_F(StorageTest, FiveUsersAreLeftAlone) {
  makeDatabase(dataFile("TALY.lbf"), {"Ann", "Bob", "Cy", "Di", "Ed"});
  ASSERT_TRUE(loadStorage());
  EXPECT_EQ(userNames(), (std::vector<std::string>{"Ann", "Bob", "Cy", "Di", "Ed"}));
  EXPECT_EQ(cell(4, userColumnCount), 7u);
}

TEST_F(StorageTest, AddingAndDeletingUsersKeepsThemPackedAndSorted) {
  ASSERT_TRUE(loadStorage());
  setCell(1, statisticsColumn(2, 3), 99);
  addUser("Ned");  // an existing user: statistics reset, no new row
  EXPECT_EQ(state.userTable.usedRows, 5u);
  EXPECT_EQ(cell(1, statisticsColumn(2, 3)), 0u);

  const std::string e = "\xC3\xA9";
  std::string longName;
  for (int i = 0; i < 35; i++) longName += e;  // 70 bytes
  addUser(longName.c_str());
  addUser("Abe");
  sortUsers();
  std::vector<std::string> names = userNames();
  std::string cut = longName.substr(0, 62);  // cut before the character that would split
  EXPECT_EQ(names, (std::vector<std::string>{"Abe", "Bram", cut, "Ned", "Nina", "Rosa", "Tobias"}));

  deleteUser(1);  // Bram
  EXPECT_EQ(userNames(), (std::vector<std::string>{"Abe", cut, "Ned", "Nina", "Rosa", "Tobias"}));
  std::lock_guard g(state.userTableLock);
  EXPECT_EQ(TableFirstRow(state.userTable, tableStatusFree, 0), 6);
}

// ---- Damaged and locked databases --------------------------------------------------

TEST_F(StorageTest, RefusedDatabaseIsKeptAndReplacedByItsBackup) {
  makeDatabase(dataFile("TALY.lbf Bak"), {"Ann", "Bob", "Cy", "Di", "Ed"});
  std::vector<uint8_t> garbage(5000, 'G');
  writeBytes(dataFile("TALY.lbf"), garbage);
  ASSERT_TRUE(loadStorage());
  EXPECT_EQ(userNames(), (std::vector<std::string>{"Ann", "Bob", "Cy", "Di", "Ed"}));
  EXPECT_EQ(cell(0, userColumnCount), 7u);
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
  closeTable();
  writeBytes(dataFile("TALY.lbf"), std::vector<uint8_t>(100, 'z'));  // spoiled behind the program's back
  saveStorage();
  EXPECT_EQ(readBytes(dataFile("TALY.lbf Bak")), goodBackup);
}

TEST_F(StorageTest, DatabaseLockedByAnotherWriterIsLeftAlone) {
  ASSERT_TRUE(loadStorage());
  saveStorage();
  restart();
  std::vector<uint8_t> before = readBytes(dataFile("TALY.lbf"));
  TableState holder;
  textCopy(dataFile("TALY.lbf").c_str(), holder.path);
  holder.writable = 1;
  ASSERT_NE(TableOpen(holder), nullptr);

  EXPECT_FALSE(loadStorage());
  EXPECT_FALSE(tableIsOpen(state.userTable));
  EXPECT_FALSE(fileExists(dataFile("TALY.lbf Damaged")));
  TableClose(holder);
  EXPECT_EQ(readBytes(dataFile("TALY.lbf")), before);
  EXPECT_TRUE(loadStorage());
}

TEST_F(StorageTest, DatabaseThatCannotBeCreatedEndsStartUp) {
  data = folder.path() + "missing/folder/";
  useFolders();
  EXPECT_FALSE(loadStorage());
  EXPECT_FALSE(tableIsOpen(state.userTable));
}

TEST_F(StorageTest, DatabaseThatCannotBeOpenedIsLeftAlone) {
  // Not a file at all: neither moved aside nor replaced.
  std::filesystem::create_directories(dataFile("TALY.lbf"));
  writeBytes(dataFile("TALY.lbf/keep"), {'k'});
  EXPECT_FALSE(loadStorage());
  EXPECT_TRUE(std::filesystem::is_directory(dataFile("TALY.lbf")));
  EXPECT_FALSE(fileExists(dataFile("TALY.lbf Damaged")));
  EXPECT_EQ(readBytes(dataFile("TALY.lbf/keep")), (std::vector<uint8_t>{'k'}));
}
