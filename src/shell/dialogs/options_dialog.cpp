// SPDX-License-Identifier: GPL-3.0-or-later
// The Options dialog (see options_dialog.h). The widgets only carry values:
// the view (logic/options.h) decides what they show and what "OK" stores.
#include "shell/dialogs/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <memory>

#include "shell/dialogs/control_ids.h"
#include "shell/dialogs/dialog_template.h"
#include "store/folders.h"
#include "logic/options.h"
#include "state/state.h"

// Fills a list with its items, in the user's language when translated
// (the division symbols never are).
template <size_t N>
static void fillList(TemplateDialog& dialog, int id, const char* const (&items)[N], int32_t selected, bool translated) {
  auto* list = dialog.control<QComboBox>(id);
  for (size_t i = 0; i < N; i++)
    list->insertItem(static_cast<int>(i),
                     translated ? QCoreApplication::translate("Options", items[i]) : QString::fromUtf8(items[i]));
  list->setCurrentIndex(selected);
}

TemplateDialog* createOptionsDialog(QWidget* owner) {
  if (state.optionsOpen != 0) return nullptr;
  OptionsView view;
  optionsOpenView(view);

  auto* dialog = new TemplateDialog(templateOptions, owner);
  dialog->control<QCheckBox>(optionsConfirmQuit)->setChecked(view.confirmQuit);
  dialog->control<QLineEdit>(optionsPercent)->setText(QString::fromStdString(view.percent));
  fillList(*dialog, optionsDivisionSymbol, divisionSymbolItems, view.divisionSymbol, false);
  fillList(*dialog, optionsAdvanceMode, advanceModeItems, view.advanceMode, true);
  fillList(*dialog, optionsAutoEnd, autoEndItems, view.autoEnd, true);

  dialog->addTooltip(optionsHelp, QCoreApplication::translate("Options", "Shows the ReadMe"));
  dialog->addTooltip(optionsConfirmQuit, QCoreApplication::translate("Options", "Confirm exit order prior to closing Tallyfox"));
  dialog->addTooltip(optionsPercent,
                     QCoreApplication::translate("Options", "Tallyfox transparency percentage (Will not change until 'Transparent' is toggled)"));
  dialog->addTooltip(optionsDivisionSymbol, QCoreApplication::translate("Options", "Selects the type of problems"));
  dialog->addTooltip(optionsAdvanceMode, QCoreApplication::translate("Options", "Makes the next problem be either shown automatically or after a prompt"));
  dialog->control<UpDownControl>(optionsPercentUpDown)->setRange(0, 100);

  dialog->onCommand = [dialog](int id) {
    if (id == optionsHelp) {
      openReadMe();
    } else if (id == controlOk) {
      OptionsView chosen;
      chosen.confirmQuit = dialog->control<QCheckBox>(optionsConfirmQuit)->isChecked();
      chosen.divisionSymbol = dialog->control<QComboBox>(optionsDivisionSymbol)->currentIndex();
      chosen.advanceMode = dialog->control<QComboBox>(optionsAdvanceMode)->currentIndex();
      chosen.autoEnd = dialog->control<QComboBox>(optionsAutoEnd)->currentIndex();
      chosen.percent = dialog->control<QLineEdit>(optionsPercent)->text().toStdString();
      optionsApply(chosen);
      dialog->done(1);
    }
    // Every other command, Escape included, is ignored.
  };
  return dialog;
}

void runOptionsDialog(QWidget* owner) {
  std::unique_ptr<TemplateDialog> dialog(createOptionsDialog(owner));
  if (!dialog) return;
  dialog->runModal();
  // Dismissed from outside (the system ending the session) it ends without
  // "OK": nothing is applied, and the dialog is no longer open.
  state.optionsOpen = 0;
}
