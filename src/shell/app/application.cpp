// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the message loop and shutdown (see application.h).
//
// Order of start-up: folders; stores (the first-run welcome may show, with
// no owner); the main window (transparency and on-top applied); the 10 MB
// session log; resetDrill ("Ready?"); the saved placement, which shows the
// window (or, when none is saved, the centred window and its placement
// recorded at once); the mailbox; the worker.
//
// A start-up that cannot go on (the user database locked, unreadable, not
// restorable, not creatable) ends with one line on standard error naming the
// file and the reason, the same text in the message dialog, and exit status
// 1. A store restored or set aside is reported once in the message dialog.
//
// Shutdown: the exit command sets drillState to drillExiting; the worker leaves its
// loop, posts the exit command again (now destroying the window), closes the
// user database and posts cmdDestroyWindow; the loop ends. Only then is the
// worker thread joined, and after it saveStorage runs, so the two never
// touch the user database at the same time.
#include "shell/app/application.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QSessionManager>

#include <cstdio>
#include <string>

#include "shell/app/commands.h"
#include "shell/app/drill_accessible.h"
#include "shell/dialogs/message_dialog.h"
#include "shell/app/main_window.h"
#include "shell/app/translations.h"
#include "drill/mailbox.h"
#include "drill/session.h"
#include "shell/platform/termination.h"
#include "shell/platform/url_opener.h"
#include "store/storage.h"
#include "store/folders.h"
#include "state/state.h"

// A store was restored or set aside at this start: the tutor is told once,
// before the main window shows (no owner, like the first-run welcome).
static void tellTutorWhatWasRepaired() {
  const char* notice = storageNotice();
  if (notice[0] == 0) return;
  if (askMessage(nullptr, notice, QT_TRANSLATE_NOOP("Message", "OK"), QT_TRANSLATE_NOOP("Message", "Open Data Folder"), true) == 2) platformOpenUrl(state.dataFolder);
}

void reportStartFailure() {
  const char* reason = storageFailure();
  std::string line = std::string("Tallyfox cannot start: ") + (reason[0] != 0 ? reason : "the stores could not be opened");
  std::fprintf(stderr, "%s\n", line.c_str());
  // No dialog without a display, or when the system is ending the session.
  if (QGuiApplication::platformName().isEmpty() || shell.terminationPending) return;
  if (askMessage(nullptr, line.c_str(), QT_TRANSLATE_NOOP("Message", "Close"), QT_TRANSLATE_NOOP("Message", "Open Data Folder"), true) == 2) platformOpenUrl(state.dataFolder);
}

bool startUp() {
  markGuiThread();
  installUrlOpener();
  installCoreHooks();
  beginShellRun();

  locateFolders();
  if (!loadStorage()) return false;
  tellTutorWhatWasRepaired();

  shell.mainWindow = new MainWindow();
  {
    std::lock_guard g(state.drillTextLock);
    state.sessionLog.reset(new char[sessionLogCapacity]);
    state.sessionLog[0] = 0;
    state.sessionLogLength = 0;
  }
  resetDrill();
  shell.mainWindow->restorePlacement();
  initMailbox();
  startSessionWorker();
  shell.workerRunning = true;

  installTerminationHandler(&endSessionBySignal);
  if (shell.terminationPending) {
    shell.terminationPending = false;
    endSessionBySignal();
  }
  if (!shell.sessionHandlerInstalled) {
    shell.sessionHandlerInstalled = true;
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                     [](QSessionManager&) { commitDataRequested(); });
  }
  return true;
}

void runMessageLoop() {
  if (shell.windowDestroyed) return;
  QEventLoop loop;
  shell.mainLoop = &loop;
  loop.exec();
  shell.mainLoop = nullptr;
}

void shutDown() {
  if (shell.workerRunning) {
    joinSessionWorker();
    shell.workerRunning = false;
  }
  saveStorage();
  {
    std::lock_guard g(state.drillTextLock);
    state.sessionLog.reset();
    state.sessionLogLength = 0;
  }
  delete shell.mainWindow;
  shell.mainWindow = nullptr;
}

void endSessionBySignal() {
  // Dismiss the dialogs on screen: their callers read an answer of 0, which
  // none of them acts on.
  for (int guard = 0; guard < 16; ++guard) {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) break;
    dialog->done(0);
  }
  if (shell.windowDestroyed) return;
  if (shell.mainWindow == nullptr) {
    shell.terminationPending = true;
    return;
  }
  if (state.drillState.load() != drillExiting) beginExit();
}

void commitDataRequested() {
  // The session may go on after all: keep storing answers (unless the
  // program is ending anyway and the worker has closed the database). The
  // table lock is held across the save and the reopen, so an answer the
  // worker records meanwhile waits for the reopened table.
  std::lock_guard g(state.userTableLock);
  if (state.drillState.load() == drillExiting || !tableIsOpen(state.userTable)) {
    saveStorage();
    return;
  }
  saveStorageAndReopen();
}

int runApplication(int argc, char** argv) {
  // A second instance ends here, before any window exists.
  if (!platformTakeInstanceLock()) return 0;
  installDrillAccessibility();  // before the accessibility bridge first asks for the application
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setApplicationName(QStringLiteral("Tallyfox"));
  QApplication::setDesktopFileName(QStringLiteral("org.corvanix.Tallyfox"));  // the desktop entry's name
  installTerminationHandler(&endSessionBySignal);
  installUserLanguage();
  if (!startUp()) {
    reportStartFailure();
    return 1;
  }
  runMessageLoop();
  shutDown();
  return 0;
}
