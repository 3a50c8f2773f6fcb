// The Options dialog (see options_dialog.h). The widgets only carry values:
// the view (logic/options.h) decides what they show and what "OK" stores.
#include "shell/dialogs/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <memory>

#include "shell/dialogs/dialog_template.h"
#include "store/folders.h"
#include "logic/options.h"
#include "state/state.h"

template <size_t N>
static void fillList(TemplateDialog& dialog, int id, const char* const (&items)[N], int32_t selected) {
  auto* list = dialog.control<QComboBox>(id);
  for (size_t i = 0; i < N; i++) list->insertItem(static_cast<int>(i), QString::fromUtf8(items[i]));
  list->setCurrentIndex(selected);
}

TemplateDialog* createOptionsDialog(QWidget* owner) {
  if (state.optionsOpen != 0) return nullptr;
  OptionsView view;
  optionsOpenView(view);

  auto* dialog = new TemplateDialog(1021, owner);
  dialog->control<QCheckBox>(702)->setChecked(view.confirmQuit);
  dialog->control<QLineEdit>(1043)->setText(QString::fromStdString(view.percent));
  fillList(*dialog, 1031, divisionSymbolItems, view.divisionSymbol);
  fillList(*dialog, 1032, advanceModeItems, view.advanceMode);
  fillList(*dialog, 1033, autoEndItems, view.autoEnd);

  dialog->addTooltip(5, QStringLiteral("Shows the ReadMe"));
  dialog->addTooltip(702, QStringLiteral("Confirm exit order prior to closing Tallyfox"));
  dialog->addTooltip(1043,
                     QStringLiteral("Tallyfox transparency percentage (Will not change until 'Transparent' is toggled)"));
  dialog->addTooltip(1031, QStringLiteral("Selects the type of problems"));
  dialog->addTooltip(1032, QStringLiteral("Makes the next problem be either shown automatically or after a prompt"));
  dialog->control<UpDownControl>(1044)->setRange(0, 100);

  dialog->onCommand = [dialog](int id) {
    if (id == 5) {
      openReadMe();
    } else if (id == 1) {
      OptionsView chosen;
      chosen.confirmQuit = dialog->control<QCheckBox>(702)->isChecked();
      chosen.divisionSymbol = dialog->control<QComboBox>(1031)->currentIndex();
      chosen.advanceMode = dialog->control<QComboBox>(1032)->currentIndex();
      chosen.autoEnd = dialog->control<QComboBox>(1033)->currentIndex();
      chosen.percent = dialog->control<QLineEdit>(1043)->text().toStdString();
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
