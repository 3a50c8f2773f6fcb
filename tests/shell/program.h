// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the shell tests that run the whole program in this process:
// a temporary program folder (no "DefSet.txt", so the data lives there too),
// temporary data home and runtime folder, and the desktop's URL handler
// caught. Each test starts from a fresh state record.
#pragma once
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <string>

#include "shell/app/application.h"
#include "shell/app/commands.h"
#include "shell/app/drill_screen.h"
#include "shell/app/main_window.h"
#include "shell/dialogs/control_ids.h"
#include "helpers.h"
#include "store/folders.h"
#include "state/state.h"

// Receives what the program asks the desktop to open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

// The session worker's waits since the last start: each one follows a
// whole pass, its repaint request included.
int workerPasses();

// Processes events until done() holds or the deadline passes.
inline bool waitUntil(const std::function<bool()>& done, int deadlineMs = 15000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > deadlineMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QTest::qSleep(2);
  }
  return true;
}

// How start() answers the first-run welcome: by one of its buttons, or it
// expects none.
enum WelcomeAnswer : int {
  noWelcome = 0,
  welcomeStart = messageFirstButton,
  welcomeReadMe = messageSecondButton,
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // startUp with the first-run welcome answered by button `welcomeAnswer`
  // (noWelcome: none expected; one that shows anyway fails the test).
  bool start(WelcomeAnswer welcomeAnswer);
  // The exit command without confirmation, then shutDown.
  void exitProgram();
  // Ends the program whatever state it is in (used by TearDown).
  void forceEnd();

  std::string programFile(const char* name) const { return programDir_.path().toStdString() + "/" + name; }
  qint64 fileSize(const char* name) const;
  MainWindow* window() const { return shell.mainWindow; }
  DrillScreen* screen() const { return shell.mainWindow->drillScreen(); }
  std::string text(const char* field);

  QTemporaryDir programDir_, homeDir_, runtimeDir_;
  UrlCatcher urls_;
  bool running_ = false;
};
