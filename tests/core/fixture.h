// Shared fixture of the core tests: each test starts from a fresh
// process-wide state record and the real clock and random source.
#pragma once
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "state/state.h"

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetProgramState();
    platformSetTickSource(nullptr);
    platformForceRandomFailure(false);
  }
  void TearDown() override {
    platformSetTickSource(nullptr);
    platformForceRandomFailure(false);
  }
};
