// SPDX-License-Identifier: GPL-3.0-or-later
// The details dialog procedure (see details_dialog.h).
#include "shell/dialogs/details_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include <memory>

#include "shell/dialogs/control_ids.h"
#include "shell/dialogs/dialog_template.h"
#include "shell/dialogs/message_dialog.h"
#include "logic/details.h"
#include "state/state.h"

// Ends the dialog without touching user data: the mailbox word goes back
// to empty, which is what the session worker waits for after a session.
static void closeWithoutSaving(TemplateDialog& dialog) {
  state.verdict.store(verdictNone);
  dialog.done(0);
}

// Texts are stored with "\r\n" line ends (the files are shared with the
// program's other builds); the edit boxes work with "\n".
static QString toDisplay(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
static std::string fromDisplay(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text.toStdString();
}

// The Results dialog's text: the whole session log, copied under the drill
// text lock so that the worker's writer never overlaps the copy.
static QString sessionLogText() {
  std::lock_guard g(state.drillTextLock);
  if (!state.sessionLog) return QString();
  return QString::fromUtf8(state.sessionLog.get(), static_cast<qsizetype>(state.sessionLogLength));
}

static TemplateDialog* createResultsDialog(QWidget* owner) {
  auto* dialog = new TemplateDialog(templateResults, owner);
  dialog->addTooltip(resultsLog, QCoreApplication::translate("Details", "Notes about this user"));
  auto* log = dialog->control<QPlainTextEdit>(resultsLog);
  // The log's columns are padded with blanks: a fixed-width face keeps them
  // in line.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSizeF(dialog->font().pointSizeF());
  log->setFont(fixed);
  log->setPlainText(sessionLogText());
  log->verticalScrollBar()->setValue(0);

  dialog->onCommand = [dialog](int id) {
    if (id == controlOk || id == controlCancel) closeWithoutSaving(*dialog);
  };
  return dialog;
}

// ---- User Details --------------------------------------------------------

namespace {

// The dialog's side of the view: the controls it mirrors, and the list's
// text field as the tutor last edited it. Choosing in the list puts the
// chosen item's text into the field before the choice is reported, so the
// name to save for the user being left is the one kept here.
struct DetailsPanel {
  TemplateDialog* dialog = nullptr;
  QComboBox* list = nullptr;
  QPlainTextEdit* report = nullptr;
  QPlainTextEdit* notes = nullptr;
  QLabel* levelGrade = nullptr;
  DetailsView view;
  QString editedName;
  QString shownName, shownNotes;  // as present() put them into the controls

  // Controls -> view, before an operation. A field the tutor did not change
  // keeps the view's bytes (which may not be UTF-8 at all).
  void gather() {
    if (editedName != shownName) view.nameField = editedName.toStdString();
    const QString typedNotes = notes->toPlainText();
    if (typedNotes != shownNotes) view.notes = fromDisplay(typedNotes);
  }

  // View -> controls, after an operation.
  void present() {
    QSignalBlocker quiet(list);
    const auto count = static_cast<int>(view.listItems.size());
    if (view.listRebuilt || list->count() != count) {
      list->clear();
      for (int i = 0; i < count; i++) list->insertItem(i, QString::fromStdString(view.listItems[size_t(i)]));
    } else {
      for (int i = 0; i < count; i++) {
        const QString item = QString::fromStdString(view.listItems[size_t(i)]);
        if (list->itemText(i) != item) list->setItemText(i, item);
      }
    }
    list->setCurrentIndex(view.selected);
    editedName = QString::fromStdString(view.nameField);
    shownName = editedName;
    list->setEditText(editedName);
    report->setPlainText(toDisplay(view.report));
    levelGrade->setText(QString::fromStdString(view.levelGrade));
    notes->setPlainText(toDisplay(view.notes));
    shownNotes = notes->toPlainText();
  }
};

}  // namespace

static void command(DetailsPanel& panel, int id) {
  TemplateDialog& dialog = *panel.dialog;
  const bool userShown = detailsUserShown();
  switch (id) {
    case controlOk:
    case controlCancel:  // and Escape
      panel.gather();
      detailsClose(panel.view, id == controlOk);
      dialog.done(0);
      return;
    case userDetailsNext:
      if (!userShown) return;
      panel.gather();
      detailsNext(panel.view);
      break;
    case userDetailsPrevious:
      if (!userShown) return;
      panel.gather();
      detailsPrevious(panel.view);
      break;
    case userDetailsNew:  // also with no user shown, so that an emptied list can be refilled
      panel.gather();
      detailsNewUser(panel.view);
      break;
    case userDetailsDelete:
      if (!userShown) return;
      if (askMessage(&dialog, detailsDeleteQuestion(), QT_TRANSLATE_NOOP("Message", "Yes, delete user"),
                     QT_TRANSLATE_NOOP("Message", "No, do not delete"),
                     true) != 1)
        return;
      detailsDelete(panel.view);
      break;
    default:
      return;
  }
  panel.present();
}

static TemplateDialog* createUserDetailsDialog(QWidget* owner) {
  auto* dialog = new TemplateDialog(templateUserDetails, owner);
  auto panel = std::make_shared<DetailsPanel>();
  panel->dialog = dialog;
  panel->list = dialog->control<QComboBox>(userDetailsList);
  panel->report = dialog->control<QPlainTextEdit>(userDetailsReport);
  panel->notes = dialog->control<QPlainTextEdit>(userDetailsNotes);
  panel->levelGrade = dialog->control<QLabel>(userDetailsLevel);

  // The text field is the name being edited: no completion from the other
  // names, and a name equal to another user's is not taken as choosing that
  // user.
  panel->list->setCompleter(nullptr);
  panel->list->setDuplicatesEnabled(true);
  panel->list->setInsertPolicy(QComboBox::NoInsert);
  // The combo box itself selects the item whose text equals the field when
  // the field loses focus or takes Enter (Tab, a click on Cancel or Delete):
  // that would switch users behind the tutor's back. Only a choice from the
  // list switches users, so those two reactions of the box are cut off.
  QObject::disconnect(panel->list->lineEdit(), &QLineEdit::editingFinished, panel->list, nullptr);
  QObject::disconnect(panel->list->lineEdit(), &QLineEdit::returnPressed, panel->list, nullptr);

  dialog->addTooltip(userDetailsNext, QCoreApplication::translate("Details", "Show the next user"));
  dialog->addTooltip(userDetailsPrevious, QCoreApplication::translate("Details", "Show the previous user"));
  dialog->addTooltip(userDetailsList, QCoreApplication::translate("Details", "The user's name"));
  dialog->addTooltip(userDetailsDelete, QCoreApplication::translate("Details", "Delete this user (This cannot be undone)"));
  dialog->addTooltip(userDetailsNew, QCoreApplication::translate("Details", "Add a new user"));
  dialog->addTooltip(userDetailsNotes, QCoreApplication::translate("Details", "Notes about this user"));

  detailsOpen(panel->view);
  panel->present();

  QObject::connect(panel->list->lineEdit(), &QLineEdit::textEdited, dialog,
                   [panel](const QString& text) { panel->editedName = text; });
  // A choice in the list (the tutor's, never one made by present()).
  QObject::connect(panel->list, &QComboBox::activated, dialog, [panel](int index) {
    panel->gather();
    detailsChoose(panel->view, index);
    panel->present();
  });
  dialog->onCommand = [panel](int id) { command(*panel, id); };
  return dialog;
}

TemplateDialog* createDetailsDialog(QWidget* owner) {
  if (state.detailsTarget.load() == detailsResults) return createResultsDialog(owner);
  return createUserDetailsDialog(owner);
}

void runDetailsDialog(QWidget* owner) {
  std::unique_ptr<TemplateDialog> dialog(createDetailsDialog(owner));
  dialog->runModal();
}
