// SPDX-License-Identifier: GPL-3.0-or-later
// The main window (see main_window.h).
#include "shell/app/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "state/commands.h"
#include "shell/app/drill_screen.h"
#include "shell/dialogs/dialog_template.h"
#include "drill/entry.h"
#include "state/state.h"

// ---- Keys to virtual-key codes ---------------------------------------------
//
// Answer entry is defined on keys, not characters: the digit keys of the main
// row and of the keypad, and the M key. A key press is read by its symbol
// first; where the layout's symbol is no digit (the French number row types
// & é " ..., the keypad without Num Lock types Home, End, ...) or no Latin
// letter (Cyrillic, Greek), the key's place decides, read from the native
// scan code: the X keycode (evdev code + 8) that the xcb and Wayland
// platforms deliver, the same on every layout. Shift and Caps Lock change
// neither the symbol's key nor the place, so they change nothing.

struct KeyPlace {
  quint32 scanCode;
  uint32_t code;
};

// The main row's 1..9, 0 and the keypad's digits, by place.
static constexpr KeyPlace digitPlaces[] = {
    {10, 49}, {11, 50}, {12, 51}, {13, 52}, {14, 53}, {15, 54}, {16, 55}, {17, 56}, {18, 57}, {19, 48},
    {79, 103}, {80, 104}, {81, 105}, {83, 100}, {84, 101}, {85, 102}, {87, 97}, {88, 98}, {89, 99}, {90, 96},
};

// The letter keys by place, in the letters' US QWERTY positions: what a
// letter key of a non-Latin layout stands for.
static constexpr KeyPlace letterPlaces[] = {
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'}, {31, 'I'}, {32, 'O'},
    {33, 'P'}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'},
    {46, 'L'}, {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
};

// Keys that carry a code of their own whatever the layout.
struct NamedKey {
  int key;
  uint32_t code;
};
static constexpr NamedKey namedKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
    {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},  {Qt::Key_Left, 37},   {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},    {Qt::Key_Down, 40},   {Qt::Key_Delete, 46},
};

template <size_t N>
static uint32_t codeAtPlace(const KeyPlace (&places)[N], quint32 scanCode) {
  if (scanCode == 0) return 0;  // a synthetic event: no place known
  for (const KeyPlace& place : places)
    if (place.scanCode == scanCode) return place.code;
  return 0;
}

// A letter of some script other than the 26 Latin ones.
static bool isOtherLetter(int key) {
  return key > 0x7f && key < 0x110000 && QChar::isLetter(char32_t(key));
}

uint32_t virtualKeyCode(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode) {
  const bool keypad = modifiers & Qt::KeypadModifier;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? 96 : 48) + uint32_t(key - Qt::Key_0);
  if (uint32_t code = codeAtPlace(digitPlaces, scanCode)) return code;
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 65 + uint32_t(key - Qt::Key_A);
  if (isOtherLetter(key)) return codeAtPlace(letterPlaces, scanCode);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + uint32_t(key - Qt::Key_F1);
  for (const NamedKey& named : namedKeys)
    if (named.key == key) return named.code;
  return 0;
}

uint32_t virtualKeyCode(const QKeyEvent* event) {
  return virtualKeyCode(event->key(), event->modifiers(), event->nativeScanCode());
}

MainWindow::MainWindow() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                               Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Tallyfox 1.0"));
  setWindowIcon(programIcon(500));
  screen_ = new DrillScreen(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(screen_);
  resize(mainClientWidth, mainClientHeight);
  setMaximumSize(mainClientWidth, mainClientHeight);

  // Centred on the primary screen by the outer size of 620 x 555.
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    QRect area = primary->geometry();
    move(area.left() + (area.width() - 620) / 2, area.top() + (area.height() - 555) / 2);
  }
  screen_->installEventFilter(this);
  installEventFilter(this);
  settleTimer_.setInterval(frameSettleIntervalMs);
  connect(&settleTimer_, &QTimer::timeout, this, [this] {
    settleFrame();
    if (++settleTries_ < frameSettleTries) return;
    // No margins after all (no window manager, or one that draws no
    // frame): the client is the whole frame, as placed.
    settleTimer_.stop();
    pendingFrame_ = QRect();
  });
  screen_->setFocus(Qt::OtherFocusReason);

  if (settingGet(state.settings.transparent) != 0) applyTransparency(settingGet(state.settings.alpha));
  applyOnTop(settingGet(state.settings.onTop));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (state.verdict.load() != 0) return false;  // ordinary path
      handleDrillKey(virtualKeyCode(static_cast<QKeyEvent*>(event)));
      return true;
    case QEvent::MouseButtonRelease:
      if (watched != screen_) return false;
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        advanceProblem();
        return true;
      }
      if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        openContextMenu();
        return true;
      }
      return false;
    default:
      return false;
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (destroyed_) {
    event->accept();
    return;
  }
  event->ignore();
  postCommand(cmdExit);
}

void MainWindow::rememberNormalFrame() {
  if (!isMinimized() && isVisible()) normalFrame_ = frameGeometry();
}

void MainWindow::moveEvent(QMoveEvent*) {
  settleFrame();
  rememberNormalFrame();
}

void MainWindow::resizeEvent(QResizeEvent*) {
  settleFrame();
  rememberNormalFrame();
}

void MainWindow::capturePlacement() {
  rememberNormalFrame();
  QRect frame = normalFrame_.isValid() ? normalFrame_ : frameGeometry();
  // Margins still unknown: the rectangle asked for is the one the window has.
  if (pendingFrame_.isValid()) frame = pendingFrame_;
  int32_t* w = state.settings.placement;
  w[placementLength] = 44;
  w[placementFlags] = 0;
  w[placementShowCommand] = isMinimized() ? 2 : 1;
  w[placementMinX] = -1;
  w[placementMinY] = -1;
  w[placementMaxX] = -1;
  w[placementMaxY] = -1;
  w[placementLeft] = frame.left();
  w[placementTop] = frame.top();
  w[placementRight] = frame.left() + frame.width();
  w[placementBottom] = frame.top() + frame.height();
}

// True when enough of frame lies on some screen to be seen and grabbed.
static bool onSomeScreen(const QRect& frame) {
  const int need = 40;
  for (QScreen* screen : QGuiApplication::screens()) {
    QRect seen = screen->availableGeometry().intersected(frame);
    if (seen.width() >= std::min(need, frame.width()) && seen.height() >= std::min(need, frame.height()))
      return true;
  }
  return false;
}

// The frame's margins as the window system reports them; empty until the
// window manager has framed the window (and always without one).
QMargins MainWindow::frameMargins() const {
  QWindow* handle = windowHandle();
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

// Gives the window the client size and position that make its frame the
// rectangle asked for, with the margins known now.
void MainWindow::placeFrame(const QRect& frame) {
  const QMargins m = frameMargins();
  const QSize margins(m.left() + m.right(), m.top() + m.bottom());
  resize((frame.size() - margins).boundedTo(maximumSize()).expandedTo(QSize(1, 1)));
  move(frame.topLeft());  // a top-level's position is its frame's
}

// A restored rectangle waits for the frame margins: the window manager
// reports them only after it has framed the shown window. Until then the
// client is as large as the whole frame (right where there is no window
// manager); once they are known the client shrinks to fit inside it.
void MainWindow::settleFrame() {
  if (!pendingFrame_.isValid() || settling_ || frameMargins().isNull()) return;
  const QRect frame = pendingFrame_;
  settling_ = true;
  placeFrame(frame);
  settling_ = false;
  pendingFrame_ = QRect();
  settleTimer_.stop();
}

void MainWindow::restorePlacement() {
  const int32_t* w = state.settings.placement;
  if (w[placementMinX] == static_cast<int32_t>(placementUnsaved)) {
    show();
    capturePlacement();
    return;
  }
  // Width and height computed in 64 bits: the words come from a file.
  const int64_t width = int64_t(w[placementRight]) - w[placementLeft];
  const int64_t height = int64_t(w[placementBottom]) - w[placementTop];
  QRect frame = frameGeometry();
  if (width > 0 && height > 0 && width < 100000 && height < 100000)
    frame = QRect(w[placementLeft], w[placementTop], int(width), int(height));
  if (!onSomeScreen(frame)) {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
      QRect area = primary->availableGeometry();
      frame.moveTopLeft(area.topLeft() + QPoint(std::max(0, (area.width() - frame.width()) / 2),
                                                std::max(0, (area.height() - frame.height()) / 2)));
    }
  }
  placeFrame(frame);
  pendingFrame_ = frame;
  if (w[placementShowCommand] == 2) showMinimized();
  else show();
  settleFrame();
  // Some window managers report the frame without moving or resizing the
  // client: look again for a while.
  if (pendingFrame_.isValid()) settleTimer_.start();
}

void MainWindow::applyTransparency(uint32_t alpha) { setWindowOpacity(std::min<uint32_t>(alpha, 255) / 255.0); }

void MainWindow::removeTransparency() { setWindowOpacity(1.0); }

// A change of the stacking band only: the native window keeps its identity,
// place and mapping (QWidget::setWindowFlags would re-create and re-show
// it). The widget's own flags follow without telling the window system;
// the window handle asks the window manager for the state (on X11 the
// _NET_WM_STATE_ABOVE state). Before the window exists the flags are all.
void MainWindow::applyOnTop(uint32_t flag) {
  const bool on = flag == 1;
  overrideWindowFlags(on ? windowFlags() | Qt::WindowStaysOnTopHint : windowFlags() & ~Qt::WindowStaysOnTopHint);
  if (QWindow* handle = windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, on);
}

void MainWindow::destroyWindow() {
  destroyed_ = true;
  hide();
}
