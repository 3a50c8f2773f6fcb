// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program in this process: start-up, the stores it leaves, the
// key path, a full session to the Results dialog, the menu, and the exits.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <signal.h>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

#include "shell/dialogs/dialog_template.h"
#include "drill/mailbox.h"
#include "program.h"
#include "store/storage.h"
#include "common/user_names.h"

namespace {

// A child process of the program, started with fork and exec (QProcess's
// own start confuses ThreadSanitizer's view of this process's locks).
struct Child {
  // Stays -1 if fork fails; ended() then treats the child as already ended, so the destructor
  // never signals it.
  pid_t pid = -1;
  int status = 0;
  // In the child (fork returned 0) the process becomes the program at path, with the path as its
  // only argument; if exec fails it leaves with status 127 through _exit, which skips the exit
  // handlers copied from the test process, so endsCleanly reports false.
  explicit Child(const std::string& path) {
    pid = fork();
    if (pid == 0) {
      execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  // A child still running when the object goes away is killed with SIGKILL and reaped, so no
  // process outlives the test.
  ~Child() {
    if (pid > 0 && !ended()) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
  }
  // Non-blocking poll: with WNOHANG, waitpid returns 0 while the child runs. Once it returns the
  // pid, status holds the exit status and pid becomes 0, so later calls and the destructor do not
  // wait on a reaped pid.
  bool ended() {
    if (pid <= 0) return true;
    if (waitpid(pid, &status, WNOHANG) != pid) return false;
    pid = 0;
    return true;
  }
  // Waits up to deadlineMs for the child's end; true when it ended by exit(0).
  bool endsCleanly(int deadlineMs) {
    // waitUntil keeps processing this process's events between polls, so the test's own window
    // stays serviced while the child runs.
    if (!waitUntil([this] { return ended(); }, deadlineMs)) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
};

// Fails the test if a modal dialog shows while it lives (and answers it).
struct NoDialog {
  // Set by the guard's callback; tests read it after the action that must not ask anything.
  bool seen = false;
  // The callback clicks the dialog's button named after messageFirstButton, when it has one, so an
  // unexpected question cannot block the test; seen still records that it showed.
  Answerer guard{activeModal, [this](QWidget* d) {
                   seen = true;
                   if (auto* b = d->findChild<QPushButton*>(QString::number(messageFirstButton))) QTest::mouseClick(b, Qt::LeftButton);
                 }};
};

TEST_F(ProgramTest, FirstStartInAnEmptyFolderMakesFiveUsersAndSavesBothStores) {
  ASSERT_TRUE(start(welcomeStart));
  EXPECT_TRUE(urls_.urls.isEmpty()) << "\"Start\" opens nothing";

  EXPECT_EQ(window()->windowTitle(), QStringLiteral("Tallyfox 1.0"));
  EXPECT_TRUE(window()->isVisible());
  EXPECT_FALSE(window()->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(window()->size(), QSize(mainClientWidth, mainClientHeight));
  EXPECT_EQ(window()->maximumSize(), QSize(mainClientWidth, mainClientHeight));
  // The expected position is computed here from the primary screen's size, not read back from the
  // program.
  const QRect screenArea = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(window()->pos(), QPoint((screenArea.width() - 620) / 2, (screenArea.height() - 555) / 2))
      << "centred by the outer size 620 x 555";
  // The placement is recorded at once when none was saved.
  EXPECT_EQ(state.settings.placement[placementLength], 44);
  EXPECT_NE(state.settings.placement[placementMinX], int32_t(placementUnsaved));
  EXPECT_EQ(state.settings.placement[placementShowCommand], 1);

  // Five users in name order; the first row, Bram, is the current user and fills the user field.
  EXPECT_EQ(userNames(), (std::vector<std::string>{"Bram", "Ned", "Nina", "Rosa", "Tobias"}));
  EXPECT_EQ(text("problem"), "Ready?");
  EXPECT_EQ(text("answer"), "Click screen to start");
  EXPECT_EQ(text("user"), "Bram");
  EXPECT_EQ(text("mode"), "Add 1-10");

  exitProgram();
  // After a first run the settings file has no " Bak" copy yet (the SIGTERM test relies on that),
  // while the database already has a backup of equal size.
  EXPECT_EQ(fileSize("dTallyfox.dat"), 1008);
  EXPECT_EQ(fileSize("TALY.lbf"), 16924);
  EXPECT_EQ(fileSize("TALY.lbf Bak"), 16924);
}

TEST_F(ProgramTest, WelcomeSecondButtonHelpAndF1OpenTheReadMe) {
  ASSERT_TRUE(start(welcomeReadMe));
  const QUrl readMe = QUrl::fromLocalFile(QString::fromStdString(programFile("ReadMe.htm")));
  // The welcome's second button opens the read-me once, as a local file URL inside the program
  // folder.
  ASSERT_EQ(urls_.urls.size(), 1);
  EXPECT_EQ(urls_.urls[0], readMe);

  QTest::keyClick(screen(), Qt::Key_F1);
  // F1 travels the key path and may arrive later, so it is awaited; the Help command is checked at
  // once after handleCommand returns.
  EXPECT_TRUE(waitUntil([this] { return urls_.urls.size() == 2; }));
  handleCommand(cmdHelp);
  ASSERT_EQ(urls_.urls.size(), 3);
  EXPECT_EQ(urls_.urls[2], readMe);
  exitProgram();
}

TEST_F(ProgramTest, SecondStartRestoresSettingsAndPlacement) {
  ASSERT_TRUE(start(welcomeStart));
  // Mode index 2, level index 3, user row 2; after the restart these read back as "Mul 1-20"
  // (third mode, fourth level of the list) and "Nina" (third name).
  handleCommand(cmdModeFirst + 2);
  handleCommand(cmdLevelFirst + 3);
  handleCommand(cmdUserFirst + 2);
  window()->move(100, 120);
  // The window system applies the move later, so the test waits until the frame's top-left reaches
  // (100, 120) before recording it.
  EXPECT_TRUE(waitUntil([this] { return window()->frameGeometry().topLeft() == QPoint(100, 120); }));
  const QRect frame = window()->frameGeometry();
  exitProgram();

  // Clears the in-memory state, so the second start reads everything back from the files.
  resetProgramState();
  // noWelcome: the settings file from the first run keeps the welcome away.
  ASSERT_TRUE(start(noWelcome));
  EXPECT_EQ(settingGet(state.settings.mode), 2u);
  EXPECT_EQ(settingGet(state.settings.level), 3u);
  EXPECT_EQ(settingGet(state.settings.userRow), 2u);
  EXPECT_EQ(text("user"), "Nina");
  EXPECT_EQ(text("mode"), "Mul 1-20");
  EXPECT_EQ(window()->frameGeometry(), frame);
  EXPECT_EQ(window()->frameGeometry().topLeft(), QPoint(100, 120));
  exitProgram();
  // The second save turns the earlier settings file into its backup.
  EXPECT_EQ(fileSize("dTallyfox.dat Bak"), 1008);
}

TEST_F(ProgramTest, PlacementOffEveryScreenMovesOntoThePrimaryScreen) {
  ASSERT_TRUE(start(welcomeStart));
  exitProgram();
  // Move the saved frame far beyond any screen.
  QFile file(QString::fromStdString(programFile("dTallyfox.dat")));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // The saved placement words are read straight from the settings file, at the same offset where
  // they are written back below.
  int32_t words[placementWords];
  file.seek(8 + 48);
  ASSERT_EQ(file.read(reinterpret_cast<char*>(words), sizeof words), qint64(sizeof words));
  // Width and height are kept, so only the position moves off-screen, e.g. left 50000 and right
  // 50000 + width.
  const int32_t width = words[placementRight] - words[placementLeft];
  const int32_t height = words[placementBottom] - words[placementTop];
  words[placementLeft] = 50000;
  words[placementTop] = -40000;
  words[placementRight] = 50000 + width;
  words[placementBottom] = -40000 + height;
  file.seek(8 + 48);
  file.write(reinterpret_cast<const char*>(words), sizeof words);
  file.close();

  resetProgramState();
  ASSERT_TRUE(start(noWelcome));
  const QRect screenArea = QGuiApplication::primaryScreen()->geometry();
  // Start-up must bring the frame's top-left onto the primary screen rather than restore it as
  // saved.
  EXPECT_TRUE(screenArea.contains(window()->frameGeometry().topLeft())) << "window at "
      << window()->frameGeometry().x() << "," << window()->frameGeometry().y();
  exitProgram();
}

TEST_F(ProgramTest, SecondInstanceEndsAtOnceWithoutTouchingAnything) {
  // This process holds the instance lock (in this test's runtime folder).
  ASSERT_TRUE(platformTakeInstanceLock());
  const QString copy = QString::fromStdString(programFile("Tallyfox"));
  // The copy sits in the program folder, so any stores it made would appear there; fileSize gives
  // -1 for a missing file.
  ASSERT_TRUE(QFile::copy(QStringLiteral(TALLYFOX_PROGRAM_PATH), copy));
  Child second(copy.toStdString());
  // The second instance must exit with status 0 within 30 s while this process holds the lock.
  EXPECT_TRUE(second.endsCleanly(30000)) << "the second instance kept running or failed";
  EXPECT_EQ(fileSize("dTallyfox.dat"), -1);
  EXPECT_EQ(fileSize("TALY.lbf"), -1);
}

// Starts a copy of the program at `copy`, waits until it is up (it holds
// the lock of its user database `database`), sends SIGTERM and expects it
// to end cleanly.
static void terminateACopy(const std::string& copy, const std::string& database) {
  // The copy runs from the program folder of the caller's test, so it uses that test's stores.
  ASSERT_TRUE(QFile::copy(QStringLiteral(TALLYFOX_PROGRAM_PATH), QString::fromStdString(copy)));
  Child program(copy);
  // The running copy is taken as up when this process cannot lock the database; the test's own
  // descriptor is closed after each try.
  EXPECT_TRUE(waitUntil([&] {
    int fd = platformOpenFile(database.c_str(), fileRead);
    bool free = fd >= 0 && platformLockFile(fd);
    platformCloseFile(fd);
    return !free;
  }));
  // SIGTERM goes only after the copy holds the database lock, so it arrives to a fully started
  // program.
  kill(program.pid, SIGTERM);
  EXPECT_TRUE(program.endsCleanly(30000)) << "the program kept running, asked and waited, or failed";
}

TEST_F(ProgramTest, SigtermEndsTheProgramAndSavesBothStores) {
  // Stores from a first run, so the copy below starts without a welcome.
  ASSERT_TRUE(start(welcomeStart));
  exitProgram();
  // The first exit left no settings backup, so a backup after the copy ends proves the copy saved
  // the settings.
  EXPECT_EQ(fileSize("dTallyfox.dat Bak"), -1);
  terminateACopy(programFile("Tallyfox"), programFile("TALY.lbf"));
  EXPECT_EQ(fileSize("dTallyfox.dat Bak"), 1008) << "the settings were saved again";
  EXPECT_EQ(fileSize("TALY.lbf Bak"), 16924);
}

// With "Confirm Quit" on, SIGTERM still ends the program without asking:
// no question is left waiting on a screen that nobody may be watching.
TEST_F(ProgramTest, SigtermWithConfirmQuitOnEndsWithoutAskingAndSaves) {
  ASSERT_TRUE(start(welcomeStart));
  // With confirmQuit on, exitProgram's exit asks a question; the Answerer below answers it.
  settingSet(state.settings.confirmQuit, 1);
  // Saved with confirmQuit on: the exit's own question answered "Yes".
  Answerer yes(activeModal, [](QWidget* d) {
    // Clicks the first button, the "Yes" of the exit question, so the settings are saved with
    // confirmQuit still on.
    QTest::mouseClick(static_cast<TemplateDialog*>(d)->control(messageFirstButton), Qt::LeftButton);
  });
  exitProgram();
  ASSERT_TRUE(yes.answered());
  ASSERT_EQ(fileSize("dTallyfox.dat Bak"), -1);
  terminateACopy(programFile("Tallyfox"), programFile("TALY.lbf"));  // fails if it asked and waited
  EXPECT_EQ(fileSize("dTallyfox.dat Bak"), 1008) << "the settings were saved again";
  QFile settings(QString::fromStdString(programFile("dTallyfox.dat")));
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  const QByteArray bytes = settings.readAll();
  ASSERT_EQ(bytes.size(), 1008);
  EXPECT_EQ(bytes[8 + 0], 1) << "confirmQuit is kept";
}

TEST_F(ProgramTest, SessionManagerCommitSavesAtOnceAndTheProgramRunsOn) {
  ASSERT_TRUE(start(welcomeStart));
  // Saves both stores as a session manager's commit request would, without ending the program.
  commitDataRequested();
  EXPECT_EQ(fileSize("dTallyfox.dat"), 1008);
  EXPECT_EQ(fileSize("TALY.lbf Bak"), 16924);
  {
    // The user table is read only under its lock, since the session worker shares it.
    std::lock_guard g(state.userTableLock);
    EXPECT_TRUE(tableIsOpen(state.userTable)) << "answers after the save are still stored";
  }
  EXPECT_EQ(userNames().size(), 5u);
  exitProgram();
}

// Types the digits of n as key presses on the drill screen.
void typeNumber(QWidget* w, uint32_t n, bool keypad = false) {
  // Each decimal digit becomes one key click, e.g. 47 gives Key_4 then Key_7; keypad adds
  // KeypadModifier so the keypad path is exercised too.
  for (char c : std::to_string(n))
    QTest::keyClick(w, Qt::Key(Qt::Key_0 + (c - '0')), keypad ? Qt::KeypadModifier : Qt::NoModifier);
}

// Ready means the drill waits for a start and the worker has cleared the last verdict.
bool waitForReady() {
  return waitUntil([] { return state.drillState.load() == drillReady && state.verdict.load() == verdictNone; });
}

TEST_F(ProgramTest, FullDrillByKeysThroughTenAnswersToTheResultsDialog) {
  ASSERT_TRUE(start(welcomeStart));
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(waitForReady()) << "answer " << i << ": drillState " << state.drillState.load() << ", verdict "
                                << state.verdict.load();
    // The first problem starts with a click on the screen at (300, 100); later ones start with
    // Return.
    if (i == 0) QTest::mouseClick(screen(), Qt::LeftButton, {}, QPoint(300, 100));
    else QTest::keyClick(screen(), Qt::Key_Return);
    ASSERT_EQ(state.drillState.load(), drillAwaiting);
    ASSERT_EQ(text("answer"), "= ");
    // The expected answer is read from the shared state, so the test needs no arithmetic of its
    // own.
    const uint32_t expected = state.expectedAnswer.load();
    const std::string digits = std::to_string(expected);

    if (i == 1) {
      // Wrong: a digit other than the answer's first, two digits too many.
      const char wrong = digits[0] == '9' ? '1' : '9';
      for (size_t k = 0; k < digits.size() + 2; ++k) QTest::keyClick(screen(), Qt::Key(Qt::Key_0 + (wrong - '0')));
      EXPECT_EQ(text("answer"), "= " + std::string(digits.size() + 2, wrong));
      EXPECT_EQ(text("feedback"), "Incorrect: " + digits);
    } else {
      if (i == 3) {  // a slip corrected with Backspace
        // The slip uses the same "not the first digit" choice; Backspace must leave "= " again
        // before the real answer is typed.
        QTest::keyClick(screen(), Qt::Key(Qt::Key_0 + (digits[0] == '9' ? 1 : 9)));
        QTest::keyClick(screen(), Qt::Key_Backspace);
        EXPECT_EQ(text("answer"), "= ");
      }
      // Answer i == 2 is typed on the keypad.
      typeNumber(screen(), expected, i == 2);
      EXPECT_EQ(text("answer"), "= " + digits);
      EXPECT_EQ(text("feedback"), "Correct!");
    }
    // Each answer sets a verdict; waitForReady at the top of the next round waits for the worker
    // to clear it.
    EXPECT_NE(state.verdict.load(), uint32_t(verdictNone));
  }

  // The tenth answer ends the session and opens the Results dialog; the message reports the
  // counters if it never shows.
  ASSERT_TRUE(waitUntil([] { return shell.resultsDialog != nullptr && shell.resultsDialog->isVisible(); }))
      << "answered " << state.sessionAnswered.load() << ", verdict " << state.verdict.load() << ", drillState "
      << state.drillState.load() << ", autoEnd " << state.settings.autoEnd;
  TemplateDialog* results = shell.resultsDialog;
  EXPECT_EQ(results->windowTitle(), QStringLiteral("Results"));
  // Non-modal and without a parent, so the main window stays enabled while Results is open.
  EXPECT_EQ(results->windowModality(), Qt::NonModal);
  EXPECT_EQ(results->parentWidget(), nullptr);
  EXPECT_TRUE(window()->isEnabled()) << "the main window stays usable";
  const QString log = results->control<QPlainTextEdit>(resultsLog)->toPlainText();
  // Nine correct answers and the one wrong answer give "Session: 9 of 10 (90%)".
  EXPECT_EQ(log.count(QStringLiteral("Correct!")), 9);
  EXPECT_EQ(log.count(QStringLiteral("Incorrect:")), 1);
  EXPECT_TRUE(log.contains(QStringLiteral("Session: 9 of 10 (90%)"))) << log.toStdString();

  // An edit request now waits for the dialog, with the main window inert;
  // closing the dialog lets the request through.
  bool inertWhileWaiting = false;
  // The first callback finds Results only while the main window is disabled, i.e. only while the
  // edit request is waiting, and closes it with OK.
  Answerer closeResults(
      [this]() -> QWidget* { return !window()->isEnabled() ? shell.resultsDialog : nullptr; },
      [&](QWidget* d) {
        inertWhileWaiting = true;
        QTest::mouseClick(static_cast<TemplateDialog*>(d)->control(controlOk), Qt::LeftButton);
      });
  // The request then opens the User Details dialog, closed here with Cancel.
  Answerer closeDetails(
      []() -> QWidget* {
        QWidget* d = QApplication::activeModalWidget();
        return d != nullptr && d->objectName() == QString::number(templateUserDetails) ? d : nullptr;
      },
      [](QWidget* d) { QTest::mouseClick(static_cast<TemplateDialog*>(d)->control(controlCancel), Qt::LeftButton); });
  // inertWhileWaiting is checked right after, so this call returns only once the waiting request
  // got through.
  handleCommand(cmdEditUser);
  EXPECT_TRUE(inertWhileWaiting);
  EXPECT_TRUE(window()->isEnabled());
  // After Cancel the worker clears the verdict and frees the mailbox, which brings the drill back
  // to "Ready?".
  EXPECT_TRUE(waitUntil([&] { return closeDetails.answered() && state.verdict.load() == verdictNone && state.mailboxFreeEvent.isSet(); }));
  EXPECT_EQ(text("problem"), "Ready?");
  EXPECT_EQ(shell.resultsDialog, nullptr);

  {
    std::lock_guard g(state.userTableLock);
    TableGetCell(state.userTable, 0, statisticsColumn(0, 0));
    // The cell packs correct answers in the high 16 bits and all answers in the low 16: (9 << 16)
    // | 10 = 589834.
    EXPECT_EQ(state.userTable.cellValue, (9u << 16) | 10u) << "10 answers, 9 correct";
  }
  exitProgram();
}

TEST_F(ProgramTest, KeysHaveNoDrillEffectWhileTheMailboxHoldsARequest) {
  ASSERT_TRUE(start(welcomeStart));
  state.verdict.store(requestDialogOpen);  // the worker leaves this value alone
  // Return is ignored while a request is pending; once the verdict is cleared the same key starts
  // a problem.
  QTest::keyClick(screen(), Qt::Key_Return);
  EXPECT_EQ(state.drillState.load(), drillReady);
  state.verdict.store(verdictNone);
  QTest::keyClick(screen(), Qt::Key_Return);
  EXPECT_EQ(state.drillState.load(), drillAwaiting);
  exitProgram();
}

TEST_F(ProgramTest, ExitWhileTheResultsDialogIsOpenClosesItAndEnds) {
  ASSERT_TRUE(start(welcomeStart));
  ASSERT_TRUE(waitForReady());
  QTest::mouseClick(screen(), Qt::LeftButton, {}, QPoint(300, 100));
  // With nine answers already counted, the one typed next completes the session and opens Results.
  state.sessionAnswered.store(9);  // this answer is the session's tenth
  typeNumber(screen(), state.expectedAnswer.load());
  ASSERT_TRUE(waitUntil([] { return shell.resultsDialog != nullptr; }));
  // Exit with Results open must not ask any question.
  NoDialog none;
  handleCommand(cmdExit);
  EXPECT_TRUE(waitUntil([] { return shell.windowDestroyed; }));
  EXPECT_EQ(shell.resultsDialog, nullptr);
  EXPECT_FALSE(none.seen);
  // Ends the rest of the shutdown once the window is gone; the settings must have been saved by
  // then.
  forceEnd();
  EXPECT_EQ(fileSize("dTallyfox.dat"), 1008);
}

TEST_F(ProgramTest, ResultsDialogClosesWithEscapeAndChangesNoUserData) {
  ASSERT_TRUE(start(welcomeStart));
  ASSERT_TRUE(waitForReady());
  QTest::mouseClick(screen(), Qt::LeftButton, {}, QPoint(300, 100));
  state.sessionAnswered.store(9);
  typeNumber(screen(), state.expectedAnswer.load());
  ASSERT_TRUE(waitUntil([] { return shell.resultsDialog != nullptr; }));
  uint32_t before = 0;
  {
    std::lock_guard g(state.userTableLock);
    TableGetCell(state.userTable, 0, statisticsColumn(0, 0));
    before = state.userTable.cellValue;
  }
  // One answer, one correct: (1 << 16) | 1.
  EXPECT_EQ(before, (1u << 16) | 1u);
  // Escape goes to the widget that has focus inside Results, as a user's key press would.
  QTest::keyClick(shell.resultsDialog->focusWidget(), Qt::Key_Escape);
  // The worker resets the drill, then frees the mailbox.
  EXPECT_TRUE(waitUntil([] { return shell.resultsDialog == nullptr && state.mailboxFreeEvent.isSet(); }));
  EXPECT_EQ(text("problem"), "Ready?");
  {
    std::lock_guard g(state.userTableLock);
    TableGetCell(state.userTable, 0, statisticsColumn(0, 0));
    // Closing Results leaves the statistics written by the answer unchanged.
    EXPECT_EQ(state.userTable.cellValue, before);
  }
  exitProgram();
}

TEST_F(ProgramTest, ExitWithConfirmationAsksOnceAndNoKeepsRunning) {
  ASSERT_TRUE(start(welcomeStart));
  settingSet(state.settings.confirmQuit, 1);
  QString question;
  {
    // Scoped so this "No" answerer is gone before the "Yes" answerer below is made.
    Answerer no(activeModal, [&](QWidget* d) {
      question = d->findChild<QPlainTextEdit*>(QString::number(messageText))->toPlainText();
      EXPECT_EQ(d->findChild<QPushButton*>(QString::number(messageFirstButton))->text(), QStringLiteral("Yes, close please"));
      EXPECT_EQ(d->findChild<QPushButton*>(QString::number(messageSecondButton))->text(), QStringLiteral("No, keep running"));
      QTest::mouseClick(d->findChild<QPushButton*>(QString::number(messageSecondButton)), Qt::LeftButton);
    });
    window()->close();  // the close box asks like Exit
    EXPECT_TRUE(waitUntil([&] { return no.answered(); }));
  }
  EXPECT_EQ(question, QStringLiteral("Are you sure that you want to exit Tallyfox?"));
  // Gives any pending close a moment to act before the window is checked.
  QTest::qWait(50);
  EXPECT_TRUE(window()->isVisible());
  EXPECT_NE(state.drillState.load(), drillExiting);
  // Answering "No" saves nothing, so the settings file still does not exist.
  EXPECT_EQ(fileSize("dTallyfox.dat"), -1) << "nothing is saved";
  QTest::mouseClick(screen(), Qt::LeftButton, {}, QPoint(300, 100));
  EXPECT_EQ(state.drillState.load(), drillAwaiting) << "the drill goes on";

  int questions = 0;
  Answerer yes(activeModal, [&](QWidget* d) {
    ++questions;
    QTest::mouseClick(d->findChild<QPushButton*>(QString::number(messageFirstButton)), Qt::LeftButton);
  });
  handleCommand(cmdExit);
  EXPECT_TRUE(waitUntil([] { return shell.windowDestroyed; }));
  // Made after the window is gone, to catch any second question during shutdown.
  NoDialog secondQuestion;
  QTest::qWait(20);
  forceEnd();
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(secondQuestion.seen);
  EXPECT_EQ(fileSize("dTallyfox.dat"), 1008);
}

TEST_F(ProgramTest, CloseWithoutConfirmationEndsAtOnce) {
  ASSERT_TRUE(start(welcomeStart));
  NoDialog none;
  // With confirmQuit off, the close box ends the program without a question and saves.
  window()->close();
  EXPECT_TRUE(waitUntil([] { return shell.windowDestroyed; }));
  EXPECT_FALSE(none.seen);
  forceEnd();
  EXPECT_EQ(fileSize("dTallyfox.dat"), 1008);
}

// ---- The context menu ---------------------------------------------------

struct MenuItem {
  // The caption, or "-" for a separator; sub holds the submenu's items, filled recursively.
  QString text;
  bool checked = false;
  std::vector<MenuItem> sub;
};

// Walks the actions in menu order, recursing into each submenu, so the snapshot outlives the
// closed menu.
std::vector<MenuItem> snapshot(QMenu* menu) {
  std::vector<MenuItem> items;
  for (QAction* a : menu->actions()) {
    MenuItem item{a->isSeparator() ? QStringLiteral("-") : a->text(), a->isChecked(), {}};
    if (a->menu()) item.sub = snapshot(a->menu());
    items.push_back(item);
  }
  return items;
}

QStringList texts(const std::vector<MenuItem>& items) {
  QStringList list;
  for (const MenuItem& i : items) list << i.text;
  return list;
}

QStringList checkedTexts(const std::vector<MenuItem>& items) {
  QStringList list;
  for (const MenuItem& i : items)
    if (i.checked) list << i.text;
  return list;
}

// Returns the first item with this caption; on a miss it records a non-fatal failure and returns
// an empty static item, so callers can keep reading (its sub is empty).
const MenuItem& item(const std::vector<MenuItem>& items, const QString& text) {
  for (const MenuItem& i : items)
    if (i.text == text) return i;
  static MenuItem none;
  ADD_FAILURE() << "no menu item " << text.toStdString();
  return none;
}

class MenuTest : public ProgramTest {
 protected:
  // Opens the menu with a right click, takes a snapshot, then chooses the
  // item at `path` (submenu caption, item caption) or closes the menu.
  std::vector<MenuItem> openMenu(QStringList path = {}) {
    std::vector<MenuItem> items;
    // The snapshot is taken before choose, because choosing closes the menu and its submenus.
    Answerer answerer(activePopup, [&](QWidget* w) {
      auto* menu = qobject_cast<QMenu*>(w);
      items = snapshot(menu);
      choose(menu, path);
    });
    // A right click at (300, 300) on the drill screen opens the menu.
    QTest::mouseClick(screen(), Qt::RightButton, {}, QPoint(300, 300));
    EXPECT_TRUE(answerer.answered());
    QCoreApplication::processEvents();  // the chosen command arrives queued
    return items;
  }

  // Each level of path picks one caption: Right opens a submenu and recurses with the rest of the
  // path, Return triggers a plain item.
  static void choose(QMenu* menu, QStringList path) {
    if (path.isEmpty()) {
      menu->close();
      return;
    }
    for (QAction* a : menu->actions()) {
      if (a->text() != path.first()) continue;
      menu->setActiveAction(a);
      if (a->menu()) {
        QTest::keyClick(menu, Qt::Key_Right);
        choose(a->menu(), path.mid(1));
      } else {
        QTest::keyClick(menu, Qt::Key_Return);
      }
      return;
    }
    // A caption not found fails the test and closes the menu, so the Answerer does not wait.
    ADD_FAILURE() << "no menu item " << path.first().toStdString();
    menu->close();
  }
};

TEST_F(MenuTest, ItemsCaptionsAndChecksFollowUserTypeAndLevel) {
  ASSERT_TRUE(start(welcomeStart));
  auto items = openMenu();
  EXPECT_EQ(texts(items), (QStringList{"Edit Bram", "Progress of Bram", "Add User", "-", "User", "Mode", "Level", "-",
                                       "Transparent", "On Top", "-", "Options...", "About", "Help", "Exit"}));
  EXPECT_EQ(texts(item(items, "User").sub), (QStringList{"Bram", "Ned", "Nina", "Rosa", "Tobias"}));
  EXPECT_EQ(checkedTexts(item(items, "User").sub), QStringList{"Bram"});
  EXPECT_EQ(texts(item(items, "Mode").sub), (QStringList{"Add", "Sub", "Mul", "Div", "Mix", "Squ"}));
  EXPECT_EQ(checkedTexts(item(items, "Mode").sub), QStringList{"Add"});
  EXPECT_EQ(texts(item(items, "Level").sub),
            (QStringList{"1-10", "2-9", "11-20", "1-20", "2-20", "10-99", "101-999"}));
  EXPECT_EQ(checkedTexts(item(items, "Level").sub), QStringList{"1-10"});
  EXPECT_TRUE(checkedTexts(items).isEmpty());

  openMenu({"User", "Nina"});
  EXPECT_EQ(settingGet(state.settings.userRow), 2u);
  EXPECT_EQ(text("user"), "Nina");

  openMenu({"Mode", "Squ"});
  EXPECT_EQ(settingGet(state.settings.mode), 5u);
  // Squ shows its own level captions; "25-50" is index 3, the same index as "1-20" in the Add
  // list.
  items = openMenu({"Level", "25-50"});
  EXPECT_EQ(item(items, "Edit Nina").text, QStringLiteral("Edit Nina"));
  EXPECT_EQ(checkedTexts(item(items, "User").sub), QStringList{"Nina"});
  EXPECT_EQ(checkedTexts(item(items, "Mode").sub), QStringList{"Squ"});
  EXPECT_EQ(texts(item(items, "Level").sub),
            (QStringList{"2-12", "13-24", "2-24", "25-50", "51-99", "2-99", "100-999"}));
  EXPECT_EQ(checkedTexts(item(items, "Level").sub), QStringList{"2-12"}) << "the level index is kept";
  EXPECT_EQ(settingGet(state.settings.level), 3u);
  EXPECT_EQ(text("mode"), "Squ 25-50");

  openMenu({"Transparent"});
  EXPECT_EQ(settingGet(state.settings.transparent), 1u);
  // Turning Transparent on applies the stored alpha, 75 of 255, an opacity of about 0.29.
  EXPECT_NEAR(window()->windowOpacity(), 75 / 255.0, 0.01);
  openMenu({"On Top"});
  EXPECT_EQ(settingGet(state.settings.onTop), 1u);
  EXPECT_TRUE(window()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(window()->isVisible());

  // Back to Add the level index 3 is kept, shown now as "1-20".
  items = openMenu({"Mode", "Add"});
  EXPECT_EQ(checkedTexts(items), (QStringList{"Transparent", "On Top"}));
  EXPECT_EQ(checkedTexts(item(items, "Level").sub), QStringList{"25-50"});
  items = openMenu();
  EXPECT_EQ(texts(item(items, "Level").sub),
            (QStringList{"1-10", "2-9", "11-20", "1-20", "2-20", "10-99", "101-999"}));
  EXPECT_EQ(checkedTexts(item(items, "Level").sub), QStringList{"1-20"});

  // Choosing the checked level again abandons a running problem.
  QTest::mouseClick(screen(), Qt::LeftButton, {}, QPoint(300, 100));
  ASSERT_EQ(state.drillState.load(), drillAwaiting);
  openMenu({"Level", "1-20"});
  EXPECT_EQ(text("problem"), "Ready?");
  EXPECT_EQ(state.drillState.load(), drillReady);

  // Toggling off and on re-applies alpha; off makes the window opaque.
  openMenu({"Transparent"});
  EXPECT_EQ(window()->windowOpacity(), 1.0);
  // alpha 130 gives an opacity of about 0.51 once Transparent is turned on again.
  settingSet(state.settings.alpha, 130);
  handleCommand(cmdToggleTransparent);
  EXPECT_NEAR(window()->windowOpacity(), 130 / 255.0, 0.01);
  handleCommand(cmdToggleOnTop);
  EXPECT_FALSE(window()->windowFlags() & Qt::WindowStaysOnTopHint);
  exitProgram();
}

TEST_F(MenuTest, MKeyOpensTheMenuWithItsRightEdgeAtTheCursor) {
  ASSERT_TRUE(start(welcomeStart));
  QCursor::setPos(QPoint(500, 300));
  // Read back, since the system may adjust the requested position.
  const QPoint cursor = QCursor::pos();
  QRect geometry;
  Answerer answerer(activePopup, [&](QWidget* w) {
    geometry = w->geometry();
    w->close();
  });
  QTest::keyClick(screen(), Qt::Key_M);
  EXPECT_TRUE(waitUntil([&] { return answerer.answered(); }));
  // QRect::right() is one less than the right edge, hence the + 1; 2 pixels of tolerance.
  EXPECT_NEAR(geometry.right() + 1, cursor.x(), 2);
  EXPECT_NEAR(geometry.top(), cursor.y(), 2);
  exitProgram();
}

TEST_F(MenuTest, EveryUserCanBeChosen) {
  ASSERT_TRUE(start(welcomeStart));
  // Rows in a mixed order, each checked against the name at that row.
  for (uint32_t row : {4u, 0u, 3u}) {
    handleCommand(cmdUserFirst + row);
    EXPECT_EQ(settingGet(state.settings.userRow), row);
    EXPECT_EQ(text("user"), userNames()[row]);
  }
  exitProgram();
}

}  // namespace

// ---- Start-up that cannot go on, and repaired stores ---------------------------

// The database's name taken by a folder: start-up ends with one line naming
// the file and the reason, shown in the message dialog too, and the
// program's exit status is 1.
TEST_F(ProgramTest, StartThatCannotGoOnSaysWhyAndEndsWithStatusOne) {
  {  // a settings file keeps the first-run welcome away
    QFile settings(QString::fromStdString(programFile("dTallyfox.dat")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // Writing the settings file keeps the first-run welcome out of this start.
    settings.write(QByteArray("DAVA1000") + QByteArray(1000, '\0'));
  }
  // A folder at the database path makes start-up fail before the program runs.
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(programFile("TALY.lbf"))));
  ASSERT_FALSE(startUp());
  EXPECT_NE(std::string(storageFailure()).find(programFile("TALY.lbf") + ": is not a regular file"), std::string::npos)
      << storageFailure();
  QString shown;
  Answerer answer(activeModal, [&](QWidget* q) {
    // Reads the message's text and dismisses it by its button.
    shown = q->findChild<QPlainTextEdit*>(QStringLiteral("1601"))->toPlainText();
    QTest::mouseClick(q->findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
  });
  reportStartFailure();
  EXPECT_TRUE(answer.answered());
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Tallyfox cannot start: "))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("TALY.lbf: is not a regular file"))) << shown.toStdString();

  // The real program: the same line on standard error, then status 1 once
  // its dialog is dismissed (here by SIGTERM).
  const QString copy = QString::fromStdString(programFile("Tallyfox"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(TALLYFOX_PROGRAM_PATH), copy));
  const std::string errors = homeDir_.path().toStdString() + "/stderr.txt";
  // Forked by hand so the child's standard error can be sent to a file in the data home.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only the child's stderr is redirected; the test process keeps its own.
    freopen(errors.c_str(), "w", stderr);
    execl(copy.toUtf8().constData(), "Tallyfox", static_cast<char*>(nullptr));
    _exit(127);
  }
  auto errorText = [&] {
    QFile file(QString::fromStdString(errors));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  };
  // A newline means the whole failure line has been written.
  EXPECT_TRUE(waitUntil([&] { return errorText().contains(QStringLiteral("\n")); }));
  // Until it ends: a signal before its dialog is up only marks the end as due.
  int status = 0;
  // SIGTERM is sent again every 50 ms until the child is reaped, for up to 30 s.
  bool ended = waitUntil([&] {
    kill(child, SIGTERM);
    QTest::qSleep(50);
    return waitpid(child, &status, WNOHANG) == child;
  }, 30000);
  // A child that never ended is killed and reaped here, so it does not outlive the test.
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  EXPECT_TRUE(ended);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_TRUE(errorText().startsWith(QStringLiteral("Tallyfox cannot start: ") + QString::fromStdString(programFile("TALY.lbf")) +
                                     QStringLiteral(": is not a regular file\n")))
      << errorText().toStdString();
}

// A database restored from its backup is reported once, at that start.
TEST_F(ProgramTest, ARestoredDatabaseIsReportedOnce) {
  ASSERT_TRUE(start(welcomeStart));
  exitProgram();
  // Only the database is removed; its " Bak" copy from the first run stays for the restore.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(programFile("TALY.lbf"))));
  resetProgramState();
  QString shown;
  Answerer answer(activeModal, [&](QWidget* q) {
    shown = q->findChild<QPlainTextEdit*>(QStringLiteral("1601"))->toPlainText();
    QTest::mouseClick(q->findChild<QPushButton*>(QStringLiteral("1")), Qt::LeftButton);
  });
  // startUp is called directly, so this test's Answerer catches the restore message.
  running_ = startUp();
  ASSERT_TRUE(running_) << storageFailure();
  EXPECT_TRUE(answer.answered());
  EXPECT_EQ(shown, QStringLiteral("\"TALY.lbf\" was missing. The users were restored from \"TALY.lbf Bak\"."));
  EXPECT_EQ(userNames().size(), 5u);
  exitProgram();
}
