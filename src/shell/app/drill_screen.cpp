// SPDX-License-Identifier: GPL-3.0-or-later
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
// with the panel colour. No two text rectangles overlap, so a cell can be
// repainted alone: the white, the panel and its own text, nothing else.
//
// The shown record: which text each cell shows, or has been asked to show
// by a queued update. takeChangedCells (any thread) compares the drill
// texts with it; every paint writes what it draws into it, and forgets a
// cell that it drew only in part, so an expose of the screen can never
// leave a cell that the record believes current but is not. Lock order:
// the record's lock, then drillTextLock.
#include "shell/app/drill_screen.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "shell/dialogs/dialog_template.h"
#include "drill/report.h"
#include "state/state.h"

static const QColor panelColour(213, 215, 183);

// A rectangle given as the layout gives it: right and bottom exclusive.
struct Box {
  int left, top, right, bottom;
  QRect rect() const { return QRect(left, top, right - left, bottom - top); }
};

static const Box upperPanel{5, 5, 600, 400};
static const Box lowerPanel{5, 410, 600, 510};

// The text cells, in the order they are drawn.
enum ScreenCell : int {
  cellProblem,
  cellAnswer,
  cellVerdict,
  cellUser,
  cellSessionTime,
  cellSessionScore,
  cellProblemTime,
  cellLifetimeScore,
  cellMode,
  cellCount
};

static const Box cellBoxes[cellCount] = {
    {5, 5, 600, 200},      // problem
    {5, 205, 600, 295},    // answer
    {5, 300, 600, 400},    // verdict
    {68, 420, 162, 440},   // user
    {235, 420, 370, 440},  // session time
    {445, 420, 590, 440},  // session score
    {235, 440, 370, 460},  // problem time
    {445, 440, 590, 460},  // lifetime score
    {68, 440, 162, 460},   // mode
};

// The labels in English; they are drawn in the user's language. The two
// "Total:" labels are told apart by their notes.
struct LabelSource {
  const char* text;
  const char* note;
};
static const struct Label {
  Box box;
  LabelSource source;
} labels[] = {
    {{10, 420, 65, 440}, {QT_TRANSLATE_NOOP("DrillScreen", "User:"), nullptr}},
    {{165, 420, 230, 440}, QT_TRANSLATE_NOOP3("DrillScreen", "Total:", "session time")},
    {{370, 420, 440, 440}, {QT_TRANSLATE_NOOP("DrillScreen", "Session:"), nullptr}},
    {{10, 440, 65, 460}, {QT_TRANSLATE_NOOP("DrillScreen", "Mode:"), nullptr}},
    {{165, 440, 230, 460}, {QT_TRANSLATE_NOOP("DrillScreen", "Current:"), nullptr}},
    {{370, 440, 440, 460}, QT_TRANSLATE_NOOP3("DrillScreen", "Total:", "lifetime score")},
};

// A label's text in the user's language, UTF-8 as the painter takes it.
static QByteArray labelText(const Label& label) {
  return QCoreApplication::translate("DrillScreen", label.source.text, label.source.note).toUtf8();
}

static constexpr uint32_t allCells = (1u << cellCount) - 1;
static constexpr int problemLargeMaxLength = 10;  // longer problems get the smaller face

// Everything the screen shows, one text per cell; the two times already
// formatted. The largest drill text sets the capacity.
struct ScreenTexts {
  char text[cellCount][sizeof state.problemText];
};

static void takeTexts(ScreenTexts& t) {
  {
    std::lock_guard g(state.drillTextLock);
    copyBytes(state.problemText, t.text[cellProblem], sizeof state.problemText);
    copyBytes(state.answerText, t.text[cellAnswer], sizeof state.answerText);
    copyBytes(state.feedbackText, t.text[cellVerdict], sizeof state.feedbackText);
    copyBytes(state.userName, t.text[cellUser], sizeof state.userName);
    copyBytes(state.sessionScoreText, t.text[cellSessionScore], sizeof state.sessionScoreText);
    copyBytes(state.lifetimeScoreText, t.text[cellLifetimeScore], sizeof state.lifetimeScoreText);
    copyBytes(state.modeCaption, t.text[cellMode], sizeof state.modeCaption);
  }
  formatDuration(state.sessionTime.load(), t.text[cellSessionTime], true);
  formatDuration(state.problemTime.load(), t.text[cellProblemTime], true);
}

static struct ShownRecord {
  std::mutex lock;
  ScreenTexts texts;
  uint32_t known = 0;  // cells whose entry in texts holds what they show
} shown;

uint32_t DrillScreen::takeChangedCells() {
  std::lock_guard<std::mutex> g(shown.lock);
  ScreenTexts now;
  takeTexts(now);
  uint32_t changed = 0;
  for (int c = 0; c < cellCount; c++) {
    const bool same = (shown.known >> c & 1) != 0 && std::strcmp(now.text[c], shown.texts.text[c]) == 0;
    if (same) continue;
    changed |= 1u << c;
    std::memcpy(shown.texts.text[c], now.text[c], sizeof now.text[c]);
  }
  shown.known = allCells;
  return changed;
}

QRegion DrillScreen::cellRegion(uint32_t cells) {
  QRegion region;
  for (int c = 0; c < cellCount; c++)
    if (cells >> c & 1) region += cellBoxes[c].rect();
  return region;
}

static bool covers(const QRegion& region, const QRect& rect) { return (QRegion(rect) - region).isEmpty(); }

// A paint of area shows t: the cells it draws whole are known from now on,
// those it draws in part are not.
static void recordPaint(const QRegion& area, ScreenTexts& t) {
  std::lock_guard<std::mutex> g(shown.lock);
  takeTexts(t);
  for (int c = 0; c < cellCount; c++) {
    const QRect box = cellBoxes[c].rect();
    if (covers(area, box)) {
      std::memcpy(shown.texts.text[c], t.text[c], sizeof t.text[c]);
      shown.known |= 1u << c;
    } else if (area.intersects(box)) {
      shown.known &= ~(1u << c);
    }
  }
}

// Each font is made on its first use and kept: the cell heights never
// change, and a screen that never shows a long problem never loads the
// smaller problem face.
static const QFont& problemFont(bool large) {
  if (large) {
    static const QFont font = cellHeightFont(QStringLiteral("Arial"), 140, 1000);
    return font;
  }
  static const QFont font = cellHeightFont(QStringLiteral("Arial"), 100, 1000);
  return font;
}

static const QFont& answerFont() {
  static const QFont font = cellHeightFont(QStringLiteral("Arial"), 70, 700);
  return font;
}

static const QFont& labelFont() {
  static const QFont font = cellHeightFont(QStringLiteral("Arial"), 20, 700);
  return font;
}

static const QFont& valueFont() {
  static const QFont font = cellHeightFont(QStringLiteral("Arial"), 20, 400);
  return font;
}

static const QFont& cellFont(int cell, const char* text) {
  switch (cell) {
    case cellProblem: return problemFont(textLength(text) <= problemLargeMaxLength);
    case cellAnswer:
    case cellVerdict: return answerFont();
    default: return valueFont();
  }
}

static bool isCentred(int cell) { return cell == cellProblem || cell == cellAnswer || cell == cellVerdict; }

// One line of text in box: centred both ways, or left-aligned and
// vertically centred; its cell filled with the panel colour; clipped at
// the box.
static void drawLine(QPainter& p, const QFont& font, const Box& b, const char* text, bool centred) {
  if (text[0] == 0) return;
  const QString s = QString::fromUtf8(text);
  const QRect box = b.rect();
  QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(s);
  const int height = metrics.ascent() + metrics.descent();
  const int x = centred ? b.left + (box.width() - width) / 2 : b.left;
  const int y = b.top + (box.height() - height) / 2;
  p.save();
  p.setClipRect(box);
  p.fillRect(QRect(x, y, width, height), panelColour);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(x, y + metrics.ascent(), s);
  p.restore();
}

// Draws what of the screen lies in area; the painter clips to it.
static void paintArea(QPainter& p, const QRegion& area, const ScreenTexts& t) {
  p.fillRect(area.boundingRect(), Qt::white);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(panelColour);
  // A rounded rectangle with right and bottom exclusive: the outline runs
  // on the first and the last pixel inside.
  for (const Box& panel : {upperPanel, lowerPanel})
    if (area.intersects(panel.rect()))
      p.drawRoundedRect(QRect(panel.left, panel.top, panel.right - panel.left - 1, panel.bottom - panel.top - 1), 15,
                        15);
  p.setBrush(Qt::NoBrush);
  p.setRenderHint(QPainter::TextAntialiasing, true);

  for (int c = cellProblem; c <= cellVerdict; c++)
    if (area.intersects(cellBoxes[c].rect())) drawLine(p, cellFont(c, t.text[c]), cellBoxes[c], t.text[c], true);
  for (const Label& label : labels)
    if (area.intersects(label.box.rect())) drawLine(p, labelFont(), label.box, labelText(label).constData(), false);
  for (int c = cellUser; c < cellCount; c++)
    if (area.intersects(cellBoxes[c].rect()))
      drawLine(p, cellFont(c, t.text[c]), cellBoxes[c], t.text[c], isCentred(c));
}

void DrillScreen::paintDrillScreen(QImage& image) {
  ScreenTexts t;
  takeTexts(t);
  QPainter p(&image);
  paintArea(p, QRegion(image.rect()), t);
}

DrillScreen::DrillScreen(QWidget* parent) : QWidget(parent) {
  // Every paint draws all of its region; nothing is erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
  std::lock_guard<std::mutex> g(shown.lock);
  shown.known = 0;  // a new screen shows nothing yet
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

void DrillScreen::paintEvent(QPaintEvent* event) {
  if (width() <= 0 || height() <= 0) return;
  const QRegion& area = event->region();
  ScreenTexts t;
  recordPaint(area, t);
  QPainter p(this);
  paintArea(p, area, t);
  if (covers(area, rect())) paintedWhole_ = true;
  reportFirstFrame();
}

void DrillScreen::resizeEvent(QResizeEvent*) {
  paintedWhole_ = false;
  update();
}
