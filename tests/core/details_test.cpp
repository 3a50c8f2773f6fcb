// SPDX-License-Identifier: GPL-3.0-or-later
// The User Details operations where the database can't give what they ask:
// no free row for a new user, and a list that reports no selection. (The
// everyday paths are driven through the dialog's controls in the shell
// tests.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "store/storage.h"
#include "logic/details.h"
#include "state/state.h"
#include "common/user_names.h"
#include "common/temp_folder.h"

namespace {

class DetailsCoreTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    textCopy(folder.path().c_str(), state.programFolder);
    textCopy(folder.path().c_str(), state.dataFolder);
    ASSERT_TRUE(loadStorage());  // five users: Bram, Ned, Nina, Rosa, Tobias
  }
  void TearDown() override {
    {
      std::lock_guard g(state.userTableLock);
      TableClose(state.userTable);
    }
    CoreTest::TearDown();
  }
  static std::vector<std::string> names() { return userNames(); }
  // From now on the table refuses to take a row.
  static void refuseNewRows() { state.userTable.writable = 0; }

  TempFolder folder;
  const std::vector<std::string> users{"Bram", "Ned", "Nina", "Rosa", "Tobias"};
};

TEST_F(DetailsCoreTest, AddingWithNoFreeRowShowsTheCurrentUserAndChangesNothing) {
  settingSet(state.settings.userRow, 2);
  refuseNewRows();
  state.detailsTarget.store(detailsAddFirst);
  DetailsView view;
  detailsOpen(view);
  EXPECT_EQ(state.detailsTarget.load(), 2);
  EXPECT_EQ(view.selected, 2);
  EXPECT_EQ(view.nameField, "Nina");
  EXPECT_EQ(view.levelGrade, "Level 0, D Grade");
  EXPECT_EQ(names(), users);
}

TEST_F(DetailsCoreTest, NewUserWithNoFreeRowKeepsTheShownUserAndItsSavedEdits) {
  state.detailsTarget.store(1);
  DetailsView view;
  detailsOpen(view);
  refuseNewRows();
  view.nameField = "Neddy";
  detailsNewUser(view);
  EXPECT_EQ(state.detailsTarget.load(), 1);
  EXPECT_EQ(view.selected, 1);
  EXPECT_EQ(view.listItems, (std::vector<std::string>{"Bram", "Neddy", "Nina", "Rosa", "Tobias"}));
  EXPECT_EQ(names(), (std::vector<std::string>{"Bram", "Neddy", "Nina", "Rosa", "Tobias"}));
}

TEST_F(DetailsCoreTest, ChoosingNothingShowsNoUserAndWritesNothing) {
  state.detailsTarget.store(3);
  DetailsView view;
  detailsOpen(view);
  view.nameField = "Rosalind";
  detailsChoose(view, -1);
  EXPECT_EQ(state.detailsTarget.load(), detailsNone);
  EXPECT_EQ(view.selected, -1);
  EXPECT_EQ(names()[3], "Rosalind") << "the user being left is saved";
  EXPECT_FALSE(detailsUserShown());
  view.nameField = "ghost";
  view.notes = "ghost notes";
  detailsNext(view);
  detailsPrevious(view);
  detailsDelete(view);
  detailsClose(view, true);
  EXPECT_EQ(names(), (std::vector<std::string>{"Bram", "Ned", "Nina", "Rosalind", "Tobias"}));
  EXPECT_EQ(state.detailsTarget.load(), detailsNone);
  EXPECT_EQ(state.verdict.load(), uint32_t(verdictNone));

  detailsChoose(view, 7);  // beyond the users: also no user
  EXPECT_EQ(state.detailsTarget.load(), detailsNone);
  detailsChoose(view, 0);
  EXPECT_EQ(view.nameField, "Bram");
}
}  // namespace
