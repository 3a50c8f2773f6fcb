// SPDX-License-Identifier: GPL-3.0-or-later
// The Options dialog, the User Details and Results dialogs and the about box,
// driven through their controls by id over a user database in a temporary
// folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrlQuery>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "shell/app/commands.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/control_ids.h"
#include "shell/dialogs/details_dialog.h"
#include "shell/dialogs/dialog_template.h"
#include "shell/dialogs/options_dialog.h"
#include "drill/mailbox.h"
#include "helpers.h"
#include "shell/platform/url_opener.h"
#include "program.h"
#include "store/storage.h"
#include "logic/about.h"
#include "state/state.h"
#include "common/user_names.h"

#include "common/url_recorder.h"

namespace {

// A program folder that is also the data folder, holding a fresh user
// database with the five default users (Bram, Ned, Nina, Rosa, Tobias) and
// the default settings; URL opens are recorded.
class DialogTest : public ::testing::Test {
 protected:
  // Each test starts from reset program state and a fresh database in a temporary folder; a fatal
  // failure while opening the stores stops the test before its body runs.
  void SetUp() override {
    resetProgramState();
    ASSERT_TRUE(openFreshStoresIn(dir_, folder_));
    openedUrls.clear();
    // URL opens go to recordUrl instead of the desktop, so tests compare openedUrls with the opens
    // they expect.
    platformSetUrlOpener(&recordUrl);
  }
  void TearDown() override {
    // The opener is removed first, then the table is closed under its lock before the state it
    // lives in is reset.
    platformSetUrlOpener(nullptr);
    {
      std::lock_guard g(state.userTableLock);
      TableClose(state.userTable);
    }
    resetProgramState();
  }

  static std::vector<std::string> names() { return userNames(); }
  static std::string cellText(uint32_t row, uint32_t column) {
    std::lock_guard g(state.userTableLock);
    if (TableGetCell(state.userTable, row, column) < 0) return "<none>";
    return state.userTable.cellText;
  }
  static uint32_t cellValue(uint32_t row, uint32_t column) {
    // The value is read from the shared cellValue slot while the lock is still held.
    std::lock_guard g(state.userTableLock);
    TableGetCell(state.userTable, row, column);
    return state.userTable.cellValue;
  }
  static void setCellText(uint32_t row, uint32_t column, const char* text) {
    std::lock_guard g(state.userTableLock);
    // TablePutCell takes its input from the same cellText slot, so the text is placed there first.
    textCopy(text, state.userTable.cellText);
    TablePutCell(state.userTable, row, column);
  }
  // A fresh database of the five default users, in place of the open one.
  void restartWithDefaults() {
    {
      std::lock_guard g(state.userTableLock);
      TableClose(state.userTable);
    }
    // The table is closed before its files are removed; both the database and its backup go, so
    // loadStorage finds neither.
    QFile::remove(QString::fromStdString(folder_ + "TALY.lbf"));
    QFile::remove(QString::fromStdString(folder_ + "TALY.lbf Bak"));
    resetProgramState();
    // After resetProgramState the program and data folders are pointed at the temporary folder
    // again.
    textCopy(folder_.c_str(), state.programFolder);
    textCopy(folder_.c_str(), state.dataFolder);
    ASSERT_TRUE(loadStorage());
  }
  static void setCell(uint32_t row, uint32_t column, uint32_t value) {
    // Writes through the shared cellValue slot the way setCellText uses cellText.
    std::lock_guard g(state.userTableLock);
    state.userTable.cellValue = value;
    TablePutCell(state.userTable, row, column);
  }
  std::vector<uint8_t> databaseBytes() const {
    QFile file(QString::fromStdString(folder_ + "TALY.lbf"));
    // Returns an empty vector when the file cannot be opened, which the Results test rejects
    // before comparing.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = file.readAll();
    return std::vector<uint8_t>(all.begin(), all.end());
  }

  // QTemporaryDir removes the folder and the database in it when the fixture is destroyed.
  QTemporaryDir dir_;
  std::string folder_;
};

// Controls are found by an object name equal to their decimal id; the result is null when the
// dialog has no such button.
QPushButton* button(QWidget* dialog, int id) { return dialog->findChild<QPushButton*>(QString::number(id)); }
void click(QWidget* dialog, int id) { QTest::mouseClick(button(dialog, id), Qt::LeftButton); }
// Closes, and notes, any modal dialog that shows while it lives.
struct ModalGuard {
  bool seen = false;
  QTimer timer;
  ModalGuard() {
    timer.setInterval(10);
    // The timer fires only while an event loop runs, such as the one a modal dialog's exec starts,
    // so a modal opened by a click is closed with result 0 from inside that loop.
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (auto* q = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        seen = true;
        q->done(0);
      }
    });
    timer.start();
  }
};

// Keys go to the focused widget when it is inside the dialog, else to the dialog itself, so they
// always land in the dialog.
QWidget* focusIn(QWidget* dialog) {
  QWidget* f = QApplication::focusWidget();
  return f != nullptr && dialog->isAncestorOf(f) ? f : dialog;
}

// ---- Options ---------------------------------------------------------------

class OptionsTest : public DialogTest {
 protected:
  std::unique_ptr<TemplateDialog> open() {
    // Returns null when an Options dialog is already open; showing it gives the controls real
    // geometry and visibility.
    std::unique_ptr<TemplateDialog> d(createOptionsDialog(nullptr));
    if (d) d->show();
    return d;
  }
  static QLineEdit* percent(TemplateDialog& d) { return d.control<QLineEdit>(optionsPercent); }
  static void type(TemplateDialog& d, const char* text) {
    // Select-all and Backspace empty the field, then each character is typed through the field's
    // input rules, so letters are dropped as they are typed.
    percent(d)->selectAll();
    QTest::keyClick(percent(d), Qt::Key_Backspace);
    QTest::keyClicks(percent(d), QString::fromLatin1(text));
  }
};

// Collects a combo box's item texts in order, so whole lists can be compared at once.
QStringList items(QComboBox* list) {
  QStringList all;
  for (int i = 0; i < list->count(); ++i) all << list->itemText(i);
  return all;
}

TEST_F(OptionsTest, ShowsTheSettings) {
  struct Case {
    uint32_t alpha;
    const char* shown;
  } cases[] = {{75, "71"}, {255, "0"}, {5, "99"}, {0, "100"}};
  for (const Case& c : cases) {
    settingSet(state.settings.alpha, c.alpha);
    auto d = open();
    ASSERT_TRUE(d);
    // The shown percentages fit 100 - alpha * 100 / 255 in integer division: 75 gives 7500 / 255 =
    // 29, shown as 71; 255 gives 0; 0 gives 100.
    EXPECT_EQ(percent(*d)->text(), QString::fromLatin1(c.shown)) << "alpha " << c.alpha;
    // Each dialog is closed by OK before the next open, since a second one is refused while one is
    // open.
    click(d.get(), controlOk);
  }

  settingSet(state.settings.confirmQuit, 1);
  settingSet(state.settings.divisionSymbol, 1);
  settingSet(state.settings.advanceMode, 1);
  settingSet(state.settings.autoEnd, 3);
  auto d = open();
  // optionsOpen is 1 exactly while a dialog is open and back to 0 after OK.
  EXPECT_EQ(state.optionsOpen, 1u);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Tallyfox Options"));
  // The title bar offers no close button.
  EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(d->control<QCheckBox>(optionsConfirmQuit)->isChecked());
  EXPECT_EQ(d->control<QCheckBox>(optionsConfirmQuit)->text(), QStringLiteral("Confirm Quit"));
  EXPECT_EQ(items(d->control<QComboBox>(optionsDivisionSymbol)), (QStringList{" : ", " / "}));
  EXPECT_EQ(items(d->control<QComboBox>(optionsAdvanceMode)), (QStringList{"Manual Advance", "Auto Advance"}));
  EXPECT_EQ(items(d->control<QComboBox>(optionsAutoEnd)),
            (QStringList{"Don't Auto-End", "End after 10 questions", "End after 20 questions",
                         "End after 50 questions", "End after 100 questions"}));
  EXPECT_EQ(d->control<QComboBox>(optionsDivisionSymbol)->currentIndex(), 1);
  EXPECT_EQ(d->control<QComboBox>(optionsAdvanceMode)->currentIndex(), 1);
  EXPECT_EQ(d->control<QComboBox>(optionsAutoEnd)->currentIndex(), 3);
  EXPECT_EQ(d->control(optionsPercent)->toolTip(),
            QStringLiteral("Tallyfox transparency percentage (Will not change until 'Transparent' is toggled)"));
  EXPECT_EQ(d->control(optionsDivisionSymbol)->toolTip(), QStringLiteral("Selects the type of problems"));
  EXPECT_EQ(d->control(optionsHelp)->toolTip(), QStringLiteral("Shows the ReadMe"));
  // The up-down sits at the edit's right edge, inside the edit's template rectangle.
  const QRect box = d->mapDialogRect(135, 62, 50, 14);
  EXPECT_EQ(d->control(optionsPercentUpDown)->geometry().right(), box.right());
  EXPECT_EQ(d->control(optionsPercent)->geometry().left(), box.left());
  EXPECT_LT(d->control(optionsPercent)->geometry().right(), d->control(optionsPercentUpDown)->geometry().left());
  // While it is open a second one is refused.
  EXPECT_EQ(createOptionsDialog(nullptr), nullptr);
  click(d.get(), controlOk);
  EXPECT_EQ(state.optionsOpen, 0u);
}

TEST_F(OptionsTest, OkStoresTheTypedPercentageAndTheChoices) {
  struct Case {
    const char* typed;
    uint32_t alpha;
  } cases[] = {{"71", 76}, {"1", 255}, {"50", 130}, {"250", 5}, {"", 255}};
  // The stored values are consistent with (101 - p) * 255 / 100 kept within 5 to 255: 71 gives 30
  // * 255 / 100 = 76, 50 gives 130, an empty field counts as 0 and is held to 255, and 250 falls
  // below the range and gives 5.
  for (const Case& c : cases) {
    auto d = open();
    type(*d, c.typed);
    // The field shows what was typed, even a value beyond 100.
    EXPECT_EQ(percent(*d)->text(), QString::fromLatin1(c.typed));
    click(d.get(), controlOk);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(settingGet(state.settings.alpha), c.alpha) << '"' << c.typed << '"';
  }

  // Letters can't be typed; the lists and the check box are stored; the
  // current user is reloaded.
  drillTextSet(state.userName, "stale");
  auto d = open();
  type(*d, "7x1");
  EXPECT_EQ(percent(*d)->text(), QStringLiteral("71"));
  d->control<QCheckBox>(optionsConfirmQuit)->setChecked(true);
  d->control<QComboBox>(optionsDivisionSymbol)->setCurrentIndex(1);
  d->control<QComboBox>(optionsAdvanceMode)->setCurrentIndex(1);
  d->control<QComboBox>(optionsAutoEnd)->setCurrentIndex(4);
  click(d.get(), controlOk);
  EXPECT_EQ(settingGet(state.settings.confirmQuit), 1u);
  EXPECT_EQ(settingGet(state.settings.divisionSymbol), 1u);
  EXPECT_EQ(settingGet(state.settings.advanceMode), 1u);
  EXPECT_EQ(settingGet(state.settings.autoEnd), 4u);
  EXPECT_EQ(settingGet(state.settings.alpha), 76u);
  char name[sizeof state.userName];
  drillTextGet(state.userName, name);
  // OK reloads the current user, replacing the stale name with "Bram", the first default user.
  EXPECT_STREQ(name, "Bram");

  // A stored index that has no item leaves its list without a selection,
  // and "OK" stores that as it is.
  settingSet(state.settings.autoEnd, 9);
  d = open();
  EXPECT_EQ(d->control<QComboBox>(optionsAutoEnd)->currentIndex(), -1);
  click(d.get(), controlOk);
  // The index -1 stored as an unsigned 32-bit value reads back as 0xFFFFFFFF.
  EXPECT_EQ(settingGet(state.settings.autoEnd), 0xFFFFFFFFu);
}

TEST_F(OptionsTest, ArrowsStepThePercentageBetweenZeroAndHundred) {
  settingSet(state.settings.alpha, 255);  // shows 0
  auto d = open();
  auto* upDown = d->control<UpDownControl>(optionsPercentUpDown);
  ASSERT_NE(upDown, nullptr);
  // Steps stay within 0 to 100: Down at 0 leaves 0, Up at 100 leaves 100, and the keyboard arrows
  // step like the buttons.
  QTest::mouseClick(upDown->downButton(), Qt::LeftButton);
  EXPECT_EQ(percent(*d)->text(), QStringLiteral("0"));
  for (int i = 0; i < 3; ++i) QTest::mouseClick(upDown->upButton(), Qt::LeftButton);
  EXPECT_EQ(percent(*d)->text(), QStringLiteral("3"));
  QTest::keyClick(percent(*d), Qt::Key_Down);
  EXPECT_EQ(percent(*d)->text(), QStringLiteral("2"));

  type(*d, "99");
  QTest::keyClick(percent(*d), Qt::Key_Up);
  EXPECT_EQ(percent(*d)->text(), QStringLiteral("100"));
  QTest::mouseClick(upDown->upButton(), Qt::LeftButton);
  EXPECT_EQ(percent(*d)->text(), QStringLiteral("100"));
  type(*d, "250");  // typed beyond the range: the next step comes back into it
  QTest::keyClick(percent(*d), Qt::Key_Up);
  // A typed 250 is brought back to 100 by the Up key rather than stepping to 251.
  EXPECT_EQ(percent(*d)->text(), QStringLiteral("100"));
  click(d.get(), controlOk);
  // 100 percent is stored as 5: (101 - 100) * 255 / 100 = 2 is raised to the lowest stored value.
  EXPECT_EQ(settingGet(state.settings.alpha), 5u);
}

// Run as the command runs it: modal. Escape, the close request and a second
// "Options..." do nothing; "Help!" opens the read-me and stays, also by
// Enter while it has the focus; Enter elsewhere is "OK".
TEST_F(OptionsTest, OnlyOkLeavesAndHelpStays) {
  int dialogs = 0;
  bool stayedOpen = false;
  // handleCommand runs the dialog modally and returns once it closes; the Answerer runs this
  // callback while the dialog is the active modal widget.
  Answerer answer(activeModal, [&](QWidget* w) {
    auto* d = static_cast<TemplateDialog*>(w);
    QTest::keyClick(focusIn(d), Qt::Key_Escape);
    d->close();
    handleCommand(cmdOptions);
    // dialogs becomes 2 only if the second Options command put up a new modal dialog.
    dialogs = 1 + (QApplication::activeModalWidget() != d ? 1 : 0);
    click(d, optionsHelp);
    button(d, optionsHelp)->setFocus();
    // Return on the focused Help! button opens the read-me a second time, which is why openedUrls
    // ends with two copies.
    QTest::keyClick(button(d, optionsHelp), Qt::Key_Return);
    stayedOpen = d->isVisible();
    type(*d, "50");
    d->control(optionsDivisionSymbol)->setFocus();
    // Return on the division list acts as OK and stores the typed 50 as 130.
    QTest::keyClick(d->control(optionsDivisionSymbol), Qt::Key_Return);
  });
  handleCommand(cmdOptions);
  ASSERT_TRUE(answer.answered());
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(stayedOpen);
  const std::string readMe = folder_ + "ReadMe.htm";
  EXPECT_EQ(openedUrls, (std::vector<std::string>{readMe, readMe}));
  EXPECT_EQ(settingGet(state.settings.alpha), 130u) << "Enter on the list was OK";
  EXPECT_EQ(state.optionsOpen, 0u);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// ---- User Details ----------------------------------------------------------

class DetailsTest : public DialogTest {
 protected:
  // Opens the dialog as the command does, with the mailbox held.
  std::unique_ptr<TemplateDialog> open(int32_t target) {
    state.detailsTarget.store(target);
    // The verdict is set as the command would set it; closing the dialog is expected to bring it
    // back to verdictNone.
    state.verdict.store(requestDialogOpen);
    std::unique_ptr<TemplateDialog> d(createDetailsDialog(nullptr));
    d->show();
    return d;
  }
  static QComboBox* list(TemplateDialog& d) { return d.control<QComboBox>(userDetailsList); }
  static QString nameField(TemplateDialog& d) { return list(d)->currentText(); }
  static QString notes(TemplateDialog& d) { return d.control<QPlainTextEdit>(userDetailsNotes)->toPlainText(); }
  static void typeName(TemplateDialog& d, const char* name) {
    // The name is typed into the combo box's own line edit, replacing its text.
    QLineEdit* field = list(d)->lineEdit();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QString::fromUtf8(name));
  }
  static void typeNotes(TemplateDialog& d, const char* text) {
    auto* box = d.control<QPlainTextEdit>(userDetailsNotes);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
      // Ctrl+Return inserts the line break, since a plain Return in the notes box acts as OK.
      if (i > 0) QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
      QTest::keyClicks(box, lines[i]);
    }
  }
  // Answers the deletion question with `key` (Qt::Key_Escape) or a button.
  static void deleteAnswering(TemplateDialog& d, int buttonId, QString* message = nullptr) {
    Answerer answer(activeModal, [&](QWidget* q) {
      if (message) *message = q->findChild<QPlainTextEdit*>(QString::number(messageText))->toPlainText();
      EXPECT_EQ(button(q, messageFirstButton)->text(), QStringLiteral("Yes, delete user"));
      EXPECT_EQ(button(q, messageSecondButton)->text(), QStringLiteral("No, do not delete"));
      // Passing Qt::Key_Escape presses Escape in the question instead of clicking a button; the
      // question's button texts are checked every time.
      if (buttonId == Qt::Key_Escape) QTest::keyClick(focusIn(q), Qt::Key_Escape);
      else click(q, buttonId);
    });
    click(&d, userDetailsDelete);
    EXPECT_TRUE(answer.answered());
  }
  static QStringList listItems(TemplateDialog& d) { return items(list(d)); }
};

// The five users a fresh database holds, in row order.
const std::vector<std::string> defaultUsers{"Bram", "Ned", "Nina", "Rosa", "Tobias"};

TEST_F(DetailsTest, OpensOnTheTargetWithTooltips) {
  // Target 2 is the third default user; a user without statistics shows level 0 and grade D.
  auto d = open(2);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("User Details"));
  EXPECT_EQ(listItems(*d), (QStringList{"Bram", "Ned", "Nina", "Rosa", "Tobias"}));
  EXPECT_EQ(list(*d)->currentIndex(), 2);
  EXPECT_EQ(nameField(*d), QStringLiteral("Nina"));
  EXPECT_EQ(d->control(userDetailsNext)->toolTip(), QStringLiteral("Show the next user"));
  EXPECT_EQ(d->control(userDetailsDelete)->toolTip(), QStringLiteral("Delete this user (This cannot be undone)"));
  EXPECT_EQ(d->control(userDetailsNotes)->toolTip(), QStringLiteral("Notes about this user"));
  EXPECT_EQ(d->control<QLabel>(userDetailsLevel)->text(), QStringLiteral("Level 0, D Grade"));
}

TEST_F(DetailsTest, SteppingAtEitherEndDoesNothing) {
  auto d = open(0);
  typeName(*d, "Zed");
  // Stepping past either end leaves the target and the field as they are and saves nothing,
  // neither the typed name nor the notes.
  click(d.get(), userDetailsPrevious);  // "<" on the first user
  EXPECT_EQ(state.detailsTarget.load(), 0);
  EXPECT_EQ(nameField(*d), QStringLiteral("Zed")) << "the edit stays in the field";
  EXPECT_EQ(names(), defaultUsers) << "nothing was saved";

  typeName(*d, "Bram");
  for (int i = 0; i < 4; ++i) click(d.get(), userDetailsNext);
  EXPECT_EQ(state.detailsTarget.load(), 4);
  EXPECT_EQ(nameField(*d), QStringLiteral("Tobias"));
  typeNotes(*d, "unsaved");
  click(d.get(), userDetailsNext);  // ">" on the last user
  EXPECT_EQ(state.detailsTarget.load(), 4);
  EXPECT_EQ(cellText(4, userColumnNotes), "");
  EXPECT_EQ(names(), defaultUsers);
}

TEST_F(DetailsTest, NewUserTwiceAppendsTwoEmptyUsers) {
  // Ned is given a nonzero statistic first, and the appended rows must still read 0 in every
  // statistic column.
  setCell(1, statisticsColumn(0, 0), 5);
  auto d = open(1);
  typeNotes(*d, "saved first");
  // The first New User saves the shown user's notes before appending; each click adds one row and
  // shows it.
  click(d.get(), userDetailsNew);
  click(d.get(), userDetailsNew);
  EXPECT_EQ(cellText(1, userColumnNotes), "saved first");
  EXPECT_EQ(names(), (std::vector<std::string>{"Bram", "Ned", "Nina", "Rosa", "Tobias", "New User", "New User"}));
  EXPECT_EQ(listItems(*d).size(), 7);
  EXPECT_EQ(list(*d)->currentIndex(), 6);
  EXPECT_EQ(state.detailsTarget.load(), 6);
  EXPECT_EQ(nameField(*d), QStringLiteral("New User"));
  EXPECT_EQ(notes(*d), QString());
  for (uint32_t row : {5u, 6u}) {
    EXPECT_EQ(cellText(row, userColumnNotes), "");
    for (uint32_t column = userColumnFirstStatistic; column <= userColumnCount; ++column)
      ASSERT_EQ(cellValue(row, column), 0u) << row << "," << column;
  }
  EXPECT_EQ(d->control<QLabel>(userDetailsLevel)->text(), QStringLiteral("Level 0, D Grade"));
}

TEST_F(DetailsTest, DeletingTheLastAndAMiddleUser) {
  auto d = open(4);
  QString message;
  deleteAnswering(*d, messageFirstButton, &message);
  EXPECT_EQ(message, QStringLiteral("Delete this user? This cannot be undone."));
  EXPECT_EQ(names(), (std::vector<std::string>{"Bram", "Ned", "Nina", "Rosa"}));
  EXPECT_EQ(state.detailsTarget.load(), 3) << "the user that is now last";
  EXPECT_EQ(nameField(*d), QStringLiteral("Rosa"));
  EXPECT_EQ(listItems(*d), (QStringList{"Bram", "Ned", "Nina", "Rosa"}));

  // Two steps back from row 3 reach row 1, Ned.
  click(d.get(), userDetailsPrevious);
  click(d.get(), userDetailsPrevious);  // Ned
  typeName(*d, "Ned, edited");  // pending edits of a deleted user are dropped
  deleteAnswering(*d, messageFirstButton);
  EXPECT_EQ(names(), (std::vector<std::string>{"Bram", "Nina", "Rosa"}));
  EXPECT_EQ(state.detailsTarget.load(), 1) << "the user that now has its row";
  EXPECT_EQ(nameField(*d), QStringLiteral("Nina"));
  EXPECT_EQ(listItems(*d), (QStringList{"Bram", "Nina", "Rosa"}));
}

TEST_F(DetailsTest, NoAndEscapeInTheQuestionKeepTheUser) {
  auto d = open(1);
  typeName(*d, "Neddy");
  // messageSecondButton is "No, do not delete"; Escape in the question must act the same way.
  for (int answer : {int(messageSecondButton), int(Qt::Key_Escape)}) {
    deleteAnswering(*d, answer);
    EXPECT_EQ(names(), defaultUsers);
    EXPECT_EQ(state.detailsTarget.load(), 1);
    EXPECT_EQ(nameField(*d), QStringLiteral("Neddy")) << "the edit is still there";
  }
  // The kept edit is saved by OK.
  click(d.get(), controlOk);
  EXPECT_EQ(cellText(1, userColumnName), "Neddy");
}

TEST_F(DetailsTest, RenameAndOkStoresTheName) {
  auto d = open(1);
  typeName(*d, "Neddy");
  typeNotes(*d, "two lines\nof notes");
  QTest::keyClick(d->control(userDetailsNotes), Qt::Key_Return);  // Enter in the notes box is "OK" too
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(state.verdict.load(), uint32_t(verdictNone));
  EXPECT_EQ(cellText(1, userColumnName), "Neddy");
  // The notes box's line break is stored as CR LF.
  EXPECT_EQ(cellText(1, userColumnNotes), "two lines\r\nof notes");

  // A long name and long notes are cut to 59 and 299 characters.
  d = open(2);
  // 70 and 320 characters exceed the cuts, so the stored lengths show the limits.
  typeName(*d, std::string(70, 'n').c_str());
  typeNotes(*d, std::string(320, 'x').c_str());
  QTest::keyClick(list(*d), Qt::Key_Return);  // Enter in the name field is "OK"
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(cellText(2, userColumnName), std::string(59, 'n'));
  EXPECT_EQ(cellText(2, userColumnNotes), std::string(299, 'x'));
}

TEST_F(DetailsTest, CancelKeepsTheEditsSavedByStepping) {
  auto d = open(1);
  typeName(*d, "Neddy");
  typeNotes(*d, "likes sums");
  // Stepping to the next user saves Ned's name and notes at once, which Cancel later keeps.
  click(d.get(), userDetailsNext);
  EXPECT_EQ(nameField(*d), QStringLiteral("Nina"));
  EXPECT_EQ(notes(*d), QString());
  EXPECT_EQ(list(*d)->itemText(1), QStringLiteral("Neddy")) << "the saved name shows in the list at once";
  typeName(*d, "Nina, not kept");
  // Escape drops only the edit made since the last step.
  QTest::keyClick(focusIn(d.get()), Qt::Key_Escape);  // Escape is "Cancel"
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(state.verdict.load(), uint32_t(verdictNone));
  EXPECT_EQ(cellText(1, userColumnName), "Neddy");
  EXPECT_EQ(cellText(1, userColumnNotes), "likes sums");
  EXPECT_EQ(cellText(2, userColumnName), "Nina");
}

TEST_F(DetailsTest, ChoosingInTheListSavesTheNameAsItStoodBeforeTheChoice) {
  auto d = open(0);
  typeName(*d, "Abe");
  list(*d)->setFocus();
  QTest::keyClick(list(*d), Qt::Key_Down);  // the next item: Qt puts its text into the field first
  // The dialog must still save "Abe", the text that stood before Qt replaced it, and move to row
  // 1.
  EXPECT_EQ(state.detailsTarget.load(), 1);
  EXPECT_EQ(nameField(*d), QStringLiteral("Ned"));
  EXPECT_EQ(cellText(0, userColumnName), "Abe");
  EXPECT_EQ(list(*d)->itemText(0), QStringLiteral("Abe"));
}

// Typing another user's exact name into the field is renaming the user
// shown, however the field is left: only a choice from the list switches.
TEST_F(DetailsTest, ATypedNameOfAnotherUserNeverSwitchesUsers) {
  // Each case types "Ned" into Bram's field and leaves a different way; names lists the rows
  // afterwards and row0Notes the notes then in row 0.
  struct Case {
    const char* leave;
    std::vector<std::string> names;  // rows afterwards
    std::string row0Notes;
  } cases[] = {
      {"Tab, then OK", {"Ned", "Ned", "Nina", "Rosa", "Tobias"}, "typed for Bram"},
      {"Enter", {"Ned", "Ned", "Nina", "Rosa", "Tobias"}, "typed for Bram"},
      {"Cancel", {"Bram", "Ned", "Nina", "Rosa", "Tobias"}, ""},
      {"Delete", {"Ned", "Nina", "Rosa", "Tobias"}, "nedsnotes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leave);
    // Every case starts from the five default users, since earlier cases rename or delete them.
    restartWithDefaults();
    setCellText(1, userColumnNotes, "nedsnotes");
    auto d = open(0);  // Bram
    // The dialog is made the active window so Tab moves the focus and the focus checks hold.
    QApplication::setActiveWindow(d.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    typeName(*d, "Ned");
    typeNotes(*d, "typed for Bram");
    list(*d)->lineEdit()->setFocus();
    const std::string leave = c.leave;
    ASSERT_TRUE(list(*d)->lineEdit()->hasFocus());
    if (leave == "Tab, then OK") {
      QTest::keyClick(list(*d)->lineEdit(), Qt::Key_Tab);
      EXPECT_FALSE(list(*d)->lineEdit()->hasFocus());
      EXPECT_EQ(state.detailsTarget.load(), 0);
      // Buttons here are clicked by raw id: 1 where the case says OK, 2 where it says Cancel, and
      // 1 again as the question's Yes.
      click(d.get(), 1);
    } else if (leave == "Enter") {
      QTest::keyClick(list(*d)->lineEdit(), Qt::Key_Return);
    } else if (leave == "Cancel") {
      click(d.get(), 2);
    } else {
      deleteAnswering(*d, 1);
      // After the deletion the next user, the real Ned, is shown in the field.
      EXPECT_EQ(nameField(*d), QStringLiteral("Ned"));
      click(d.get(), 2);
    }
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(userNames(), c.names);
    EXPECT_EQ(cellText(0, userColumnNotes), c.row0Notes);
    // In the Delete case the real Ned is row 0 afterwards, and is checked through row0Notes
    // instead.
    if (leave != "Delete") {
      EXPECT_EQ(cellText(1, userColumnNotes), "nedsnotes") << "the real Ned is untouched";
    }
  }
}

// Names and notes the tutor did not edit are written back byte for byte,
// even when they are not UTF-8 (a file from an 8-bit code page).
TEST_F(DetailsTest, UneditedNamesAndNotesStayByteForByte) {
  setCellText(0, userColumnName, "Am\xE9lie");
  // The bytes 0xE9 and 0xFF are not valid UTF-8 here, so a round trip through QString::fromUtf8
  // would replace them.
  setCellText(0, userColumnNotes, "caf\xE9 \xFF");
  auto d = open(0);
  click(d.get(), 1015);  // step away and back: both save
  click(d.get(), 1016);
  // Button 1 is OK, which saves once more.
  click(d.get(), 1);
  EXPECT_EQ(cellText(0, userColumnName), "Am\xE9lie");
  EXPECT_EQ(cellText(0, userColumnNotes), "caf\xE9 \xFF");
}

TEST_F(DetailsTest, ShowsTheReportAndGradeOfTheUser) {
  // Each statistics cell packs the correct answers in the high 16 bits and the answers given in
  // the low 16: (18 << 16) | 20 shows as 18 / 20 (90%).
  setCell(3, statisticsColumn(2, 0), (18u << 16) | 20u);  // Mul 1-10: 90 %, 5 points
  setCell(3, statisticsColumn(5, 1), (9u << 16) | 12u);   // Squ 13-24: 75 %, 22 points
  setCell(3, statisticsColumn(0, 1), (3u << 16) | 4u);    // Add 2-9: too few answers
  auto d = open(0);
  click(d.get(), userDetailsNext);
  click(d.get(), userDetailsNext);
  click(d.get(), userDetailsNext);  // Rosa
  const QString report = d->control<QPlainTextEdit>(userDetailsReport)->toPlainText();
  EXPECT_TRUE(report.startsWith(QStringLiteral("Results Report\n\n"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("Mul 1-10 18 / 20 (90%) 5 points\n")));
  EXPECT_TRUE(report.contains(QStringLiteral("Squ 13-24 9 / 12 (75%) 22 points\n")));
  EXPECT_TRUE(report.contains(QStringLiteral("Add 2-9 3 / 4 (75%) Not enough data\n")));
  // The total of 27 is the sum of the two rated rows, 5 + 22; the row with too few answers adds
  // nothing.
  EXPECT_TRUE(report.endsWith(QStringLiteral("\n27 points")));
  // g = 17 * 100 / 40 = 42
  EXPECT_EQ(d->control<QLabel>(userDetailsLevel)->text(), QStringLiteral("Level 1, C Grade"));
  click(d.get(), userDetailsPrevious);
  // Stepping back shows Nina, who has no statistics and so is at level 0.
  EXPECT_EQ(d->control<QLabel>(userDetailsLevel)->text(), QStringLiteral("Level 0, D Grade"));
}

// Decision: with every user deleted no user is shown; only "New User",
// "OK" and "Cancel" act, and nothing is written outside the rows in use.
TEST_F(DetailsTest, AfterTheLastUserIsDeletedOnlyNewUserOkAndCancelAct) {
  auto d = open(0);
  // Deleting at target 0 five times removes every row, each time showing the user that moves into
  // row 0.
  for (int i = 0; i < 5; ++i) deleteAnswering(*d, messageFirstButton);
  EXPECT_TRUE(names().empty());
  EXPECT_EQ(state.detailsTarget.load(), detailsNone);
  EXPECT_EQ(list(*d)->count(), 0);
  EXPECT_EQ(nameField(*d), QString());
  EXPECT_EQ(d->control<QPlainTextEdit>(userDetailsReport)->toPlainText(), QString());

  typeName(*d, "Ghost");
  {
    // The guard closes any question that Delete, < or > might open and records whether one
    // appeared.
    ModalGuard guard;
    click(d.get(), userDetailsDelete);
    click(d.get(), userDetailsNext);
    click(d.get(), userDetailsPrevious);
    EXPECT_FALSE(guard.seen) << "Delete asks nothing with no user shown";
  }
  EXPECT_TRUE(names().empty());
  EXPECT_EQ(state.detailsTarget.load(), detailsNone);

  // New User still works and becomes row 0.
  click(d.get(), userDetailsNew);
  EXPECT_EQ(names(), (std::vector<std::string>{"New User"}));
  EXPECT_EQ(state.detailsTarget.load(), 0);
  EXPECT_EQ(nameField(*d), QStringLiteral("New User"));
  click(d.get(), controlOk);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(state.verdict.load(), uint32_t(verdictNone));
}

// ---- Results ---------------------------------------------------------------

TEST_F(DetailsTest, ResultsClosesWithOkOrEscapeAndChangesNoUserData) {
  // The log uses CR LF line ends; the dialog shows them as plain line feeds.
  const char* log = "Mode: Add 1-10\r\n\r\n7 + 5 = 12               Correct!                 3.250 Scs      \r\n";
  state.sessionLog = std::make_unique<char[]>(sessionLogCapacity);
  std::strcpy(state.sessionLog.get(), log);
  state.sessionLogLength = static_cast<uint32_t>(std::strlen(log));
  // The database file's bytes are taken before both runs and compared after them, so any write by
  // the dialog would show.
  const std::vector<uint8_t> before = databaseBytes();
  ASSERT_FALSE(before.empty());

  for (bool escape : {false, true}) {
    state.verdict.store(verdictRecorded);
    auto d = open(detailsResults);
    // open() sets requestDialogOpen, so verdictRecorded is stored again to check that closing
    // clears that verdict too.
    state.verdict.store(verdictRecorded);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Results"));
    EXPECT_EQ(d->control<QPlainTextEdit>(resultsLog)->toPlainText(),
              QStringLiteral("Mode: Add 1-10\n\n7 + 5 = 12               Correct!                 3.250 Scs      \n"));
    d->onCommand(userDetailsNew);  // not a control of this dialog: nothing
    if (escape) QTest::keyClick(focusIn(d.get()), Qt::Key_Escape);
    else click(d.get(), controlOk);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(state.verdict.load(), uint32_t(verdictNone));
    // The target keeps detailsResults after the dialog closes.
    EXPECT_EQ(state.detailsTarget.load(), detailsResults);
  }
  EXPECT_EQ(databaseBytes(), before);
}

// ---- About box -------------------------------------------------------------

class AboutTest : public DialogTest {
 protected:
  std::unique_ptr<TemplateDialog> open() {
    std::unique_ptr<TemplateDialog> d(createAboutBox(nullptr));
    // Shown so the visibility and geometry checks work.
    if (d) d->show();
    return d;
  }
  static QString page(TemplateDialog& d) { return d.control<QPlainTextEdit>(aboutPageBox)->toPlainText(); }
  static QString describe() {
    char text[systemDescriptionCapacity];
    // describeSystem writes into a fixed buffer of systemDescriptionCapacity bytes, which is read
    // back as UTF-8.
    describeSystem(text);
    return QString::fromUtf8(text);
  }
};

TEST_F(AboutTest, ShowsBothPages) {
  // A data folder apart from the program folder, as with the marker file.
  textCopy("/home/someone/.local/share/Corvanix/Tallyfox/", state.dataFolder);
  auto d = open();
  EXPECT_EQ(state.aboutOpen, 1u);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("About Tallyfox"));
  EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(d->control<QLineEdit>(aboutMailAddress)->text(), QStringLiteral("support@tallyfox.example"));
  EXPECT_EQ(d->control<QLineEdit>(aboutSiteAddress)->text(),
            QStringLiteral("https://www.tallyfox.example/det.php?prog=Tallyfox"));
  EXPECT_TRUE(d->control<QLineEdit>(aboutSiteAddress)->isReadOnly());
  auto* pages = d->control<QComboBox>(aboutPageList);
  EXPECT_EQ(items(pages), (QStringList{"Prog Dirs", "Diagnostics"}));
  EXPECT_EQ(pages->currentIndex(), 0);
  // The Prog Dirs page names the program folder, the temporary folder here, and then the data
  // folder.
  EXPECT_EQ(page(*d), QStringLiteral("Location of program:\n") + QString::fromStdString(folder_) +
                          QStringLiteral("\n\nWhere program stores user data:\n/home/someone/.local/share/Corvanix/Tallyfox/"));
  EXPECT_EQ(button(d.get(), aboutOpenDirs)->text(), QStringLiteral("Open Dirs"));
  EXPECT_TRUE(button(d.get(), aboutOpenDirs)->isVisible());
  EXPECT_TRUE(
      button(d.get(), aboutOpenDirs)->toolTip().startsWith(QStringLiteral("Opens the directory where the program")));
  // The page text box stands between the links and the page list.
  const QRect text = d->control(aboutPageBox)->geometry();
  EXPECT_GT(text.top(), d->control(aboutSiteAddress)->geometry().bottom());
  EXPECT_LT(text.bottom(), pages->geometry().top());
  EXPECT_LE(text.right(), d->width());

  pages->setFocus();
  // Down on the focused list switches to Diagnostics, whose text is the system description and two
  // line breaks, and which hides Open Dirs.
  QTest::keyClick(pages, Qt::Key_Down);
  EXPECT_EQ(pages->currentIndex(), 1);
  EXPECT_EQ(page(*d), describe() + QStringLiteral("\n\n"));
  EXPECT_FALSE(describe().isEmpty());
  EXPECT_FALSE(button(d.get(), aboutOpenDirs)->isVisible());
  // onCommand reaches the handler even with the button hidden, showing that the handler itself
  // depends on the page shown.
  d->onCommand(aboutOpenDirs);  // hidden on this page, and it opens nothing here
  EXPECT_TRUE(openedUrls.empty());
  QTest::keyClick(pages, Qt::Key_Up);
  EXPECT_EQ(page(*d).left(21), QStringLiteral("Location of program:\n"));
  click(d.get(), controlOk);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(state.aboutOpen, 0u);
}

TEST_F(AboutTest, OpenDirsOpensBothFoldersInOrderAndGoToSiteTheAddress) {
  textCopy("/tmp/data-elsewhere/", state.dataFolder);
  auto d = open();
  // Switching pages away and back first checks that Open Dirs still acts once the Prog Dirs page
  // is shown again.
  d->control<QComboBox>(aboutPageList)->setCurrentIndex(1);
  d->control<QComboBox>(aboutPageList)->setCurrentIndex(0);
  click(d.get(), aboutOpenDirs);
  EXPECT_EQ(openedUrls, (std::vector<std::string>{folder_, "/tmp/data-elsewhere/"}));
  EXPECT_EQ(d->control<QComboBox>(aboutPageList)->currentIndex(), 0);
  EXPECT_TRUE(page(*d).startsWith(QStringLiteral("Location of program:")));
  openedUrls.clear();
  click(d.get(), aboutSiteButton);
  EXPECT_EQ(openedUrls, (std::vector<std::string>{"https://www.tallyfox.example/det.php?prog=Tallyfox"}));
  click(d.get(), controlOk);
}

// The mail link through the desktop opener: subject and body arrive intact.
TEST_F(AboutTest, MailLinkCarriesSubjectAndBody) {
  UrlCatcher catcher;
  // Here the desktop opener is installed in place of the recorder, and mailto URLs are routed
  // through QDesktopServices to the catcher's open slot.
  installUrlOpener();
  QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
  auto d = open();
  click(d.get(), aboutMailButton);
  // The handler is removed right after the click so it does not outlive the test.
  QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
  ASSERT_EQ(catcher.urls.size(), 1);
  const QUrl url = catcher.urls[0];
  EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(url.path(), QStringLiteral("support@tallyfox.example"));
  QUrlQuery query(url);
  EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Tallyfox"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
            QStringLiteral("v10 ") + describe() + QStringLiteral(" "));
  click(d.get(), controlOk);
}

// Run as the command runs it: Escape and a second "About" do nothing while
// it is open; Enter is "Close" (its initial focus).
TEST_F(AboutTest, EscapeAndASecondAboutDoNothingEnterCloses) {
  bool stayed = false, second = false, closeFocused = false;
  Answerer answer(activeModal, [&](QWidget* w) {
    auto* d = static_cast<TemplateDialog*>(w);
    // The close button has the focus when the dialog opens, so Return presses it.
    closeFocused = d->focusWidget() == button(d, controlOk);
    QTest::keyClick(focusIn(d), Qt::Key_Escape);
    d->close();
    stayed = d->isVisible();
    handleCommand(cmdAbout);  // returns at once
    // second stays false when the second command put up no modal dialog of its own.
    second = QApplication::activeModalWidget() != d;
    QTest::keyClick(focusIn(d), Qt::Key_Return);
  });
  handleCommand(cmdAbout);
  ASSERT_TRUE(answer.answered());
  EXPECT_TRUE(closeFocused);
  EXPECT_TRUE(stayed);
  EXPECT_FALSE(second);
  EXPECT_EQ(state.aboutOpen, 0u);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(openedUrls.empty());
}

// ---- Through the menu commands and the session worker --------------------

// "Edit " and "Add User" reach the dialog through the worker, and the
// worker finds the current user again by name after it closes.
TEST_F(ProgramTest, EditAndAddUserOpenTheUserDetailsDialog) {
  ASSERT_TRUE(start(welcomeStart));
  // cmdUserFirst + 1 chooses the second user, Ned.
  handleCommand(cmdUserFirst + 1);  // Ned
  QString shown;
  uint32_t verdictWhileOpen = 0;
  {
    Answerer rename(activeModal, [&](QWidget* w) {
      auto* d = static_cast<TemplateDialog*>(w);
      // While the dialog is open the verdict reads requestDialogOpen, set on the way through the
      // worker.
      verdictWhileOpen = state.verdict.load();
      auto* list = d->control<QComboBox>(userDetailsList);
      shown = list->currentText();
      list->lineEdit()->selectAll();
      // With all text selected, the typed name replaces it.
      QTest::keyClicks(list->lineEdit(), QStringLiteral("Zack"));
      click(d, controlOk);
    });
    handleCommand(cmdEditUser);
    ASSERT_TRUE(waitUntil([&] { return rename.answered(); }));
  }
  EXPECT_EQ(shown, QStringLiteral("Ned"));
  EXPECT_EQ(verdictWhileOpen, uint32_t(requestDialogOpen));
  // The worker frees the mailbox and clears the verdict after the dialog closes; both are waited
  // for before the current user is checked.
  ASSERT_TRUE(waitUntil([] { return state.verdict.load() == verdictNone && state.mailboxFreeEvent.isSet(); }));
  EXPECT_EQ(text("user"), "Zack");
  EXPECT_EQ(settingGet(state.settings.userRow), 4u) << "sorted to the end, found again by name";

  int32_t rowShown = -9;
  {
    Answerer add(activeModal, [&](QWidget* w) {
      auto* d = static_cast<TemplateDialog*>(w);
      shown = d->control<QComboBox>(userDetailsList)->currentText();
      rowShown = state.detailsTarget.load();
      click(d, controlCancel);
    });
    handleCommand(cmdAddUser);
    ASSERT_TRUE(waitUntil([&] { return add.answered(); }));
  }
  EXPECT_EQ(shown, QStringLiteral("New User"));
  // The added user is row 5, after the five existing rows.
  EXPECT_EQ(rowShown, 5);
  ASSERT_TRUE(waitUntil([] { return state.verdict.load() == verdictNone && state.mailboxFreeEvent.isSet(); }));
  EXPECT_EQ(text("user"), "Zack");
  {
    std::lock_guard g(state.userTableLock);
    EXPECT_EQ(state.userTable.usedRows, 6u) << "Cancel keeps the added user";
  }
  exitProgram();
}

// Every user deleted: the program runs on with no user, and the next start
// brings the five default users back.
TEST_F(ProgramTest, DeletingEveryUserLeavesARunningProgramThatRestoresTheDefaults) {
  ASSERT_TRUE(start(welcomeStart));
  {
    Answerer deleteAll(activeModal, [&](QWidget* w) {
      auto* d = static_cast<TemplateDialog*>(w);
      // Each deletion question is answered by its own Answerer, nested inside the one handling the
      // dialog.
      for (int i = 0; i < 5; ++i) {
        Answerer yes(activeModal, [](QWidget* q) { click(q, messageFirstButton); });
        click(d, userDetailsDelete);
        EXPECT_TRUE(yes.answered());
      }
      EXPECT_EQ(d->control<QComboBox>(userDetailsList)->count(), 0);
      click(d, controlOk);
    });
    handleCommand(cmdEditUser);
    ASSERT_TRUE(waitUntil([&] { return deleteAll.answered(); }));
  }
  ASSERT_TRUE(waitUntil([] { return state.verdict.load() == verdictNone && state.mailboxFreeEvent.isSet(); }));
  {
    std::lock_guard g(state.userTableLock);
    EXPECT_EQ(state.userTable.usedRows, 0u);
  }
  exitProgram();

  // A fresh start after the reset loads the five defaults, with Bram as the current user.
  resetProgramState();
  ASSERT_TRUE(start(noWelcome));
  {
    std::lock_guard g(state.userTableLock);
    EXPECT_EQ(state.userTable.usedRows, 5u);
  }
  EXPECT_EQ(text("user"), "Bram");
  exitProgram();
}

}  // namespace

// Both program icons decode from the embedded PNG files at their three
// sizes, each a drawn picture (not blank), though the format is never
// guessed from the data.
TEST(ProgramIcon, BothIconsCarryTheirThreeDrawnSizes) {
  // Each resource id is checked for the three sizes, and the middle pixel of the 48-pixel image
  // must have nonzero alpha.
  for (int resource : {500, 502}) {
    const QIcon icon = programIcon(resource);
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)})) << resource;
    const QImage image = icon.pixmap(QSize(48, 48)).toImage();
    EXPECT_GT(qAlpha(image.pixel(24, 24)), 0) << resource << ": the middle of the icon is drawn";
  }
}
