// SPDX-License-Identifier: GPL-3.0-or-later
// Entry of the shell tests: the offscreen platform unless the caller chose
// another, one QApplication for the whole run, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>
#include <cstdlib>

int main(int argc, char** argv) {
  // CTest's discovery runs this binary without the test environment.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt converts large images in its thread pool; one pooled thread keeps
  // ThreadSanitizer's reports about Qt's own (uninstrumented) hand-overs to
  // the main thread, which tests/tsan.supp names.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  return RUN_ALL_TESTS();
}
