// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the dialog templates (res/dialogs.json) for the translation
// scan, which reads only C++: every caption, control text and control name of
// a template is listed here once, and the names of the up-down arrows. The template layer shows them through
// QCoreApplication::translate("Dialog", text); a test checks that this list
// and the templates agree.
#include "shell/dialogs/dialog_texts.h"

#include <QtGlobal>

const char* const dialogTemplateTexts[] = {
    QT_TRANSLATE_NOOP("Dialog", "Tallyfox 1.0"),
    QT_TRANSLATE_NOOP("Dialog", "Yes"),
    QT_TRANSLATE_NOOP("Dialog", "No"),
    QT_TRANSLATE_NOOP("Dialog", "Message"),
    QT_TRANSLATE_NOOP("Dialog", "Results"),
    QT_TRANSLATE_NOOP("Dialog", "OK"),
    QT_TRANSLATE_NOOP("Dialog", "Finished! Here are the results."),
    QT_TRANSLATE_NOOP("Dialog", "User Details"),
    QT_TRANSLATE_NOOP("Dialog", "User:"),
    QT_TRANSLATE_NOOP("Dialog", "<"),
    QT_TRANSLATE_NOOP("Dialog", ">"),
    QT_TRANSLATE_NOOP("Dialog", "Delete"),
    QT_TRANSLATE_NOOP("Dialog", "New User"),
    QT_TRANSLATE_NOOP("Dialog", "Cancel"),
    QT_TRANSLATE_NOOP("Dialog", "Notes:"),
    QT_TRANSLATE_NOOP("Dialog", "Results report"),
    QT_TRANSLATE_NOOP("Dialog", "Previous user"),
    QT_TRANSLATE_NOOP("Dialog", "Next user"),
    QT_TRANSLATE_NOOP("Dialog", "Tallyfox Options"),
    QT_TRANSLATE_NOOP("Dialog", "Confirm Quit"),
    QT_TRANSLATE_NOOP("Dialog", "Help!"),
    QT_TRANSLATE_NOOP("Dialog", "Division Symbol"),
    QT_TRANSLATE_NOOP("Dialog", "Transparency"),
    QT_TRANSLATE_NOOP("Dialog", "Advance"),
    QT_TRANSLATE_NOOP("Dialog", "Auto-End"),
    QT_TRANSLATE_NOOP("Dialog", "About Tallyfox"),
    QT_TRANSLATE_NOOP("Dialog", "Close"),
    QT_TRANSLATE_NOOP("Dialog", "Tallyfox 1.0 (Revision 1)"),
    QT_TRANSLATE_NOOP("Dialog", "Ptca Tutor"),
    QT_TRANSLATE_NOOP("Dialog", "EMail Us"),
    QT_TRANSLATE_NOOP("Dialog", "Go to Site"),
    QT_TRANSLATE_NOOP("Dialog", "Open Dirs"),
    QT_TRANSLATE_NOOP("Dialog", "E-mail address"),
    QT_TRANSLATE_NOOP("Dialog", "Web site"),
    QT_TRANSLATE_NOOP("Dialog", "Page text"),
    QT_TRANSLATE_NOOP("Dialog", "Page"),
    QT_TRANSLATE_NOOP("Dialog", "Up"),
    QT_TRANSLATE_NOOP("Dialog", "Down"),
};
const size_t dialogTemplateTextCount = sizeof dialogTemplateTexts / sizeof dialogTemplateTexts[0];
