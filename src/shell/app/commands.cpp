// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu and the command handler (see commands.h).
#include "shell/app/commands.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMenu>

#include <cassert>
#include <string>

#include "shell/app/main_window.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/details_dialog.h"
#include "shell/dialogs/dialog_template.h"
#include "shell/dialogs/message_dialog.h"
#include "shell/dialogs/options_dialog.h"
#include "shell/dialogs/progress_window.h"
#include "drill/mailbox.h"
#include "drill/problem.h"
#include "drill/session.h"
#include "store/storage.h"
#include "store/folders.h"
#include "state/state.h"

bool exitUnderWay() { return shell.exitUnderWay.load(); }
void setExitUnderWay(bool value) { shell.exitUnderWay.store(value); }

// A caption as QMenu shows it: "&" would otherwise mark a mnemonic.
static QString menuCaption(const char* text) {
  return QString::fromUtf8(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A menu text in the user's language.
static QString menuText(const char* english) { return QCoreApplication::translate("Menu", english); }

static QAction* addItem(QMenu& menu, const QString& caption, uint32_t id, bool checkable = false,
                        bool checked = false) {
  QAction* action = menu.addAction(caption);
  action->setData(QVariant::fromValue<uint32_t>(id));
  if (checkable) {
    action->setCheckable(true);
    action->setChecked(checked);
  }
  return action;
}

void showContextMenu() {
  assert(onGuiThread());
  MainWindow* window = shell.mainWindow;
  if (window == nullptr || shell.windowDestroyed) return;
  QMenu menu(window);
  menu.setAccessibleName(menuText(QT_TRANSLATE_NOOP("Menu", "Tallyfox menu")));
  QMenu users(menuText(QT_TRANSLATE_NOOP("Menu", "User")), &menu);
  QMenu modes(menuText(QT_TRANSLATE_NOOP("Menu", "Mode")), &menu);
  QMenu levels(menuText(QT_TRANSLATE_NOOP("Menu", "Level")), &menu);

  const uint32_t userRow = settingGet(state.settings.userRow);
  {
    std::lock_guard g(state.userTableLock);
    for (int32_t row = firstUser(); row >= 0;) {
      TableGetCell(state.userTable, uint32_t(row), userColumnName);
      addItem(users, menuCaption(state.userTable.cellText), cmdUserFirst + uint32_t(row), true,
              uint32_t(row) == userRow);
      const int32_t next = nextUser(row);
      if (next == row) break;
      row = next;
    }
  }
  const uint32_t mode = settingGet(state.settings.mode);
  const uint32_t level = settingGet(state.settings.level);
  for (uint32_t l = 0; l < levelCount; ++l)
    addItem(levels, QString::fromLatin1(rangeCaption(mode, l)), cmdLevelFirst + l, true, l == level);
  for (uint32_t m = 0; m < modeCount; ++m)
    addItem(modes, menuCaption(modeName(m)), cmdModeFirst + m, true, m == mode);

  char name[sizeof state.userName];
  drillTextGet(state.userName, name);
  addItem(menu, menuText(QT_TRANSLATE_NOOP("Menu", "Edit %1")).arg(menuCaption(name)), cmdEditUser);
  addItem(menu, menuText(QT_TRANSLATE_NOOP("Menu", "Progress of %1")).arg(menuCaption(name)), cmdProgress);
  addItem(menu, menuText(QT_TRANSLATE_NOOP("Menu", "Add User")), cmdAddUser);
  menu.addSeparator();
  menu.addMenu(&users);
  menu.addMenu(&modes);
  menu.addMenu(&levels);
  menu.addSeparator();
  addItem(menu, menuText(QT_TRANSLATE_NOOP("Menu", "Transparent")), cmdToggleTransparent, true,
          settingGet(state.settings.transparent) == 1);
  addItem(menu, menuText(QT_TRANSLATE_NOOP("Menu", "On Top")), cmdToggleOnTop, true,
          settingGet(state.settings.onTop) == 1);
  menu.addSeparator();
  addItem(menu, menuText(QT_TRANSLATE_NOOP("Menu", "Options...")), cmdOptions);
  addItem(menu, menuText(QT_TRANSLATE_NOOP("Menu", "About")), cmdAbout);
  addItem(menu, menuText(QT_TRANSLATE_NOOP("Menu", "Help")), cmdHelp);
  addItem(menu, menuText(QT_TRANSLATE_NOOP("Menu", "Exit")), cmdExit);

  // Right edge at the cursor, wherever the menu was asked for.
  QPoint at = QCursor::pos();
  at.rx() -= menu.sizeHint().width();
  window->activateWindow();
  // A screen reader chooses by triggering an item, which does not end the
  // menu by itself: the choice is taken from the signal, and ends it.
  QAction* chosen = nullptr;
  QObject::connect(&menu, &QMenu::triggered, &menu, [&chosen, &menu](QAction* action) {
    chosen = action;
    menu.close();
  });
  QAction* clicked = menu.exec(at);
  if (chosen == nullptr) chosen = clicked;
  if (chosen != nullptr) postCommand(chosen->data().toUInt());
}

void beginExit() {
  if (shell.mainWindow) shell.mainWindow->capturePlacement();
  // From here on no Results dialog opens; one on screen closes now, its
  // answers being recorded already, and lets the worker go on to its end.
  // An exit is final: the drill engine never moves drillState off drillExiting.
  setExitUnderWay(true);
  if (shell.resultsDialog) shell.resultsDialog->done(0);
  state.verdictEvent.set();
  state.drillState.store(drillExiting);
}

static void exitCommand() {
  if (state.drillState.load() == drillExiting) {
    postCommand(cmdDestroyWindow);
    return;
  }
  if (settingGet(state.settings.confirmQuit) != 0) {
    int32_t answer = askMessage(shell.mainWindow, QT_TRANSLATE_NOOP("Message", "Are you sure that you want to exit Tallyfox?"),
                                QT_TRANSLATE_NOOP("Message", "Yes, close please"),
                                QT_TRANSLATE_NOOP("Message", "No, keep running"), true);
    if (answer != 1) return;
    if (state.drillState.load() == drillExiting) return;  // the system ended the session meanwhile
  }
  beginExit();
}

// The worker has set a damaged answer history aside and started a new one.
static void tellHistoryDamaged(MainWindow* window) {
  if (exitUnderWay() || shell.windowDestroyed) return;
  const int32_t answer =
      askMessage(window,
                 QT_TRANSLATE_NOOP("Message", "The answer history could not be read. It was kept as "
                                              "\"History.sqlite Damaged\" and a new history was started."),
                 QT_TRANSLATE_NOOP("Message", "OK"), QT_TRANSLATE_NOOP("Message", "Open Folder"), true);
  if (answer == 2) platformOpenUrl((std::string("file://") + state.dataFolder).c_str());
}

static void destroyMainWindow() {
  if (shell.windowDestroyed) return;
  shell.windowDestroyed = true;
  if (shell.mainWindow) shell.mainWindow->destroyWindow();
  if (shell.mainLoop) shell.mainLoop->quit();
}

static void toggleTransparent(MainWindow* window) {
  if (settingGet(state.settings.transparent) == 0) {
    if (window) window->applyTransparency(settingGet(state.settings.alpha));
    settingSet(state.settings.transparent, 1);
  } else {
    if (window) window->removeTransparency();
    settingSet(state.settings.transparent, 0);
  }
}

static void toggleOnTop(MainWindow* window) {
  settingSet(state.settings.onTop, settingGet(state.settings.onTop) == 0 ? 1 : 0);
  if (window) window->applyOnTop(settingGet(state.settings.onTop));
}

// The worker repeats this command on every pass until it is taken; only the
// first one finds the request still waiting.
static void openUserDetails(MainWindow* window) {
  if (state.verdict.load() != requestEditUser && state.verdict.load() != requestAddUser) return;
  if (exitUnderWay() || shell.windowDestroyed) return;
  markUserDetailsOpen();
  runDetailsDialog(window);
  markUserDetailsClosed();
}

// The menu's lists: a range, a problem type or a user, each a block of ids.
static void chooseFromList(uint32_t id) {
  if (id >= cmdLevelFirst && id < cmdLevelFirst + levelCount) {
    settingSet(state.settings.level, id - cmdLevelFirst);
    resetDrill();
  } else if (id >= cmdModeFirst && id < cmdModeFirst + modeCount) {
    settingSet(state.settings.mode, id - cmdModeFirst);
    resetDrill();
  } else if (id >= cmdUserFirst) {
    settingSet(state.settings.userRow, id - cmdUserFirst);
    loadCurrentUser();
    resetDrill();
  }
}

void handleCommand(uint32_t id) {
  assert(onGuiThread());
  MainWindow* window = shell.mainWindow;
  switch (id) {
    case cmdHelp:
      openReadMe();
      return;
    case cmdOptions:
      if (state.optionsOpen == 0) runOptionsDialog(window);
      return;
    case cmdAbout:
      if (state.aboutOpen == 0) runAboutBox(window);
      return;
    case cmdExit:
      exitCommand();
      return;
    case cmdDestroyWindow:
      destroyMainWindow();
      return;
    case cmdToggleTransparent:
      toggleTransparent(window);
      return;
    case cmdToggleOnTop:
      toggleOnTop(window);
      return;
    case cmdAddUser:
      postRequest(requestAddUser);
      return;
    case cmdEditUser:
      postEditUserRequest();
      return;
    case cmdProgress:
      if (!exitUnderWay() && !shell.windowDestroyed) openProgressWindow(window);
      return;
    case cmdHistoryDamaged:
      tellHistoryDamaged(window);
      return;
    case cmdOpenUserDetails:
      openUserDetails(window);
      return;
    default:
      chooseFromList(id);
      return;
  }
}
