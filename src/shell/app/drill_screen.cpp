// The drill screen painting (see drill_screen.h).
//
// Layout in client pixels (right and bottom exclusive):
//   upper panel 5,5-600,400 and lower panel 5,410-600,510, rounded with a
//   30 x 30 corner ellipse, filled 213,215,183 with a black 1-pixel outline,
//   on white;
//   problem 5,5-600,200 (140 px font, 100 px when longer than 10 characters),
//   answer 5,205-600,295 and verdict 5,300-600,400 (70 px), centred;
//   two rows of labels (20 px bold) and values (20 px) in the lower panel.
// Each text is drawn on one line, clipped at its rectangle, its cell filled
// with the panel colour.
#include "shell/app/drill_screen.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "shell/dialogs/dialog_template.h"
#include "drill/report.h"
#include "state/state.h"

static const QColor panelColour(213, 215, 183);

// A snapshot of everything the screen shows, copied under the text lock.
struct ScreenTexts {
  char problem[sizeof state.problemText];
  char answer[sizeof state.answerText];
  char feedback[sizeof state.feedbackText];
  char mode[sizeof state.modeCaption];
  char user[sizeof state.userName];
  char sessionScore[sizeof state.sessionScoreText];
  char lifetimeScore[sizeof state.lifetimeScoreText];
};

static void takeTexts(ScreenTexts& t) {
  std::lock_guard g(state.drillTextLock);
  copyBytes(state.problemText, t.problem, sizeof t.problem);
  copyBytes(state.answerText, t.answer, sizeof t.answer);
  copyBytes(state.feedbackText, t.feedback, sizeof t.feedback);
  copyBytes(state.modeCaption, t.mode, sizeof t.mode);
  copyBytes(state.userName, t.user, sizeof t.user);
  copyBytes(state.sessionScoreText, t.sessionScore, sizeof t.sessionScore);
  copyBytes(state.lifetimeScoreText, t.lifetimeScore, sizeof t.lifetimeScore);
}

// The four fonts, made once: their cell heights never change.
struct ScreenFonts {
  QFont problemLarge = cellHeightFont(QStringLiteral("Arial"), 140, 1000);
  QFont problemSmall = cellHeightFont(QStringLiteral("Arial"), 100, 1000);
  QFont answer = cellHeightFont(QStringLiteral("Arial"), 70, 700);
  QFont label = cellHeightFont(QStringLiteral("Arial"), 20, 700);
  QFont value = cellHeightFont(QStringLiteral("Arial"), 20, 400);
};

static const ScreenFonts& screenFonts() {
  static const ScreenFonts fonts;
  return fonts;
}

// One line of text in box (left, top, right, bottom exclusive): centred
// both ways, or left-aligned and vertically centred; its cell filled with
// the panel colour; clipped at the box.
static void drawLine(QPainter& p, const QFont& font, int left, int top, int right, int bottom, const char* text,
                     bool centred) {
  if (text[0] == 0) return;
  const QString s = QString::fromUtf8(text);
  const QRect box(left, top, right - left, bottom - top);
  QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(s);
  const int height = metrics.ascent() + metrics.descent();
  const int x = centred ? left + (box.width() - width) / 2 : left;
  const int y = top + (box.height() - height) / 2;
  p.save();
  p.setClipRect(box);
  p.fillRect(QRect(x, y, width, height), panelColour);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(x, y + metrics.ascent(), s);
  p.restore();
}

// A label in the user's language, as the painter takes it (UTF-8; kept
// until the next call for the same label).
static const char* labelText(const char* english, const char* comment = nullptr) {
  static std::map<std::pair<const char*, const char*>, QByteArray> cache;  // GUI thread only
  QByteArray& text = cache[{english, comment}];
  text = QCoreApplication::translate("DrillScreen", english, comment).toUtf8();
  return text.constData();
}
// A label whose English text needs a note to tell it from its twin.
struct LabelSource {
  const char* source;
  const char* comment;
};
static const char* labelText(LabelSource label) { return labelText(label.source, label.comment); }

void DrillScreen::paintDrillScreen(QImage& image) {
  ScreenTexts t;
  takeTexts(t);
  const uint32_t sessionMs = state.sessionTime.load();
  const uint32_t problemMs = state.problemTime.load();
  const ScreenFonts& fonts = screenFonts();

  QPainter p(&image);
  p.fillRect(image.rect(), Qt::white);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(panelColour);
  // A rounded rectangle with right and bottom exclusive: the outline runs
  // on the first and the last pixel inside.
  p.drawRoundedRect(QRect(5, 5, 594, 394), 15, 15);
  p.drawRoundedRect(QRect(5, 410, 594, 99), 15, 15);
  p.setBrush(Qt::NoBrush);
  p.setRenderHint(QPainter::TextAntialiasing, true);

  drawLine(p, textLength(t.problem) <= 10 ? fonts.problemLarge : fonts.problemSmall, 5, 5, 600, 200, t.problem,
           true);
  drawLine(p, fonts.answer, 5, 205, 600, 295, t.answer, true);
  drawLine(p, fonts.answer, 5, 300, 600, 400, t.feedback, true);

  drawLine(p, fonts.label, 10, 420, 65, 440, labelText(QT_TRANSLATE_NOOP("DrillScreen", "User:")), false);
  drawLine(p, fonts.label, 165, 420, 230, 440, labelText(QT_TRANSLATE_NOOP3("DrillScreen", "Total:", "session time")), false);
  drawLine(p, fonts.label, 370, 420, 440, 440, labelText(QT_TRANSLATE_NOOP("DrillScreen", "Session:")), false);
  drawLine(p, fonts.label, 10, 440, 65, 460, labelText(QT_TRANSLATE_NOOP("DrillScreen", "Mode:")), false);
  drawLine(p, fonts.label, 165, 440, 230, 460, labelText(QT_TRANSLATE_NOOP("DrillScreen", "Current:")), false);
  drawLine(p, fonts.label, 370, 440, 440, 460, labelText(QT_TRANSLATE_NOOP3("DrillScreen", "Total:", "lifetime score")), false);

  char time[64];
  drawLine(p, fonts.value, 68, 420, 162, 440, t.user, false);
  formatDuration(sessionMs, time, true);
  drawLine(p, fonts.value, 235, 420, 370, 440, time, false);
  drawLine(p, fonts.value, 445, 420, 590, 440, t.sessionScore, false);
  formatDuration(problemMs, time, true);
  drawLine(p, fonts.value, 235, 440, 370, 460, time, false);
  drawLine(p, fonts.value, 445, 440, 590, 460, t.lifetimeScore, false);
  drawLine(p, fonts.value, 68, 440, 162, 460, t.mode, false);
}

DrillScreen::DrillScreen(QWidget* parent) : QWidget(parent) {
  // The whole area is drawn on every paint; nothing is erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
}

// Start-up measurement (bench/startup.sh): when TALLYFOX_FIRST_FRAME_FILE
// names a file, the first paint writes the wall-clock time in nanoseconds
// into it. Costs one getenv per process.
static void reportFirstFrame() {
  static bool reported = false;
  if (reported) return;
  reported = true;
  const char* path = std::getenv("TALLYFOX_FIRST_FRAME_FILE");
  if (path == nullptr || path[0] == 0) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const std::string line = std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) + "\n";
  platformWriteFileAtomic(path, line.data(), line.size());
}

void DrillScreen::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  if (backBuffer_.isNull()) {
    backBuffer_ = QImage(size() * devicePixelRatio(), QImage::Format_RGB32);
    if (backBuffer_.isNull()) return;  // no memory: keep what is shown
    backBuffer_.setDevicePixelRatio(devicePixelRatio());
  }
  paintDrillScreen(backBuffer_);
  QPainter p(this);
  p.drawImage(0, 0, backBuffer_);
  reportFirstFrame();
}

void DrillScreen::resizeEvent(QResizeEvent*) {
  backBuffer_ = QImage();
  update();
}
