// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on a desktop: the placement through restarts, On Top
// and Transparent on the same native window, the dialogs' owner, the keys
// of other layouts, and a read-me that cannot be opened.
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include "platform/platform.h"
#include "program.h"
#include "shell/dialogs/control_ids.h"
#include "shell/dialogs/dialog_template.h"
#include "shell/platform/url_opener.h"

namespace {

QRect savedFrame() {
  const int32_t* w = state.settings.placement;
  return QRect(QPoint(w[placementLeft], w[placementTop]), QPoint(w[placementRight] - 1, w[placementBottom] - 1));
}

bool waitForReady() {
  return waitUntil([] { return state.drillState.load() == drillReady && state.verdict.load() == verdictNone; });
}

// Ends the running session by count: the next answer is its tenth.
void answerTheTenthQuestion(QWidget* screen) {
  QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(300, 100));
  state.sessionAnswered.store(9);
  for (char c : std::to_string(state.expectedAnswer.load()))
    QTest::keyClick(screen, Qt::Key(Qt::Key_0 + (c - '0')));
}

// A window made smaller comes back at exactly that frame rectangle, start
// after start: the frame margins are taken once they are known, not while
// the window is still unshown.
TEST_F(ProgramTest, AShrunkenWindowKeepsItsRectangleThroughManyStarts) {
  ASSERT_TRUE(start(welcomeStart));
  window()->resize(396, 281);
  window()->move(130, 90);
  ASSERT_TRUE(waitUntil([this] { return window()->size() == QSize(396, 281); }));
  QTest::qWait(20);
  const QRect frame = window()->frameGeometry();
  exitProgram();
  EXPECT_EQ(savedFrame(), frame);

  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    resetProgramState();
    ASSERT_TRUE(start(noWelcome));
    // A window manager frames the window a little after it shows.
    EXPECT_TRUE(waitUntil([&] { return window()->frameGeometry() == frame && window()->size() == QSize(396, 281); }))
        << "frame " << window()->frameGeometry().width() << "x" << window()->frameGeometry().height() << " at "
        << window()->frameGeometry().x() << "," << window()->frameGeometry().y() << ", client "
        << window()->width() << "x" << window()->height();
    exitProgram();
    EXPECT_EQ(savedFrame(), frame);
  }
}

// The show state comes back too: a window closed while minimized starts
// minimized, and its normal rectangle is the one it had before.
TEST_F(ProgramTest, AMinimizedWindowStartsMinimizedWithItsNormalRectangle) {
  ASSERT_TRUE(start(welcomeStart));
  window()->move(140, 100);
  ASSERT_TRUE(waitUntil([this] { return window()->frameGeometry().topLeft() == QPoint(140, 100); }));
  const QRect frame = window()->frameGeometry();
  window()->showMinimized();
  ASSERT_TRUE(waitUntil([this] { return window()->isMinimized(); }));
  exitProgram();
  EXPECT_EQ(state.settings.placement[placementShowCommand], 2);
  EXPECT_EQ(savedFrame(), frame);

  resetProgramState();
  ASSERT_TRUE(start(noWelcome));
  EXPECT_TRUE(window()->isMinimized());
  window()->showNormal();
  EXPECT_TRUE(waitUntil([&] { return window()->frameGeometry() == frame; }));
  exitProgram();
}

// On Top and Transparent change the state of the native window the program
// has: it is neither re-created nor hidden.
// Counts the hide events of a widget while it lives.
struct HideCounter : QObject {
  int hides = 0;
  explicit HideCounter(QWidget* w) { w->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) ++hides;
    return false;
  }
};

TEST_F(ProgramTest, OnTopAndTransparentKeepTheNativeWindow) {
  ASSERT_TRUE(start(welcomeStart));
  HideCounter hidden(window());
  const WId id = window()->winId();
  QWindow* handle = window()->windowHandle();
  handleCommand(cmdToggleOnTop);
  EXPECT_EQ(window()->winId(), id);
  EXPECT_EQ(window()->windowHandle(), handle);
  EXPECT_TRUE(handle->flags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(window()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(window()->isVisible());
  handleCommand(cmdToggleTransparent);
  EXPECT_EQ(window()->winId(), id);
  EXPECT_NEAR(window()->windowOpacity(), 75 / 255.0, 0.01);
  handleCommand(cmdToggleOnTop);
  handleCommand(cmdToggleTransparent);
  EXPECT_EQ(window()->winId(), id);
  EXPECT_FALSE(handle->flags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(window()->windowOpacity(), 1.0);
  EXPECT_TRUE(window()->isVisible());
  EXPECT_EQ(hidden.hides, 0) << "the window was unmapped";
  exitProgram();
}

// The Results dialog, opened at the worker's request, belongs to the main
// window (transient for it, and on top with it) and stays usable.
TEST_F(ProgramTest, TheResultsDialogBelongsToTheMainWindow) {
  ASSERT_TRUE(start(welcomeStart));
  handleCommand(cmdToggleOnTop);
  ASSERT_TRUE(waitForReady());
  answerTheTenthQuestion(screen());
  ASSERT_TRUE(waitUntil([] { return shell.resultsDialog != nullptr && shell.resultsDialog->isVisible(); }));
  TemplateDialog* results = shell.resultsDialog;
  ASSERT_NE(results->windowHandle(), nullptr);
  EXPECT_EQ(results->windowHandle()->transientParent(), window()->windowHandle());
  EXPECT_TRUE(results->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(results->windowModality(), Qt::NonModal);
  EXPECT_TRUE(results->isEnabled());
  QTest::mouseClick(results->control(controlOk), Qt::LeftButton);
  EXPECT_TRUE(waitUntil([] { return shell.resultsDialog == nullptr && state.mailboxFreeEvent.isSet(); }));
  exitProgram();
}

// Options, About and the exit question open transient for the main window.
TEST_F(ProgramTest, TheModalDialogsBelongToTheMainWindow) {
  ASSERT_TRUE(start(welcomeStart));
  settingSet(state.settings.confirmQuit, 1);
  struct Case {
    uint32_t command;
    int templateId, closeWith;
  } cases[] = {{cmdOptions, templateOptions, controlOk},
               {cmdAbout, templateAbout, controlOk},
               {cmdExit, templateMessage, controlCancel}};
  for (const Case& c : cases) {
    QWindow* parent = nullptr;
    QString name;
    Answerer look(activeModal, [&](QWidget* d) {
      name = d->objectName();
      parent = d->windowHandle() ? d->windowHandle()->transientParent() : nullptr;
      QTest::mouseClick(static_cast<TemplateDialog*>(d)->control(c.closeWith), Qt::LeftButton);
    });
    handleCommand(c.command);
    EXPECT_TRUE(waitUntil([&] { return look.answered(); }));
    EXPECT_EQ(name, QString::number(c.templateId));
    EXPECT_EQ(parent, window()->windowHandle()) << c.templateId;
  }
  settingSet(state.settings.confirmQuit, 0);
  exitProgram();
}

// A key press as the X server sends it on a French or a Russian layout:
// the Qt key is the layout's symbol, the scan code the key's place.
void pressKey(QWidget* w, int key, quint32 scanCode, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, scanCode, 0, 0, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, scanCode, 0, 0, text);
  QApplication::sendEvent(w, &release);
}

TEST_F(ProgramTest, TheFrenchNumberRowAnswersAndTheRussianMOpensTheMenu) {
  ASSERT_TRUE(start(welcomeStart));
  ASSERT_TRUE(waitForReady());
  QTest::mouseClick(screen(), Qt::LeftButton, {}, QPoint(300, 100));
  // AZERTY without Shift: & é " ' ( - è _ ç à on the keys 1..9, 0.
  const int french[] = {Qt::Key_Agrave, Qt::Key_Ampersand, Qt::Key_Eacute, Qt::Key_QuoteDbl, Qt::Key_Apostrophe,
                        Qt::Key_ParenLeft, Qt::Key_Minus, Qt::Key_Egrave, Qt::Key_Underscore, Qt::Key_Ccedilla};
  const std::string digits = std::to_string(state.expectedAnswer.load());
  for (char c : digits) {
    const int d = c - '0';
    pressKey(screen(), french[d], d == 0 ? 19 : 9 + d, QString(QChar(french[d])).toLower());
  }
  EXPECT_EQ(text("answer"), "= " + digits);
  EXPECT_EQ(text("feedback"), "Correct!");

  bool opened = false;
  Answerer menu(activePopup, [&](QWidget* w) {
    opened = qobject_cast<QMenu*>(w) != nullptr;
    w->close();
  });
  ASSERT_TRUE(waitUntil([] { return state.verdict.load() == verdictNone; }));
  pressKey(screen(), 0x42C, 58, QStringLiteral("\u044c"));  // soft sign, the M key
  EXPECT_TRUE(waitUntil([&] { return menu.answered(); }));
  EXPECT_TRUE(opened);
  exitProgram();
}

// A read-me that cannot be opened (no program for it) is reported in the
// message dialog with the file's full path; the program runs on.
TEST_F(ProgramTest, AReadMeThatCannotBeOpenedIsReportedWithItsPath) {
  ASSERT_TRUE(start(welcomeStart));
  platformSetUrlOpener([](const char*) { return false; });
  const QString path = QString::fromStdString(programFile("ReadMe.htm"));
  QString message;
  QWindow* parent = nullptr;
  Answerer look(activeModal, [&](QWidget* d) {
    message = d->findChild<QPlainTextEdit*>(QString::number(messageText))->toPlainText();
    parent = d->windowHandle() ? d->windowHandle()->transientParent() : nullptr;
    QTest::mouseClick(static_cast<TemplateDialog*>(d)->control(messageFirstButton), Qt::LeftButton);
  });
  handleCommand(cmdHelp);  // F1, "Help" and "Help!" all come here
  EXPECT_TRUE(waitUntil([&] { return look.answered(); }));
  EXPECT_TRUE(message.contains(path)) << message.toStdString();
  EXPECT_EQ(parent, window()->windowHandle());
  installUrlOpener();
  EXPECT_TRUE(window()->isVisible());
  exitProgram();
}

}  // namespace
