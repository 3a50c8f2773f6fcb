// SPDX-License-Identifier: GPL-3.0-or-later
// The debug checks of the state record: a lock knows its holder, the
// record's two locks are never nested, and procedures of one thread refuse
// to run on the other. Without assertions (NDEBUG) there is nothing to check.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "drill/entry.h"
#include "drill/session.h"
#include "fixture.h"
#include "state/state.h"

namespace {

#ifdef NDEBUG
#define SKIP_WITHOUT_ASSERTIONS() GTEST_SKIP() << "assertions are off in this build"
#else
#define SKIP_WITHOUT_ASSERTIONS() (void)0
#endif

class CheckedInvariants : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
};

bool heldOnAnotherThread(const CheckedLock<std::recursive_mutex>& lock) {
  bool held = true;
  std::thread([&] { held = lockHeld(lock); }).join();
  return held;
}

TEST_F(CheckedInvariants, ALockKnowsItsHolderThroughRecursiveHolds) {
  SKIP_WITHOUT_ASSERTIONS();
  EXPECT_FALSE(lockHeld(state.userTableLock));
  {
    std::lock_guard outer(state.userTableLock);
    EXPECT_TRUE(lockHeld(state.userTableLock));
    EXPECT_FALSE(heldOnAnotherThread(state.userTableLock));
    {
      std::lock_guard inner(state.userTableLock);
      EXPECT_TRUE(lockHeld(state.userTableLock));
    }
    EXPECT_TRUE(lockHeld(state.userTableLock)) << "the outer hold remains";
  }
  EXPECT_FALSE(lockHeld(state.userTableLock));
  // One lock after the other is not nesting.
  {
    std::lock_guard g(state.drillTextLock);
    EXPECT_TRUE(lockHeld(state.drillTextLock));
  }
  std::lock_guard g(state.userTableLock);
  EXPECT_TRUE(lockHeld(state.userTableLock));
}

TEST_F(CheckedInvariants, TheRecordsLocksAreNeverNested) {
  SKIP_WITHOUT_ASSERTIONS();
  EXPECT_DEATH(
      {
        std::lock_guard table(state.userTableLock);
        std::lock_guard texts(state.drillTextLock);
      },
      "never nested");
  EXPECT_DEATH(
      {
        std::lock_guard texts(state.drillTextLock);
        std::lock_guard table(state.userTableLock);
      },
      "never nested");
  // A drill text set while the table is held: the mistake the rule is for.
  EXPECT_DEATH(
      {
        std::lock_guard table(state.userTableLock);
        drillTextSet(state.userName, "Ned");
      },
      "never nested");
}

TEST_F(CheckedInvariants, ThreadChecksFollowTheRecordedGuiThread) {
  EXPECT_TRUE(onGuiThread());
  EXPECT_TRUE(offGuiThread()) << "with no GUI thread recorded one thread may play both sides";
  markGuiThread();
  EXPECT_TRUE(onGuiThread());
  EXPECT_FALSE(offGuiThread());
  bool workerOn = true, workerOff = false;
  std::thread([&] {
    workerOn = onGuiThread();
    workerOff = offGuiThread();
  }).join();
  EXPECT_FALSE(workerOn);
  EXPECT_TRUE(workerOff);
  resetProgramState();
  EXPECT_TRUE(offGuiThread());
}

TEST_F(CheckedInvariants, ProceduresRefuseTheWrongThread) {
  SKIP_WITHOUT_ASSERTIONS();
  markGuiThread();
  EXPECT_DEATH(sessionWorkerPass(), "offGuiThread");
  EXPECT_DEATH(std::thread([] { handleDrillKey(keyEnter); }).join(), "onGuiThread");
}

TEST_F(CheckedInvariants, WordsOutsideTheirTablesAreRefused) {
  for (uint32_t word : {1u, 4u, 665u, 667u}) EXPECT_FALSE(isDrillState(word)) << word;
  for (uint32_t word : {4u, 6u, 8u, 11u, 998u}) EXPECT_FALSE(isMailboxValue(word)) << word;
  SKIP_WITHOUT_ASSERTIONS();
  EXPECT_DEATH(setDrillState(static_cast<DrillState>(1)), "isDrillState");
  state.verdict.store(4);
  EXPECT_DEATH(sessionWorkerPass(), "isMailboxValue");
}

}  // namespace
