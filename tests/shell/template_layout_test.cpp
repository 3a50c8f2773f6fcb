// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog template as the program builds it: each control at its
// rectangle, the tab order of the template, no caption or list item cut at
// the default font, read-only edits that take the focus on a click, and
// single-line fields shown from their start.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <memory>
#include <string>
#include <vector>

#include "helpers.h"
#include "shell/app/translations.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/control_ids.h"
#include "shell/dialogs/dialog_template.h"
#include "shell/dialogs/message_dialog.h"
#include "shell/dialogs/options_dialog.h"
#include "state/state.h"

namespace {

// The templates as res/dialogs.json gives them (a dialog built first loads
// the resources).
QJsonObject templateData(int id) {
  TemplateDialog loader(templateResults, nullptr);
  QFile file(QStringLiteral(":/tallyfox/dialogs.json"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("dialogs")).toObject();
  return all.value(QString::number(id)).toObject();
}

const int allTemplates[] = {templateMessage, templateResults, templateUserDetails, templateOptions, templateAbout};

bool hasStyle(const QJsonObject& item, const char* flag) {
  return item.value(QStringLiteral("style")).toArray().contains(QString::fromLatin1(flag));
}

// The template's controls, in template order, as the dialog's direct child
// widgets in the order they were made (without the hidden labels that name
// controls for screen readers).
std::vector<QWidget*> templateWidgets(TemplateDialog& dialog) {
  std::vector<QWidget*> widgets;
  for (QObject* child : dialog.children())
    if (auto* w = qobject_cast<QWidget*>(child);
        w != nullptr && !w->isWindow() && !w->objectName().startsWith(QLatin1String("name-")))
      widgets.push_back(w);
  return widgets;
}

std::string describe(QWidget* w, const QString& text, int need, int room) {
  return w->objectName().toStdString() + " \"" + text.toStdString() + "\": needs " + std::to_string(need) +
         " px, has " + std::to_string(room);
}

// Every caption or list item of the dialog that its control cannot show
// whole, described; empty when everything fits.
std::vector<std::string> clippedTexts(TemplateDialog& dialog) {
  std::vector<std::string> clipped;
  for (QWidget* w : templateWidgets(dialog)) {
    const QFontMetrics metrics(w->font());
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.rect = button->rect();
      option.text = button->text();
      const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
      const int need = metrics.horizontalAdvance(button->text());
      if (need > room) clipped.push_back(describe(w, button->text(), need, room));
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
      if (check->sizeHint().width() > check->width())
        clipped.push_back(describe(w, check->text(), check->sizeHint().width(), check->width()));
    } else if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && !label->text().isEmpty()) {
      const QRect box = label->contentsRect();
      const QRect used = metrics.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, label->text());
      if (used.width() > box.width() || used.height() > box.height())
        clipped.push_back(describe(w, label->text(), used.width(), box.width()) + " (height " +
                          std::to_string(used.height()) + " of " + std::to_string(box.height()) + ")");
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.rect = combo->rect();
      option.editable = combo->isEditable();
      const int room =
          combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
      for (int i = 0; i < combo->count(); ++i) {
        const int need = metrics.horizontalAdvance(combo->itemText(i));
        if (need > room) clipped.push_back(describe(w, combo->itemText(i), need, room));
      }
    }
  }
  return clipped;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

class TemplateLayout : public ::testing::Test {
 protected:
  void SetUp() override { resetProgramState(); }
  void TearDown() override { resetProgramState(); }
  void expectEveryCaptionFits();
};

// Each control at its template rectangle in dialog units; a drop-down list
// takes its closed height of 12 units, and an up-down control sits at its
// buddy's right edge, the buddy narrowed by its width.
TEST_F(TemplateLayout, EveryControlStandsAtItsTemplateRectangle) {
  for (int id : allTemplates) {
    SCOPED_TRACE(id);
    const QJsonObject t = templateData(id);
    TemplateDialog dialog(id, nullptr);
    const QJsonArray size = t.value(QStringLiteral("size")).toArray();
    EXPECT_EQ(dialog.size(), dialog.mapDialogRect(0, 0, size.at(0).toInt(), size.at(1).toInt()).size());
    const QJsonArray controls = t.value(QStringLiteral("controls")).toArray();
    const std::vector<QWidget*> widgets = templateWidgets(dialog);
    ASSERT_EQ(widgets.size(), size_t(controls.size()));
    for (qsizetype i = 0; i < controls.size(); ++i) {
      const QJsonObject item = controls.at(i).toObject();
      const QJsonArray r = item.value(QStringLiteral("rect")).toArray();
      const QString kind = item.value(QStringLiteral("kind")).toString();
      SCOPED_TRACE(item.value(QStringLiteral("id")).toInt());
      EXPECT_EQ(widgets[i]->objectName(), QString::number(item.value(QStringLiteral("id")).toInt()));
      QRect expected = dialog.mapDialogRect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt());
      if (kind == QLatin1String("combo"))
        expected = dialog.mapDialogRect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), 12);
      const bool hasUpDown = i + 1 < controls.size() &&
                             controls.at(i + 1).toObject().value(QStringLiteral("kind")).toString() == "updown";
      const int upDownWidth =
          hasUpDown ? dialog.mapDialogRect(0, 0, controls.at(i + 1).toObject().value(QStringLiteral("rect")).toArray().at(2).toInt(), 0).width()
                    : 0;
      if (hasUpDown) expected.setWidth(expected.width() - upDownWidth);
      if (kind == QLatin1String("updown")) {
        const QRect buddy = widgets[i - 1]->geometry();
        expected = QRect(buddy.right() + 1, buddy.y(), widgets[i]->width(), buddy.height());
        EXPECT_EQ(widgets[i]->width(), dialog.mapDialogRect(0, 0, r.at(2).toInt(), 0).width());
      }
      EXPECT_EQ(widgets[i]->geometry(), expected);
    }
  }
}

// Tab walks the tab stops in template order and wraps around; static texts,
// icons, up-down controls and "notabstop" controls are left out.
TEST_F(TemplateLayout, TabOrderFollowsTheTemplate) {
  for (int id : allTemplates) {
    SCOPED_TRACE(id);
    const QJsonObject t = templateData(id);
    TemplateDialog dialog(id, nullptr);
    if (id == templateAbout) {  // its page list has items, as the box fills it
      dialog.control<QComboBox>(aboutPageList)->addItem(QStringLiteral("Prog Dirs"));
    }
    dialog.show();
    std::vector<QWidget*> stops;
    for (const QJsonValue& v : t.value(QStringLiteral("controls")).toArray()) {
      const QJsonObject item = v.toObject();
      const QString kind = item.value(QStringLiteral("kind")).toString();
      if (kind == "static" || kind == "icon" || kind == "updown" || hasStyle(item, "notabstop")) continue;
      stops.push_back(dialog.control(item.value(QStringLiteral("id")).toInt()));
    }
    ASSERT_FALSE(stops.empty());
    auto focused = [&dialog] { return dialog.focusWidget(); };
    auto holds = [](QWidget* stop, QWidget* focus) { return focus == stop || (focus && stop->isAncestorOf(focus)); };
    EXPECT_TRUE(holds(stops[0], focused())) << "the first tab stop has the initial focus";
    for (size_t k = 1; k <= stops.size(); ++k) {
      QTest::keyClick(focused(), Qt::Key_Tab);
      QWidget* want = stops[k % stops.size()];
      EXPECT_TRUE(holds(want, focused())) << "Tab " << k << ": wanted " << want->objectName().toStdString()
                                          << ", focus on " << (focused() ? focused()->objectName().toStdString() : "none");
    }
  }
}

// Nothing cut at the default font: the captions of every template, the
// items the Options dialog and the about box put into their lists, and the
// captions that the message dialog's callers give its buttons; in English
// and in every shipped language.
TEST_F(TemplateLayout, EveryCaptionAndItemFitsItsControl) {
  for (const QString& language : QStringList{QString()} + shippedLanguages()) {
    SCOPED_TRACE(language.isEmpty() ? std::string("English") : language.toStdString());
    installTranslations(language);
    state.hooks.translate = &translateCoreText;
    state.optionsOpen = 0;
    state.aboutOpen = 0;
    expectEveryCaptionFits();
  }
  installTranslations(QString());
}

void TemplateLayout::expectEveryCaptionFits() {
  for (int id : {templateResults, templateUserDetails}) {
    TemplateDialog dialog(id, nullptr);
    dialog.show();
    EXPECT_EQ(joined(clippedTexts(dialog)), "") << "template " << id;
  }
  {
    std::unique_ptr<TemplateDialog> options(createOptionsDialog(nullptr));
    ASSERT_TRUE(options);
    options->show();
    EXPECT_EQ(joined(clippedTexts(*options)), "") << "Options";
  }
  {
    std::unique_ptr<TemplateDialog> about(createAboutBox(nullptr));
    ASSERT_TRUE(about);
    about->show();
    EXPECT_EQ(joined(clippedTexts(*about)), "") << "About";
  }
  struct Question {
    const char *message, *first, *second;
    bool small;
  };
  const Question questions[] = {
      {"Thanks for trying Tallyfox. We hope you like it.", "Start", "Open ReadMe", false},
      {"Are you sure that you want to exit Tallyfox?", "Yes, close please", "No, keep running", true},
      {"Delete this user? This cannot be undone.", "Yes, delete user", "No, do not delete", true},
      {"Tallyfox could not open its ReadMe:", "OK", "Copy Path", true},
  };
  for (const Question& q : questions) {
    std::string clipped = "<not shown>";
    Answerer look(activeModal, [&](QWidget* d) {
      clipped = joined(clippedTexts(*static_cast<TemplateDialog*>(d)));
      static_cast<QDialog*>(d)->done(0);
    });
    askMessage(nullptr, q.message, q.first, q.second, q.small);
    EXPECT_EQ(clipped, "") << q.message;
  }
}

// A single-line field shows its text from the start: the about box's web
// address, longer than its box, shows "https://" and not its end.
TEST_F(TemplateLayout, SingleLineFieldsShowTheirStart) {
  std::unique_ptr<TemplateDialog> about(createAboutBox(nullptr));
  ASSERT_TRUE(about);
  about->show();
  for (int id : {aboutSiteAddress, aboutMailAddress}) {
    auto* field = about->control<QLineEdit>(id);
    SCOPED_TRACE(field->text().toStdString());
    EXPECT_EQ(field->cursorPosition(), 0);
    EXPECT_LT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), field->fontMetrics().averageCharWidth() + 4) << "scrolled away from the start";
  }
}

// Read-only edits and edits without a tab stop still take the focus on a
// click (they stay out of the tab order): the Results log can be selected
// and copied.
TEST_F(TemplateLayout, EditsTakeTheFocusOnAClickAndTheLogCopies) {
  for (int id : allTemplates) {
    const QJsonObject t = templateData(id);
    TemplateDialog dialog(id, nullptr);
    for (const QJsonValue& v : t.value(QStringLiteral("controls")).toArray()) {
      const QJsonObject item = v.toObject();
      if (item.value(QStringLiteral("kind")).toString() != QLatin1String("edit")) continue;
      QWidget* edit = dialog.control(item.value(QStringLiteral("id")).toInt());
      EXPECT_TRUE(edit->focusPolicy() & Qt::ClickFocus) << id << "/" << edit->objectName().toStdString();
      if (hasStyle(item, "notabstop")) {
        EXPECT_FALSE(edit->focusPolicy() & Qt::TabFocus) << id;
      }
    }
  }
  TemplateDialog results(templateResults, nullptr);
  results.show();
  QApplication::setActiveWindow(&results);
  auto* log = results.control<QPlainTextEdit>(resultsLog);
  log->setPlainText(QStringLiteral("Mode: Add 1-10\n\n7 + 5 = 12"));
  QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(results.focusWidget(), log);
  QApplication::clipboard()->clear();
  QTest::keyClick(log, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(log, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), log->toPlainText());
}

}  // namespace
