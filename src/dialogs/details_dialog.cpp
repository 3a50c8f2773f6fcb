// The details dialog procedure (see details_dialog.h).
#include "dialogs/details_dialog.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include "dialogs/dialog_template.h"
#include "support/state.h"

// Ends the dialog without touching user data: the mailbox word goes back
// to empty, which is what the session worker waits for after a session.
static void closeWithoutSaving(TemplateDialog& dialog) {
  state.verdict.store(0);
  dialog.done(0);
}

// The Results dialog's text: the whole session log, copied under the drill
// text lock so that the worker's writer never overlaps the copy.
static QString sessionLogText() {
  std::lock_guard<std::mutex> g(state.drillTextLock);
  if (!state.sessionLog) return QString();
  return QString::fromUtf8(state.sessionLog.get(), static_cast<qsizetype>(state.sessionLogLength));
}

TemplateDialog* createDetailsDialog(QWidget* owner) {
  const int32_t target = state.detailsTarget.load();
  if (target != -3) return nullptr;  // User Details: not part of this build yet
  auto* dialog = new TemplateDialog(1046, owner);

  dialog->addTooltip(1025, QStringLiteral("Notes about this user"));
  auto* log = dialog->control<QPlainTextEdit>(1025);
  log->setPlainText(sessionLogText());
  log->verticalScrollBar()->setValue(0);

  dialog->onCommand = [dialog](int id) {
    const int32_t shown = state.detailsTarget.load();
    if (shown == -1 || shown == -3) {
      if (id == 1 || id == 2) closeWithoutSaving(*dialog);
      return;
    }
  };
  return dialog;
}
