// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the whole-program shell tests (see program.h).
#include "program.h"

#include <QFileInfo>
#include <atomic>
#include <cstring>
#include <QPushButton>

#include "drill/session.h"
#include "store/storage.h"

// The worker's waits, counted: its first wait means that its start (which
// readies the drill state) is behind it, so input from now on sticks.
static std::atomic<int> workerWaits{0};
// The workerWait function in place before the first start, which the counting wrapper calls on.
static bool (*realWorkerWait)(uint32_t) = nullptr;
static bool countingWorkerWait(uint32_t milliseconds) {
  workerWaits.fetch_add(1);
  return realWorkerWait(milliseconds);
}

int workerPasses() { return workerWaits.load(); }

void ProgramTest::SetUp() {
  ASSERT_TRUE(programDir_.isValid() && homeDir_.isValid() && runtimeDir_.isValid());
  resetProgramState();
  // The XDG folders point into the test's own temporary folders for the length of the test.
  setenv("XDG_DATA_HOME", homeDir_.path().toUtf8().constData(), 1);
  setenv("XDG_RUNTIME_DIR", runtimeDir_.path().toUtf8().constData(), 1);
  const std::string program = programDir_.path().toStdString() + "/";
  const std::string home = homeDir_.path().toStdString() + "/";
  setFolderOverrides(program.c_str(), home.c_str(), 0);
  // Opened file, https and mailto links go to urls_'s open slot, so help and links are recorded
  // rather than handed to the desktop.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls_, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls_, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &urls_, "open");
}

void ProgramTest::TearDown() {
  forceEnd();
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
  clearFolderOverrides();
  resetProgramState();
}

bool ProgramTest::start(WelcomeAnswer welcomeAnswer) {
  bool welcomeSeen = false;
  Answerer welcome(
      activeModal,
      [&](QWidget* dialog) {
        welcomeSeen = true;
        // Clicks the Read Me button only when asked for it and the Start button for any other
        // answer; with noWelcome no dialog is expected, and the check below fails if one appears.
        QPushButton* b = dialog->findChild<QPushButton*>(QString::number(welcomeAnswer == welcomeReadMe ? welcomeReadMe : welcomeStart));
        QTest::mouseClick(b, Qt::LeftButton);
      },
      10000);
  // The swap happens only once; a second start would otherwise save the counting wrapper as the
  // real one, and the wrapper would call itself without end.
  if (workerWait != &countingWorkerWait) {
    realWorkerWait = workerWait;
    workerWait = &countingWorkerWait;
  }
  // Reset before startUp so that the wait below sees a wait of this start's worker, not an earlier
  // one.
  workerWaits.store(0);
  bool started = startUp();
  if (started) {
    EXPECT_TRUE(waitUntil([] { return workerWaits.load() > 0; })) << "the worker did not start";
  }
  if (welcomeAnswer == noWelcome) {
    EXPECT_FALSE(welcomeSeen) << "a welcome was shown on a later start";
  } else {
    EXPECT_TRUE(welcomeSeen);
  }
  // running_ lets forceEnd skip shutting down a program that never started.
  running_ = started;
  return started;
}

void ProgramTest::exitProgram() {
  handleCommand(cmdExit);
  EXPECT_TRUE(waitUntil([] { return shell.windowDestroyed; })) << "the program did not end";
  forceEnd();
}

void ProgramTest::forceEnd() {
  if (!running_) return;
  // If the window still exists, the session is ended by signal and its destruction awaited for up
  // to 30 seconds before shutDown.
  if (!shell.windowDestroyed) {
    endSessionBySignal();
    EXPECT_TRUE(waitUntil([] { return shell.windowDestroyed; }, 30000));
  }
  shutDown();
  running_ = false;
}

qint64 ProgramTest::fileSize(const char* name) const {
  QFileInfo info(QString::fromStdString(programFile(name)));
  // Returns -1 for a missing file, so it is told apart from an empty one.
  return info.exists() ? info.size() : -1;
}

std::string ProgramTest::text(const char* field) {
  // The text is copied out while drillTextLock is held; an unknown field name gives an empty
  // string.
  std::lock_guard g(state.drillTextLock);
  if (!std::strcmp(field, "problem")) return state.problemText;
  if (!std::strcmp(field, "answer")) return state.answerText;
  if (!std::strcmp(field, "feedback")) return state.feedbackText;
  if (!std::strcmp(field, "user")) return state.userName;
  if (!std::strcmp(field, "mode")) return state.modeCaption;
  if (!std::strcmp(field, "session")) return state.sessionScoreText;
  return {};
}
