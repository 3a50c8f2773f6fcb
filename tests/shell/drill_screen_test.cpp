// SPDX-License-Identifier: GPL-3.0-or-later
// The drill screen's painting, checked at chosen pixels, and the mapping of
// key presses to virtual-key codes.
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>

#include "shell/app/drill_screen.h"
#include "shell/app/main_window.h"
#include "helpers.h"
#include "program.h"
#include "state/state.h"

namespace {

const QRgb panel = qRgb(213, 215, 183);
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

class DrillScreenPaint : public ::testing::Test {
 protected:
  void SetUp() override {
    resetProgramState();
    drillTextSet(state.problemText, "Ready?");
    drillTextSet(state.answerText, "Click screen to start");
    drillTextSet(state.userName, "Bram");
    drillTextSet(state.modeCaption, "Add 1-10");
    drillTextSet(state.sessionScoreText, "0 of 0 (100%)");
    drillTextSet(state.lifetimeScoreText, "0 of 0 (100%)");
  }
  void TearDown() override { resetProgramState(); }

  static QImage paint(QSize size = QSize(604, 516)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    DrillScreen::paintDrillScreen(image);
    return image;
  }
  // Rows [top, bottom) of the region that hold a dark (text) pixel.
  static std::pair<int, int> inkRows(const QImage& image, QRect region) {
    int first = -1, last = -1;
    for (int y = region.top(); y <= region.bottom(); ++y)
      for (int x = region.left(); x <= region.right(); ++x)
        if (qGray(image.pixel(x, y)) < 80) {
          if (first < 0) first = y;
          last = y;
          break;
        }
    return {first, last + 1};
  }
  static bool anyInk(const QImage& image, QRect region) { return inkRows(image, region).first >= 0; }
  // The same picture up to the rounding of antialiased glyph edges, which
  // differs with the state of the glyph cache: under 2% of the pixels.
  static bool samePicture(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    return differing < a.width() * a.height() / 50;
  }
};

TEST_F(DrillScreenPaint, PanelsMarginAndOutlineSitWhereTheLayoutSays) {
  const QImage image = paint();
  struct Probe {
    int x, y;
    QRgb colour;
    const char* what;
  } probes[] = {
      {2, 2, white, "margin top left"},
      {602, 200, white, "margin right of the panels"},
      {300, 405, white, "gap between the panels"},
      {300, 512, white, "below the lower panel"},
      {7, 7, white, "rounded corner of the upper panel"},
      {300, 5, black, "upper panel outline, top"},
      {300, 399, black, "upper panel outline, bottom"},
      {5, 200, black, "upper panel outline, left"},
      {599, 200, black, "upper panel outline, right"},
      {300, 410, black, "lower panel outline, top"},
      {300, 509, black, "lower panel outline, bottom"},
      {20, 100, panel, "upper panel fill"},
      {300, 350, panel, "empty verdict line"},
      {300, 490, panel, "empty band of the lower panel"},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << p.what << " at " << p.x << "," << p.y;
}

TEST_F(DrillScreenPaint, EmptyVerdictLineIsBarePanelColour) {
  const QImage image = paint();
  for (int y = 302; y < 390; y += 3)
    for (int x = 30; x < 575; x += 5) ASSERT_EQ(image.pixel(x, y), panel) << x << "," << y;
  drillTextSet(state.feedbackText, "Correct!");
  EXPECT_TRUE(anyInk(paint(), QRect(5, 300, 595, 100)));
}

// Ten characters or fewer: cell height 140; eleven: 100. The digits' ink is
// about 0.64 of the cell height in this face.
TEST_F(DrillScreenPaint, ProblemFontIs140UpToTenCharactersAnd100Beyond) {
  const QRect line(25, 6, 550, 194);  // inside the rounded corners
  drillTextSet(state.problemText, "8888888888");
  const auto ten = inkRows(paint(), line);
  drillTextSet(state.problemText, "88888888888");
  const auto eleven = inkRows(paint(), line);
  drillTextSet(state.problemText, "Ready?");
  const auto ready = inkRows(paint(), line);

  const int tenHeight = ten.second - ten.first, elevenHeight = eleven.second - eleven.first;
  EXPECT_NEAR(tenHeight, 140 * 0.64, 6);
  EXPECT_NEAR(elevenHeight, 100 * 0.64, 5);
  EXPECT_NEAR(double(tenHeight) / elevenHeight, 1.4, 0.08);
  EXPECT_NEAR(ready.first, ten.first, 4) << "\"Ready?\" is drawn at the large size too";
  // Centred vertically in 5..200: the ink's middle near the cell's.
  EXPECT_NEAR((ten.first + ten.second) / 2.0, 102, 12);
}

TEST_F(DrillScreenPaint, TextsAreClippedAtTheirRectangles) {
  drillTextSet(state.userName, "WWWWWWWWWWWWWWWWWWWWWWWW");
  drillTextSet(state.problemText, "999 + 999 = 1998 + 5");  // wider than the panel
  const QImage image = paint();
  EXPECT_TRUE(anyInk(image, QRect(68, 420, 94, 20)));
  EXPECT_FALSE(anyInk(image, QRect(162, 421, 3, 18))) << "the user name is cut at x 162";
  EXPECT_EQ(image.pixel(2, 100), white) << "nothing drawn left of the problem line";
  EXPECT_EQ(image.pixel(601, 100), white) << "nothing drawn right of the problem line";
}

TEST_F(DrillScreenPaint, LowerPanelShowsLabelsAndValuesInTwoRows) {
  state.sessionTime.store(75000);
  state.problemTime.store(3000);
  const QImage image = paint();
  for (QRect r : {QRect(10, 420, 55, 20), QRect(165, 420, 65, 20), QRect(370, 420, 70, 20), QRect(10, 440, 55, 20),
                  QRect(165, 440, 65, 20), QRect(370, 440, 70, 20), QRect(68, 420, 94, 20), QRect(235, 420, 135, 20),
                  QRect(445, 420, 145, 20), QRect(235, 440, 135, 20), QRect(445, 440, 145, 20),
                  QRect(68, 440, 94, 20)})
    EXPECT_TRUE(anyInk(image, r)) << r.x() << "," << r.y();
  EXPECT_FALSE(anyInk(image, QRect(25, 462, 550, 44))) << "the band below the values stays empty";
}

// A cell repainted alone (the worker's updates) shows what a paint of the
// whole screen shows there, panel corners and outline included, and
// nothing outside its rectangle is touched.
TEST_F(DrillScreenPaint, ACellRepaintedAloneMatchesTheWholePaint) {
  drillTextSet(state.feedbackText, "Incorrect: 12");
  drillTextSet(state.userName, "WWWWWWWWWWWWWWWWWWWWWWWW");
  state.problemTime.store(3000);
  const QImage whole = paint();
  DrillScreen screen;
  screen.resize(604, 516);
  for (int cell : {0, 1, 2, 3, 6, 8}) {
    const QRegion region = DrillScreen::cellRegion(1u << cell);
    const QRect box = region.boundingRect();
    QImage image(604, 516, QImage::Format_RGB32);
    image.fill(Qt::red);
    screen.render(&image, box.topLeft(), region);  // the region lands at its own place
    EXPECT_TRUE(samePicture(image.copy(box), whole.copy(box))) << "cell " << cell;
    EXPECT_EQ(image.pixel(box.left() - 1, box.top()), qRgb(255, 0, 0)) << "cell " << cell;
    EXPECT_EQ(image.pixel(box.right() + 1, box.bottom()), qRgb(255, 0, 0)) << "cell " << cell;
  }
}

// A smaller widget clips the layout; each resize drops the back buffer and
// the next paint makes one of the new size.
TEST_F(DrillScreenPaint, ResizeDropsTheBackBufferAndClips) {
  DrillScreen screen;
  screen.resize(604, 516);
  screen.show();
  const QImage full = screen.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(screen.hasBackBuffer());
  EXPECT_TRUE(samePicture(full, paint()));

  screen.resize(300, 200);
  EXPECT_FALSE(screen.hasBackBuffer());
  const QImage small = screen.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(small.size(), QSize(300, 200));
  EXPECT_TRUE(samePicture(small, full.copy(0, 0, 300, 200)));
  screen.resize(604, 516);
  EXPECT_TRUE(samePicture(screen.grab().toImage().convertToFormat(QImage::Format_RGB32), full));
}

// The regions of the paints a widget receives.
class PaintRecorder : public QObject {
 public:
  std::vector<QRegion> regions;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
};

// Lets the running worker make `passes` more passes and the GUI thread
// carry out whatever they queued.
void letWorkerPass(int passes) {
  const int until = workerPasses() + passes;
  ASSERT_TRUE(waitUntil([until] { return workerPasses() >= until; })) << "the worker stopped";
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// The worker asks for a repaint on every pass; only a change of what a cell
// shows reaches the screen, and then only that cell.
TEST_F(ProgramTest, WorkerPassesRepaintOnlyCellsWhoseTextChanged) {
  ASSERT_TRUE(start(welcomeStart));
  ASSERT_TRUE(waitUntil([this] { return screen()->hasBackBuffer(); }));
  letWorkerPass(1);
  PaintRecorder paints;
  screen()->installEventFilter(&paints);

  letWorkerPass(3);  // "Ready?": no time counts, nothing changes
  EXPECT_TRUE(paints.regions.empty()) << paints.regions.size() << " repaints of an unchanged screen";

  state.problemTime.store(2500);  // the problem clock reads "2 Scs"
  letWorkerPass(2);
  ASSERT_EQ(paints.regions.size(), 1u);
  EXPECT_EQ(paints.regions[0], QRegion(235, 440, 135, 20)) << "only the problem time's cell";

  paints.regions.clear();
  state.problemTime.store(2900);  // still "2 Scs"
  letWorkerPass(2);
  EXPECT_TRUE(paints.regions.empty());
  screen()->removeEventFilter(&paints);
  exitProgram();
}

struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  uint32_t code;
};

TEST(VirtualKeyCode, MapsTheKeysOfAnswerEntry) {
  const KeyCase cases[] = {
      {Qt::Key_0, Qt::NoModifier, 48},       {Qt::Key_9, Qt::NoModifier, 57},
      {Qt::Key_0, Qt::KeypadModifier, 96},   {Qt::Key_7, Qt::KeypadModifier, 103},
      {Qt::Key_9, Qt::KeypadModifier, 105},  {Qt::Key_Backspace, Qt::NoModifier, 8},
      {Qt::Key_Return, Qt::NoModifier, 13},  {Qt::Key_Enter, Qt::KeypadModifier, 13},
      {Qt::Key_F1, Qt::NoModifier, 112},     {Qt::Key_M, Qt::NoModifier, 77},
      {Qt::Key_M, Qt::ShiftModifier, 77},    {Qt::Key_Escape, Qt::NoModifier, 27},
      {Qt::Key_Shift, Qt::ShiftModifier, 0},
  };
  for (const KeyCase& c : cases) {
    QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(virtualKeyCode(&event), c.code) << "key " << c.key;
  }
}

// Key presses as the X server delivers them on other layouts: the Qt key is
// the layout's symbol, the native scan code the key's place (X keycodes:
// the main row 1..9, 0 is 10..19, the keypad 7 8 9 / 4 5 6 / 1 2 3 / 0 is
// 79 80 81 / 83 84 85 / 87 88 89 / 90, the M of a US keyboard is 58).
struct LayoutKeyCase {
  const char* what;
  int key;
  Qt::KeyboardModifiers modifiers;
  quint32 scanCode;
  const char16_t* text;
  uint32_t code;
};

TEST(VirtualKeyCode, DigitsAndMByTheKeysPlaceOnEveryLayout) {
  const LayoutKeyCase cases[] = {
      // French AZERTY, number row without Shift: & é " ' ( - è _ ç à.
      {"fr 1", Qt::Key_Ampersand, Qt::NoModifier, 10, u"&", 49},
      {"fr 2", Qt::Key_Eacute, Qt::NoModifier, 11, u"\u00e9", 50},
      {"fr 3", Qt::Key_QuoteDbl, Qt::NoModifier, 12, u"\"", 51},
      {"fr 4", Qt::Key_Apostrophe, Qt::NoModifier, 13, u"'", 52},
      {"fr 5", Qt::Key_ParenLeft, Qt::NoModifier, 14, u"(", 53},
      {"fr 6", Qt::Key_Minus, Qt::NoModifier, 15, u"-", 54},
      {"fr 7", Qt::Key_Egrave, Qt::NoModifier, 16, u"\u00e8", 55},
      {"fr 8", Qt::Key_Underscore, Qt::NoModifier, 17, u"_", 56},
      {"fr 9", Qt::Key_Ccedilla, Qt::NoModifier, 18, u"\u00e7", 57},
      {"fr 0", Qt::Key_Agrave, Qt::NoModifier, 19, u"\u00e0", 48},
      // French with Shift or Caps Lock: the digits themselves.
      {"fr Shift+7", Qt::Key_7, Qt::ShiftModifier, 16, u"7", 55},
      // French: M sits right of L; the key at the US M's place is a comma.
      {"fr M", Qt::Key_M, Qt::NoModifier, 47, u"m", 77},
      {"fr comma", Qt::Key_Comma, Qt::NoModifier, 58, u",", 0},
      {"fr A at the US Q", Qt::Key_A, Qt::NoModifier, 24, u"a", 65},
      // US with Shift: ! @ ... ) still give their digits.
      {"us Shift+1", Qt::Key_Exclam, Qt::ShiftModifier, 10, u"!", 49},
      {"us Shift+0", Qt::Key_ParenRight, Qt::ShiftModifier, 19, u")", 48},
      // Russian: the M key types soft sign, small or capital (Shift, Caps Lock).
      {"ru M", 0x42C, Qt::NoModifier, 58, u"\u044c", 77},
      {"ru Shift+M", 0x42C, Qt::ShiftModifier, 58, u"\u042c", 77},
      {"ru A", 0x424, Qt::NoModifier, 38, u"\u0444", 65},
      {"ru 5", Qt::Key_5, Qt::NoModifier, 14, u"5", 53},
      {"ru Shift+3", Qt::Key_NumberSign, Qt::ShiftModifier, 12, u"\u2116", 51},
      // Greek mu at the M key; Arabic-Indic one on the main row.
      {"el M", 0x39C, Qt::NoModifier, 58, u"\u03bc", 77},
      {"ar 1", 0x661, Qt::NoModifier, 10, u"\u0661", 49},
      // The keypad with Num Lock on, and off (or Shift): its digits all the same.
      {"keypad 7", Qt::Key_7, Qt::KeypadModifier, 79, u"7", 103},
      {"keypad Home", Qt::Key_Home, Qt::KeypadModifier, 79, u"", 103},
      {"keypad End", Qt::Key_End, Qt::KeypadModifier, 87, u"", 97},
      {"keypad Insert", Qt::Key_Insert, Qt::KeypadModifier, 90, u"", 96},
      {"keypad Shift+Up", Qt::Key_Up, Qt::KeypadModifier | Qt::ShiftModifier, 80, u"", 104},
      // Keys that are none of these stay what they are.
      {"Enter", Qt::Key_Return, Qt::NoModifier, 36, u"\r", 13},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 104, u"\r", 13},
      {"keypad point", Qt::Key_Period, Qt::KeypadModifier, 91, u".", 0},
      {"minus right of 0", Qt::Key_Minus, Qt::NoModifier, 20, u"-", 0},
      {"de o umlaut", Qt::Key_Odiaeresis, Qt::NoModifier, 47, u"\u00f6", 0},
  };
  for (const LayoutKeyCase& c : cases) {
    QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0,
                    QString::fromUtf16(c.text));
    EXPECT_EQ(virtualKeyCode(&event), c.code) << c.what;
  }
}

}  // namespace
