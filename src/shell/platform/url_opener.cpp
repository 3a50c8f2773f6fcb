// The desktop opener behind platformOpenUrl (see url_opener.h).
#include "shell/platform/url_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/platform.h"

static bool openWithDesktop(const char* text) {
  if (text == nullptr || text[0] == 0) return false;
  const QString s = QString::fromUtf8(text);
  const QUrl url = s.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(s) : QUrl(s);
  return QDesktopServices::openUrl(url);
}

void installUrlOpener() { platformSetUrlOpener(&openWithDesktop); }
