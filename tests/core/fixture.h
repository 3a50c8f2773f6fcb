// SPDX-License-Identifier: GPL-3.0-or-later
// Shared fixture of the core tests: each test starts from a fresh
// process-wide state record and the real clock and random source.
#pragma once
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "state/state.h"
#include "store/history.h"

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    historyResetForTests();
    resetProgramState();
    platformSetTickSource(nullptr);
    platformForceRandomFailure(false);
  }
  void TearDown() override {
    historyResetForTests();
    platformSetTickSource(nullptr);
    platformForceRandomFailure(false);
  }
};
