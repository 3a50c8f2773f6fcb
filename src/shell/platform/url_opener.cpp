// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop opener behind platformOpenUrl (see url_opener.h).
//
// QDesktopServices hands a local file to xdg-open and answers true once
// xdg-open has started, even when it then finds no program for the file and
// gives up with a line on standard error. So on a desktop platform a local
// file counts as opened only if it exists and something can open it: a
// default application for its type (what xdg-open asks xdg-mime), or, as
// xdg-open falls back to them, a browser it knows.
#include "shell/platform/url_opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/platform.h"

// The browsers xdg-open tries when no application is set for a type.
static const char* const knownBrowsers[] = {
    "x-www-browser", "firefox", "iceweasel", "seamonkey", "mozilla", "epiphany", "konqueror",
    "chromium",      "chromium-browser", "google-chrome", "www-browser", "links2", "elinks",
    "links",         "lynx", "w3m",
};

// How long the query of the default application may take.
constexpr int mimeQueryTimeoutMs = 3000;

static bool hasDefaultApplication(const QString& path) {
  const QString type = QMimeDatabase().mimeTypeForFile(path).name();
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
  if (!query.waitForFinished(mimeQueryTimeoutMs)) {
    query.kill();
    query.waitForFinished();
    return true;  // no answer: leave it to xdg-open
  }
  return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

static bool hasBrowser() {
  const QString chosen = qEnvironmentVariable("BROWSER");
  for (const QString& entry : chosen.split(QLatin1Char(':'), Qt::SkipEmptyParts))
    if (!QStandardPaths::findExecutable(entry.section(QLatin1Char(' '), 0, 0)).isEmpty()) return true;
  for (const char* name : knownBrowsers)
    if (!QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty()) return true;
  return false;
}

// True when a local file given to xdg-open would be opened by something.
// (Off a desktop, as under the offscreen platform of the tests, the answer
// of QDesktopServices stands.)
static bool desktopCanOpen(const QString& path) {
  const QString platform = QGuiApplication::platformName();
  if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland"))) return true;
  return QFileInfo::exists(path) && (hasDefaultApplication(path) || hasBrowser());
}

static bool openWithDesktop(const char* text) {
  if (text == nullptr || text[0] == 0) return false;
  const QString s = QString::fromUtf8(text);
  if (!s.startsWith(QLatin1Char('/'))) return QDesktopServices::openUrl(QUrl(s));
  return QDesktopServices::openUrl(QUrl::fromLocalFile(s)) && desktopCanOpen(s);
}

void installUrlOpener() { platformSetUrlOpener(&openWithDesktop); }
