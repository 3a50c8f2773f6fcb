// SPDX-License-Identifier: GPL-3.0-or-later
// The message dialog and the template layer under it.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>

#include "shell/dialogs/control_ids.h"
#include "shell/dialogs/dialog_template.h"
#include "shell/dialogs/message_dialog.h"
#include "helpers.h"

namespace {

// One way of answering the message dialog, with the button id that askMessage must then return;
// name labels the generated test.
struct AnswerCase {
  const char* name;
  std::function<void(QWidget*)> answer;
  int32_t expected;
};

// GoogleTest calls this overload to print a case, so failures show its name instead of the bytes
// of the struct.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class MessageDialogAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(MessageDialogAnswers, GivesTheButtonsNumber) {
  // Preset so that the check at the end sees a value written by this dialog, not one left from an
  // earlier case.
  messageResult = 7;
  // The Answerer must exist before askMessage, which blocks in the dialog's modal loop; its timer
  // keeps polling inside that loop.
  Answerer answerer(activeModal, GetParam().answer);
  int32_t answer = askMessage(nullptr, "Are you sure that you want to exit Tallyfox?", "Yes, close please",
                              "No, keep running", true);
  EXPECT_TRUE(answerer.answered());
  EXPECT_EQ(answer, GetParam().expected);
  EXPECT_EQ(messageResult, GetParam().expected);
  // The request is consumed by the dialog.
  EXPECT_EQ(messageRequest.message, nullptr);
  EXPECT_EQ(messageRequest.firstCaption, nullptr);
  EXPECT_FALSE(messageRequest.smallFont);
}

// Controls are found by object name, which is their id written in decimal.
static QPushButton* button(QWidget* dialog, int id) {
  return dialog->findChild<QPushButton*>(QString::number(id));
}

// The last lambda names each generated test after its case. In TabThenEnter, Tab moves focus from
// the first button to the second, so Return presses the second.
INSTANTIATE_TEST_SUITE_P(
    Answers, MessageDialogAnswers,
    ::testing::Values(
        AnswerCase{"FirstButton",
                   [](QWidget* d) { QTest::mouseClick(button(d, messageFirstButton), Qt::LeftButton); },
                   messageFirstButton},
        AnswerCase{"SecondButton",
                   [](QWidget* d) { QTest::mouseClick(button(d, messageSecondButton), Qt::LeftButton); },
                   messageSecondButton},
        // Keys go to the dialog's focus widget, whether or not the platform
        // has activated the window.
        AnswerCase{"EnterOnInitialFocus", [](QWidget* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Return); },
                   messageFirstButton},
        AnswerCase{"Escape", [](QWidget* d) { QTest::keyClick(d->focusWidget(), Qt::Key_Escape); },
                   messageSecondButton},
        AnswerCase{"TabThenEnter",
                   [](QWidget* d) {
                     QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
                     // focusWidget is read again because the Tab above has moved the focus.
                     QTest::keyClick(d->focusWidget(), Qt::Key_Return);
                   },
                   messageSecondButton}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// What the dialog shows: texts, fonts, focus, no close box, and a close
// request that leaves it open.
TEST(MessageDialog, ShowsTheRequestAndCannotBeClosedWithoutAnAnswer) {
  // The fields are filled inside the callback because the dialog is gone once askMessage returns;
  // they are checked after it.
  struct Seen {
    QString message, first, second, title;
    int messageCell = 0, buttonCell = 0;
    bool focusOnFirst = false, closeBox = true, stillOpenAfterClose = false, topmost = false;
  } seen;
  auto look = [&seen](QWidget* d) {
    auto* box = d->findChild<QPlainTextEdit*>(QString::number(messageText));
    seen.message = box->toPlainText();
    seen.first = button(d, messageFirstButton)->text();
    seen.second = button(d, messageSecondButton)->text();
    seen.title = d->windowTitle();
    QFontMetrics m(box->font()), b(button(d, messageFirstButton)->font());
    // Ascent plus descent gives the font's cell height in pixels, expected near 16 for the small
    // font and near 20 otherwise, within one.
    seen.messageCell = m.ascent() + m.descent();
    seen.buttonCell = b.ascent() + b.descent();
    seen.focusOnFirst = d->focusWidget() == button(d, messageFirstButton);
    seen.closeBox = d->windowFlags() & Qt::WindowCloseButtonHint;
    seen.topmost = d->windowFlags() & Qt::WindowStaysOnTopHint;
    // close() must be refused by the dialog; it is still visible afterwards, and only the button
    // click then ends it.
    d->close();
    seen.stillOpenAfterClose = d->isVisible();
    QTest::mouseClick(button(d, messageFirstButton), Qt::LeftButton);
  };

  // The same checks run once with the small message font and once with the normal one.
  for (bool small : {true, false}) {
    Answerer answerer(activeModal, look);
    askMessage(nullptr, "Thanks for trying Tallyfox. We hope you like it.", "Start", "Open ReadMe", small);
    ASSERT_TRUE(answerer.answered());
    EXPECT_EQ(seen.message, QStringLiteral("Thanks for trying Tallyfox. We hope you like it."));
    EXPECT_EQ(seen.first, QStringLiteral("Start"));
    EXPECT_EQ(seen.second, QStringLiteral("Open ReadMe"));
    EXPECT_EQ(seen.title, QStringLiteral("Tallyfox 1.0"));
    EXPECT_NEAR(seen.messageCell, small ? 16 : 20, 1);
    EXPECT_NEAR(seen.buttonCell, 20, 1);
    EXPECT_TRUE(seen.focusOnFirst);
    EXPECT_FALSE(seen.closeBox);
    EXPECT_TRUE(seen.topmost);
    EXPECT_TRUE(seen.stillOpenAfterClose);
  }
}

// A long message wraps inside its box; the buttons keep their places.
TEST(MessageDialog, LongMessageWrapsAndButtonsStay) {
  // A dialog built from the same template gives the button's place for a short message, to compare
  // with the place shown for the long one.
  TemplateDialog reference(templateMessage, nullptr);
  const QRect first = reference.control(messageFirstButton)->geometry();
  QRect seenFirst;
  double lines = 0;
  Answerer answerer(activeModal, [&](QWidget* d) {
    seenFirst = button(d, messageFirstButton)->geometry();
    auto* box = d->findChild<QPlainTextEdit*>(QString::number(messageText));
    // A plain-text layout measures its height in lines.
    lines = box->document()->documentLayout()->documentSize().height();
    QTest::mouseClick(button(d, messageSecondButton), Qt::LeftButton);
  });
  askMessage(nullptr, "This message is far too long to stand on one line of the box, so it has to wrap onto more.",
             "Yes", "No", false);
  EXPECT_EQ(seenFirst, first);
  // A height above one line shows that the text wrapped.
  EXPECT_GT(lines, 1);
}

// Controls stand at their template rectangles in dialog units.
TEST(DialogTemplate, PlacesControlsInDialogUnits) {
  TemplateDialog results(templateResults, nullptr);
  EXPECT_EQ(results.windowTitle(), QStringLiteral("Results"));
  // mapDialogRect turns template units into pixels; the window's size is the mapped 315 by 400
  // rectangle.
  EXPECT_EQ(results.size(), results.mapDialogRect(0, 0, 315, 400).size());
  EXPECT_EQ(results.control(controlOk)->geometry(), results.mapDialogRect(40, 330, 200, 30));
  EXPECT_EQ(results.control(resultsLog)->geometry(), results.mapDialogRect(5, 20, 300, 300));
  EXPECT_TRUE(qobject_cast<QPushButton*>(results.control(controlOk))->isDefault());
  // One horizontal unit is a quarter of the average character width.
  EXPECT_EQ(results.mapDialogRect(4, 8, 0, 0).topLeft(), QPoint(results.baseX(), results.baseY()));
  EXPECT_GT(results.baseX(), 2);
  EXPECT_GT(results.baseY(), 8);
}

}  // namespace
