// SPDX-License-Identifier: GPL-3.0-or-later
// Locating the program and data folders, with the program folder, the data
// home and the removable-drive answer pointed at temporary places.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixture.h"
#include "store/folders.h"
#include "common/temp_folder.h"
#include "common/url_recorder.h"

class FoldersTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    program = folder.path() + "program/";
    home = folder.path() + "home/share/";
    std::filesystem::create_directories(program);
    openedUrls.clear();
    platformSetUrlOpener(recordUrl);
  }
  void TearDown() override {
    clearFolderOverrides();
    platformSetUrlOpener(nullptr);
    CoreTest::TearDown();
  }

  TempFolder folder;
  std::string program;
  std::string home;
};

TEST_F(FoldersTest, MarkerMovesTheDataUnlessTheDriveIsRemovable) {
  struct Case {
    bool marker;
    int removable;
    bool perUser;
  } cases[] = {
      {false, 0, false},
      {true, 0, true},
      {true, 1, false},
      {false, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.marker) + " " + std::to_string(c.removable));
    std::filesystem::remove_all(folder.path() + "home");
    std::filesystem::remove(program + "DefSet.txt");
    if (c.marker) writeBytes(program + "DefSet.txt", {});
    setFolderOverrides(program.c_str(), home.c_str(), c.removable);
    locateFolders();
    EXPECT_EQ(std::string(state.programFolder), program);
    std::string expected = c.perUser ? home + "Corvanix/Tallyfox/" : program;
    EXPECT_EQ(std::string(state.dataFolder), expected);
    // The per-user folders exist after start-up, the missing data home too.
    EXPECT_EQ(std::filesystem::is_directory(home + "Corvanix/Tallyfox"), c.perUser);
  }
}

TEST_F(FoldersTest, WithoutADataHomeTheDataStaysWithTheProgram) {
  writeBytes(program + "DefSet.txt", {});
  setFolderOverrides(program.c_str(), "", 0);
  locateFolders();
  EXPECT_EQ(std::string(state.dataFolder), program);
}

TEST_F(FoldersTest, ProgramFolderIsTheRunningProgramsFolder) {
  // The build tree puts the marker beside its programs: the data home is a
  // scratch one, so the test never creates folders in the real one.
  setFolderOverrides(nullptr, home.c_str(), 0);
  locateFolders();
  std::string expected = std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
  EXPECT_EQ(std::string(state.programFolder), expected);
  const bool marker = fileExists(expected + "DefSet.txt");
  EXPECT_EQ(std::string(state.dataFolder), marker ? home + "Corvanix/Tallyfox/" : expected);
}

TEST_F(FoldersTest, ReadMeIsOpenedByItsAbsolutePath) {
  setFolderOverrides(program.c_str(), home.c_str(), 0);
  locateFolders();
  openReadMe();
  ASSERT_EQ(openedUrls.size(), 1u);
  EXPECT_EQ(openedUrls[0], program + "ReadMe.htm");
  EXPECT_EQ(openedUrls[0][0], '/');
}
