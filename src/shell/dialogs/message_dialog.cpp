// SPDX-License-Identifier: GPL-3.0-or-later
// The message dialog (see message_dialog.h).
#include "shell/dialogs/message_dialog.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "shell/dialogs/control_ids.h"
#include "shell/dialogs/dialog_template.h"

MessageRequest messageRequest;
int32_t messageResult = 0;

int32_t runMessageDialog(QWidget* owner) {
  TemplateDialog dialog(templateMessage, owner);

  // The callers' texts are English; they are shown in the user's language.
  auto shown = [](const char* text) {
    return text ? QCoreApplication::translate("Message", text) : QString();
  };
  dialog.setControlText(messageText, shown(messageRequest.message));
  dialog.setControlText(messageFirstButton, shown(messageRequest.firstCaption));
  dialog.setControlText(messageSecondButton, shown(messageRequest.secondCaption));
  dialog.control(messageText)->setAccessibleDescription(shown(messageRequest.message));

  // Two fonts live while the dialog is open: 20 pixels for the buttons and
  // the large message, 16 for the small message.
  const QFont large = cellHeightFont(QStringLiteral("Arial"), 20, 50);
  const QFont small = cellHeightFont(QStringLiteral("Arial"), 16, 50);
  dialog.control(messageFirstButton)->setFont(large);
  dialog.control(messageSecondButton)->setFont(large);
  dialog.control(messageText)->setFont(messageRequest.smallFont ? small : large);

  dialog.onCommand = [&dialog](int id) {
    if (id != messageFirstButton && id != messageSecondButton) return;
    messageResult = id;
    messageRequest = MessageRequest{};
    dialog.done(0);
  };
  dialog.control(messageFirstButton)->setFocus(Qt::OtherFocusReason);
  // Only a button ends the dialog; should the application quit under it,
  // the answer is 0, which no caller acts on.
  messageResult = 0;
  dialog.runModal();
  messageRequest = MessageRequest{};
  return messageResult;
}

int32_t askMessage(QWidget* owner, const char* message, const char* firstCaption, const char* secondCaption,
                   bool smallFont) {
  messageRequest = MessageRequest{message, firstCaption, secondCaption, smallFont};
  return runMessageDialog(owner);
}
