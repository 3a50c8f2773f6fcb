// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language (see translations.h). The translations are built
// into the program as resources ":/tallyfox/i18n/tallyfox_<code>.qm".
#include "shell/app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

static const QString translationFolder = QStringLiteral(":/tallyfox/i18n");

static void initTranslationResources() { Q_INIT_RESOURCE(translations); }

QStringList shippedLanguages() {
  initTranslationResources();
  QStringList codes;
  for (const QString& file : QDir(translationFolder).entryList({QStringLiteral("tallyfox_*.qm")}, QDir::Files))
    codes << file.mid(9, file.size() - 12);  // between "tallyfox_" and ".qm"
  return codes;
}

// The shipped code for one entry of a variable, "" when none fits; sets
// english when the entry asks for English (or the C locale).
static QString matchEntry(QString entry, const QStringList& shipped, bool& english) {
  entry = entry.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0).trimmed();
  if (entry.isEmpty()) return QString();
  if (entry == QLatin1String("C") || entry == QLatin1String("POSIX") || entry.startsWith(QLatin1String("en"))) {
    english = true;
    return QString();
  }
  if (shipped.contains(entry)) return entry;
  const QString base = entry.section(QLatin1Char('_'), 0, 0);
  if (shipped.contains(base)) return base;
  return QString();
}

QString chooseLanguage(const std::function<QString(const char*)>& environment, const QStringList& shipped) {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment(name);
    if (!locale.isEmpty()) break;
  }
  const QString bare = locale.section(QLatin1Char('.'), 0, 0);
  if (bare == QLatin1String("C") || bare == QLatin1String("POSIX")) return QString();
  QStringList entries = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  entries << locale;
  for (const QString& entry : entries) {
    bool english = false;
    const QString code = matchEntry(entry, shipped, english);
    if (english) return QString();
    if (!code.isEmpty()) return code;
  }
  return QString();
}

// ---- The installed translation and the core's cache -------------------------

namespace {
struct TranslationState {
  std::unique_ptr<QTranslator> translator;  // GUI thread; replaced only before the worker runs
  QString language;
  std::mutex cacheLock;                     // guards active and cache; a leaf lock
  bool active = false;                      // a translation is installed
  // Keyed by the addresses of the core's literals; node-based, so a kept
  // text never moves while the language stays.
  std::map<std::pair<const char*, const char*>, std::string> cache;
};
TranslationState& translation() {
  static TranslationState t;
  return t;
}
}  // namespace

void installTranslations(const QString& language) {
  TranslationState& t = translation();
  if (t.translator) {
    QCoreApplication::removeTranslator(t.translator.get());
    t.translator.reset();
  }
  t.language.clear();
  {
    std::lock_guard g(t.cacheLock);
    t.cache.clear();
    t.active = false;
  }
  if (language.isEmpty()) return;
  initTranslationResources();
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("tallyfox_") + language, translationFolder)) return;
  QCoreApplication::installTranslator(translator.get());
  t.translator = std::move(translator);
  t.language = language;
  std::lock_guard g(t.cacheLock);
  t.active = true;
}

void installUserLanguage() {
  installTranslations(chooseLanguage([](const char* name) { return qEnvironmentVariable(name); },
                                     shippedLanguages()));
}

QString currentLanguage() { return translation().language; }

const char* translateCoreText(const char* context, const char* text) {
  TranslationState& t = translation();
  std::lock_guard g(t.cacheLock);
  if (!t.active) return text;  // English: the source itself
  auto [at, added] = t.cache.try_emplace({context, text});
  if (added) at->second = QCoreApplication::translate(context, text).toStdString();
  return at->second.c_str();
}
