// SPDX-License-Identifier: GPL-3.0-or-later
// The about box (see about_dialog.h). Its texts come from logic/about.h;
// links and folders go to the desktop through platformOpenUrl.
#include "shell/dialogs/about_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

#include "shell/dialogs/control_ids.h"
#include "shell/dialogs/dialog_template.h"
#include "platform/platform.h"
#include "format/text.h"
#include "logic/about.h"
#include "state/state.h"

// Where the page text box stands once a page is shown: 5,190, 290 by 140
// pixels of the client area at the dialog font the box was laid out for
// (4 and 8 dialog units per 6 and 13 pixels), scaled by this dialog's own
// base units so that it keeps its place between the links and the page list
// under any font.
static QRect pageTextRect(const TemplateDialog& dialog) {
  auto x = [&](int pixels) { return (pixels * dialog.baseX() + 3) / 6; };
  auto y = [&](int pixels) { return (pixels * dialog.baseY() + 6) / 13; };
  return QRect(x(5), y(190), x(290), y(140));
}

static void showPage(TemplateDialog& dialog, int page) {
  auto* text = dialog.control<QPlainTextEdit>(aboutPageBox);
  text->setGeometry(pageTextRect(dialog));
  text->update();

  auto* list = dialog.control<QComboBox>(aboutPageList);
  if (page < 0 || page > 1) page = aboutPageProgDirs;
  {
    QSignalBlocker quiet(list);
    list->setCurrentIndex(page);
  }

  // Button 3 belongs to the "Prog Dirs" page; on the "Diagnostics" page it
  // is hidden.
  auto* openDirs = dialog.control<QPushButton>(aboutOpenDirs);
  if (page == aboutPageProgDirs) {
    openDirs->setText(QCoreApplication::translate("About", "Open Dirs"));
    dialog.addTooltip(aboutOpenDirs, QCoreApplication::translate("About", "Opens the directory where the program was "
                                                                 "installed as well as the directory where the "
                                                                 "program data is stored."));
  }
  openDirs->setVisible(page == aboutPageProgDirs);

  char buffer[aboutTextCapacity];
  webPageAddress(buffer);
  dialog.setControlText(aboutSiteAddress, QString::fromUtf8(buffer));
  aboutPageText(static_cast<uint32_t>(page), buffer);
  text->setPlainText(QString::fromUtf8(buffer).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TemplateDialog* createAboutBox(QWidget* owner) {
  if (state.aboutOpen != 0) return nullptr;
  state.aboutOpen = 1;
  auto* dialog = new TemplateDialog(templateAbout, owner);
  dialog->setControlText(aboutMailAddress, QString::fromUtf8(supportMailAddress));
  auto* list = dialog->control<QComboBox>(aboutPageList);
  list->insertItem(0, QCoreApplication::translate("About", "Prog Dirs"));
  list->insertItem(1, QCoreApplication::translate("About", "Diagnostics"));
  showPage(*dialog, aboutPageProgDirs);

  // Any notification of the page list shows the page selected at that moment.
  QObject::connect(list, &QComboBox::currentIndexChanged, dialog, [dialog, list] {
    showPage(*dialog, list->currentIndex());
  });
  QObject::connect(list, &QComboBox::activated, dialog, [dialog, list] { showPage(*dialog, list->currentIndex()); });

  dialog->onCommand = [dialog, list](int id) {
    char buffer[aboutTextCapacity];
    switch (id) {
      case controlOk:
        state.aboutOpen = 0;
        dialog->done(1);
        return;
      case aboutOpenDirs:
        if (list->currentIndex() != aboutPageProgDirs) return;
        platformOpenUrl(state.programFolder);
        platformOpenUrl(state.dataFolder);
        showPage(*dialog, aboutPageProgDirs);
        return;
      case aboutMailButton:
        mailLink(buffer);
        platformOpenUrl(buffer);
        return;
      case aboutSiteButton:
        // The address as the box shows it, cut to 599 bytes like the box's
        // 600-byte read.
        textFit(dialog->control<QLineEdit>(aboutSiteAddress)->text().toUtf8().constData(), buffer, 599);
        platformOpenUrl(buffer);
        return;
      default:
        return;  // Escape and everything else: the box stays
    }
  };
  return dialog;
}

void runAboutBox(QWidget* owner) {
  std::unique_ptr<TemplateDialog> dialog(createAboutBox(owner));
  if (!dialog) return;
  dialog->runModal();
  state.aboutOpen = 0;  // also when dismissed from outside
}
