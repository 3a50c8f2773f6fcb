// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language: which translation the program shows, chosen from
// the environment the way Linux programs choose theirs, and the hook
// through which the core's texts are translated.
//
// Every text of the shell goes through QCoreApplication::translate; the
// core's texts come through state.hooks.translate (localText), answered
// here from the same translator. With no translation installed every text
// is the English source itself, byte for byte.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The languages the program ships, as translation codes ("de", "fr", ...),
// from the translations built into the program.
QStringList shippedLanguages();

// The shipped language the environment asks for, or "" for English.
// Variables are read in this order: LANGUAGE (a colon-separated list of
// preferences), then the locale of messages, the first one set of LC_ALL,
// LC_MESSAGES and LANG. A locale of "C" or "POSIX" set in the environment
// means English whatever LANGUAGE says, as in the C library. Each entry
// "de_DE.UTF-8@euro" is tried as "de_DE", then as "de"; English ("en...")
// ends the search.
QString chooseLanguage(const std::function<QString(const char*)>& environment, const QStringList& shipped);

// Installs the translation of `language` ("" or an unknown code: English)
// and forgets every text translated before. Call before the worker starts.
void installTranslations(const QString& language);
// installTranslations(chooseLanguage(the process environment, shipped)).
void installUserLanguage();
// The language installed now ("" for English).
QString currentLanguage();

// The core's translate hook (state.hooks.translate): any thread. The text
// is translated once and kept until the language changes.
const char* translateCoreText(const char* context, const char* text);
