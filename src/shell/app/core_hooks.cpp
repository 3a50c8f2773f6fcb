// SPDX-License-Identifier: GPL-3.0-or-later
// The hooks through which the core reaches the shell (state.hooks).
//
// Any-thread hooks never touch a widget themselves: they queue a call to the
// GUI thread on the application object, which lives for the whole run. The
// Results dialog is opened on the GUI thread at the worker's request; the
// worker waits on a semaphore until it closes (a blocking queued call would
// be invisible to ThreadSanitizer and deadlocks when called from the GUI
// thread itself).
#include <QApplication>
#include <QClipboard>
#include <QWindow>
#include <QEventLoop>
#include <QTimer>

#include <cassert>
#include <string>

#include "shell/app/application.h"
#include "shell/app/commands.h"
#include "shell/app/drill_accessible.h"
#include "shell/app/drill_screen.h"
#include "shell/app/translations.h"
#include "shell/app/main_window.h"
#include "shell/dialogs/details_dialog.h"
#include "shell/dialogs/dialog_template.h"
#include "shell/dialogs/message_dialog.h"
#include "state/state.h"

static void queueOnGuiThread(std::function<void()> call) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

// Any thread: only the cells whose text differs from what the screen shows
// are repainted; a pass that changes nothing on screen does not wake the
// GUI thread at all.
static void hookRequestRepaint() {
  const uint32_t cells = DrillScreen::takeChangedCells();
  if (cells == 0) return;
  queueOnGuiThread([cells] {
    if (!shell.mainWindow || shell.windowDestroyed) return;
    shell.mainWindow->drillScreen()->updateCells(cells);
    announceDrillChanges(shell.mainWindow->drillScreen());
  });
}

// Commands carry the run they were posted in (shell.currentRun): one that is
// still queued when its run has ended (the worker's last cmdDestroyWindow) is
// dropped rather than acted on by a later run in the same process (tests run
// many).

static void hookPostCommand(uint32_t id) {
  const uint32_t run = shell.currentRun.load();
  queueOnGuiThread([id, run] {
    if (run == shell.currentRun.load()) handleCommand(id);
  });
}

static void hookOpenContextMenu() { showContextMenu(); }

// GUI thread: opens the Results dialog modeless; the main window stays
// usable. The dialog has no parent widget (a disabled main window, waiting
// for the mailbox, would disable it too) but belongs to the main window as
// its transient window, kept above it, on top with it when it is on top.
// Its closing lets the waiting worker go on.
static void openResultsDialog() {
  TemplateDialog* dialog = nullptr;
  if (!exitUnderWay() && !shell.windowDestroyed) dialog = createDetailsDialog(nullptr);
  if (dialog == nullptr) {
    shell.resultsClosed.release();
    return;
  }
  if (MainWindow* owner = shell.mainWindow) {
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, bool(owner->windowFlags() & Qt::WindowStaysOnTopHint));
    dialog->winId();  // the native window, to be made transient before it shows
    dialog->windowHandle()->setTransientParent(owner->windowHandle());
  }
  shell.resultsDialog = dialog;
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
    if (shell.resultsDialog == dialog) shell.resultsDialog = nullptr;
    dialog->deleteLater();
    shell.resultsClosed.release();
  });
  dialog->setWindowModality(Qt::NonModal);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

// Worker thread: returns once the dialog has closed.
static void hookRunResultsDialog() {
  assert(offGuiThread());  // on the GUI thread the wait below would never end
  if (exitUnderWay()) return;
  queueOnGuiThread(&openResultsDialog);
  shell.resultsClosed.acquire();
}

// GUI thread: the read-me could not be opened; the message dialog says so
// and names the file, over the dialog that asked (or the main window, or
// alone before it exists). The second button copies the path.
static void hookReportReadMeNotOpened(const char* path) {
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr && !shell.windowDestroyed) owner = shell.mainWindow;
  const std::string message =
      QCoreApplication::translate("Message", "Tallyfox could not open its ReadMe:").toStdString() + "\n" + path;
  if (askMessage(owner, message.c_str(), QT_TRANSLATE_NOOP("Message", "OK"), QT_TRANSLATE_NOOP("Message", "Copy Path"),
                 true) == 2)
    QGuiApplication::clipboard()->setText(QString::fromUtf8(path));
}

static int32_t hookAskWelcome() {
  return askMessage(nullptr, QT_TRANSLATE_NOOP("Message", "Thanks for trying Tallyfox. We hope you like it."),
                    QT_TRANSLATE_NOOP("Message", "Start"), QT_TRANSLATE_NOOP("Message", "Open ReadMe"), false);
}

// GUI thread: waits for the mailbox in a local loop with the main window's
// input off, so a Results dialog on screen can still be answered.
static void hookWaitForMailbox() {
  assert(onGuiThread());
  if (state.mailboxFreeEvent.isSet()) return;
  QWidget* window = shell.mainWindow;
  const bool wasEnabled = window != nullptr && window->isEnabled();
  if (wasEnabled) window->setEnabled(false);
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&loop] {
    if (state.mailboxFreeEvent.isSet() || shell.windowDestroyed) loop.quit();
  });
  poll.start();
  loop.exec();
  if (wasEnabled && shell.mainWindow == window) window->setEnabled(true);
}

void installCoreHooks() {
  shell.currentRun.fetch_add(1);
  state.hooks.requestRepaint = &hookRequestRepaint;
  state.hooks.postCommand = &hookPostCommand;
  state.hooks.openContextMenu = &hookOpenContextMenu;
  state.hooks.runResultsDialog = &hookRunResultsDialog;
  state.hooks.askWelcome = &hookAskWelcome;
  state.hooks.waitForMailbox = &hookWaitForMailbox;
  state.hooks.reportReadMeNotOpened = &hookReportReadMeNotOpened;
  state.hooks.translate = &translateCoreText;
  installDrillAccessibility();
  forgetDrillAnnouncements();
}
