// SPDX-License-Identifier: GPL-3.0-or-later
// The program through Qt's accessibility interface, as a screen reader
// reads it: the drill screen's named fields follow the keys typed and send
// their change events; the menu and the dialogs' controls carry names.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <memory>
#include <vector>

#include "program.h"
#include "shell/app/drill_accessible.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/details_dialog.h"
#include "shell/dialogs/dialog_template.h"
#include "shell/dialogs/options_dialog.h"

namespace {

// What the update handler received: the event type and the name of the
// object it came from.
struct Heard {
  QAccessible::Event type;
  QString name;
  QString value;
};
// A function-local static keeps one list for the whole test program; SetUp clears it so each test
// sees only its own events.
std::vector<Heard>& heard() {
  static std::vector<Heard> events;
  return events;
}
// Installed as the drill screen's announcement listener; the name and value are read when the
// event arrives, so a later change to the field does not alter what was recorded.
void listen(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  // An event with no interface carries no name to record and is dropped.
  if (iface == nullptr) return;
  heard().push_back({event->type(), iface->text(QAccessible::Name), iface->text(QAccessible::Value)});
}
// The default null value matches any value; an empty but non-null QString would match only an
// empty value.
bool heardEvent(QAccessible::Event type, const QString& name, const QString& value = QString()) {
  for (const Heard& h : heard())
    if (h.type == type && h.name == name && (value.isNull() || h.value == value)) return true;
  return false;
}

class Accessibility : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // Clearing after the base SetUp discards anything left from an earlier test.
    heard().clear();
    // The offscreen platform has no accessibility bridge, so Qt's own
    // update handler never runs; the drill screen's test listener hears
    // what the bridge would be sent.
    setDrillAnnouncementListener(&listen);
  }
  void TearDown() override {
    // The listener is removed before the base TearDown so it is not left installed for the next
    // test.
    setDrillAnnouncementListener(nullptr);
    ProgramTest::TearDown();
  }
  // The drill screen's field with this name.
  static QAccessibleInterface* field(QAccessibleInterface* screen, const QString& name) {
    // Returns the first child whose accessible Name matches, or null when none does.
    for (int i = 0; i < screen->childCount(); ++i)
      if (screen->child(i)->text(QAccessible::Name) == name) return screen->child(i);
    return nullptr;
  }
};

// The name a screen reader gives a dialog control: its own accessible
// name, else the text of the label linked to it as its buddy.
QString controlName(QWidget* control) {
  // A widget Qt has no accessible interface for gets an empty name.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
  if (iface == nullptr) return QString();
  // Label relations list the interfaces that label this one; the first with a non-empty Name wins
  // over the control's own name.
  for (const auto& [label, relation] : iface->relations(QAccessible::Label))
    if (!label->text(QAccessible::Name).isEmpty()) return label->text(QAccessible::Name);
  return iface->text(QAccessible::Name);
}

TEST_F(Accessibility, DrillScreenReadsTheProblemAnswerAndVerdictAsKeysAreTyped) {
  ASSERT_TRUE(start(welcomeStart));
  QAccessibleInterface* screenIface = QAccessible::queryAccessibleInterface(screen());
  ASSERT_NE(screenIface, nullptr);
  // Exactly nine children: the nine names checked next, with nothing else exposed.
  ASSERT_EQ(screenIface->childCount(), 9);
  for (const char* name : {"Problem", "Answer", "Verdict", "User", "Mode", "Session time", "Problem time",
                           "Session score", "Total score"})
    ASSERT_NE(field(screenIface, QString::fromLatin1(name)), nullptr) << name;
  QAccessibleInterface* problem = field(screenIface, QStringLiteral("Problem"));
  QAccessibleInterface* answer = field(screenIface, QStringLiteral("Answer"));
  QAccessibleInterface* verdict = field(screenIface, QStringLiteral("Verdict"));
  EXPECT_EQ(problem->text(QAccessible::Value), QStringLiteral("Ready?"));
  EXPECT_EQ(screenIface->text(QAccessible::Name), QStringLiteral("Ready?"));
  EXPECT_EQ(answer->text(QAccessible::Value), QStringLiteral("Click screen to start"));
  EXPECT_EQ(field(screenIface, QStringLiteral("User"))->text(QAccessible::Value), QString::fromUtf8(state.userName));
  EXPECT_EQ(field(screenIface, QStringLiteral("Mode"))->text(QAccessible::Value), QStringLiteral("Add 1-10"));
  EXPECT_EQ(field(screenIface, QStringLiteral("Session score"))->text(QAccessible::Value),
            QStringLiteral("0 of 0 (100%)"));
  ASSERT_NE(problem->textInterface(), nullptr);
  // Characters 0 to 6 of the problem's text interface cover all of "Ready?", checking that the
  // field also exposes its text by offset.
  EXPECT_EQ(problem->textInterface()->text(0, 6), QStringLiteral("Ready?"));

  // Return starts the session; the state check makes sure a problem is now waiting for an answer.
  QTest::keyClick(screen(), Qt::Key_Return);
  ASSERT_EQ(state.drillState.load(), drillAwaiting);
  // Add 1-10: "a + b" is spoken "a plus b".
  const QString shown = QString::fromUtf8(state.problemText);
  QString spoken = shown;
  // For example a shown "3 + 4" is expected to be spoken as "3 plus 4".
  spoken.replace(QStringLiteral(" + "), QStringLiteral(" plus "));
  EXPECT_EQ(problem->text(QAccessible::Value), spoken);
  EXPECT_EQ(screenIface->text(QAccessible::Name), spoken);
  // The change events are waited for, since they may reach the listener after the key press
  // returns.
  EXPECT_TRUE(waitUntil([&] { return heardEvent(QAccessible::NameChanged, spoken); }))
      << "the screen is renamed with the new problem";
  EXPECT_TRUE(heardEvent(QAccessible::ValueChanged, QStringLiteral("Problem"), spoken));
  EXPECT_EQ(answer->text(QAccessible::Value), QStringLiteral("= "));

  // The expected answer is typed digit by digit; Qt's key codes Key_0 to Key_9 are consecutive, so
  // Key_0 + d is the key for digit d.
  const std::string digits = std::to_string(state.expectedAnswer.load());
  QTest::keyClick(screen(), Qt::Key(Qt::Key_0 + (digits[0] - '0')));
  // Only the first digit has been typed here, so the answer field shows "= " and one digit, and a
  // TextUpdated event is checked before the answer is complete.
  EXPECT_EQ(answer->text(QAccessible::Value), QStringLiteral("= ") + QChar(digits[0]));
  EXPECT_TRUE(waitUntil([&] {
    return heardEvent(QAccessible::TextUpdated, QStringLiteral("Answer"), QStringLiteral("= ") + QChar(digits[0]));
  }));
  // The last digit completes the answer, after which feedbackText holds the verdict.
  for (size_t i = 1; i < digits.size(); ++i) QTest::keyClick(screen(), Qt::Key(Qt::Key_0 + (digits[i] - '0')));
  // "Correct!", or "Correct... but slow" on a busy machine.
  const QString judged = QString::fromUtf8(state.feedbackText);
  EXPECT_TRUE(judged.startsWith(QStringLiteral("Correct"))) << judged.toStdString();
  EXPECT_EQ(verdict->text(QAccessible::Value), judged);
  EXPECT_TRUE(waitUntil([&] { return heardEvent(QAccessible::Alert, QStringLiteral("Verdict"), judged); }))
      << "the verdict is announced";
  EXPECT_EQ(screenIface->text(QAccessible::Description), judged);
  EXPECT_TRUE(waitUntil([&] {
    // The score field is read inside waitUntil because it changes only after the answer is
    // recorded.
    return field(screenIface, QStringLiteral("Session score"))->text(QAccessible::Value).startsWith("1 of 1");
  })) << "the score follows the recorded answer";
  EXPECT_TRUE(waitUntil([] { return heardEvent(QAccessible::ValueChanged, QStringLiteral("Session score")); }));
  exitProgram();
}

TEST_F(Accessibility, EveryDialogControlHasAName) {
  ASSERT_TRUE(start(welcomeStart));
  struct Expect {
    int id;
    const char* name;
  };
  // ASSERT_NE inside the lambda returns from the lambda only, so a missing control ends that call
  // of check, not the whole test.
  auto check = [](TemplateDialog& dialog, std::initializer_list<Expect> expected) {
    for (const Expect& e : expected) {
      QWidget* control = dialog.control(e.id);
      ASSERT_NE(control, nullptr) << e.id;
      EXPECT_EQ(controlName(control), QString::fromUtf8(e.name)) << "control " << e.id;
    }
  };
  {
    std::unique_ptr<TemplateDialog> options(createOptionsDialog(shell.mainWindow));
    check(*options, {{optionsDivisionSymbol, "Division Symbol"}, {optionsAdvanceMode, "Advance"},
                     {optionsAutoEnd, "Auto-End"}, {optionsPercent, "Transparency"},
                     {optionsConfirmQuit, "Confirm Quit"}, {optionsHelp, "Help!"}, {controlOk, "OK"}});
    auto* upDown = options->control<UpDownControl>(optionsPercentUpDown);
    EXPECT_EQ(controlName(upDown->upButton()), QStringLiteral("Up"));
    EXPECT_EQ(controlName(upDown->downButton()), QStringLiteral("Down"));
    // The dialog is deleted rather than closed through OK, so the open flag it set is cleared by
    // hand; createOptionsDialog refuses a new dialog while that flag is set.
    state.optionsOpen = 0;
  }
  {
    std::unique_ptr<TemplateDialog> about(createAboutBox(shell.mainWindow));
    check(*about, {{aboutMailAddress, "E-mail address"}, {aboutSiteAddress, "Web site"}, {aboutPageBox, "Page text"},
                   {aboutPageList, "Page"}, {aboutOpenDirs, "Open Dirs"}, {controlOk, "Close"}});
    state.aboutOpen = 0;
  }
  // A detailsTarget of 0 opens User Details on the first user; detailsResults makes the same
  // factory build the Results dialog.
  state.detailsTarget.store(0);
  {
    std::unique_ptr<TemplateDialog> details(createDetailsDialog(shell.mainWindow));
    check(*details, {{userDetailsList, "User:"}, {userDetailsReport, "Results report"}, {userDetailsNotes, "Notes:"},
                     {userDetailsPrevious, "Previous user"}, {userDetailsNext, "Next user"},
                     {userDetailsDelete, "Delete"}, {userDetailsNew, "New User"}, {controlCancel, "Cancel"}});
  }
  state.detailsTarget.store(detailsResults);
  {
    std::unique_ptr<TemplateDialog> results(createDetailsDialog(shell.mainWindow));
    check(*results, {{resultsLog, "Finished! Here are the results."}, {controlOk, "OK"}});
    // The log reads line by line.
    results->control<QPlainTextEdit>(resultsLog)->setPlainText(QStringLiteral("first line\nsecond line"));
    QAccessibleInterface* log = QAccessible::queryAccessibleInterface(results->control(resultsLog));
    ASSERT_NE(log->textInterface(), nullptr);
    int start = 0, end = 0;
    // "first line\n" is 11 characters, so offset 13 falls inside "second line"; trimmed() drops
    // any line break the boundary includes.
    EXPECT_EQ(log->textInterface()->textAtOffset(13, QAccessible::LineBoundary, &start, &end).trimmed(),
              QStringLiteral("second line"));
  }
  state.verdict.store(verdictNone);
  exitProgram();
}

}  // namespace
