// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: a top-level widget titled "Tallyfox 1.0" whose whole
// client area is the drill screen. No maximize button; the client area is
// never larger than at creation; centred on the primary screen.
//
// Input: while the mailbox is empty (verdict 0) every key press goes to
// answer entry as a Windows virtual-key code; otherwise keys take the
// ordinary path. A left-button release starts the next problem, a right-
// button release opens the context menu. A close request never closes the
// window: it posts the exit command, and the window goes only when the exit
// protocol destroys it.
#pragma once
#include <QMargins>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <cstdint>

class DrillScreen;
class QKeyEvent;

// Client size at creation, and the cap on the client size. The layout
// needs 600 x 510; the outer size comes out near 620 x 555 on a frame of
// common metrics.
constexpr int mainClientWidth = 604;
constexpr int mainClientHeight = 516;

// The Windows virtual-key code of a key press (0 for keys that have none):
// the digit keys of the main row and the keypad, and the letter keys, by
// their place on non-Latin layouts and where the symbol is no digit (see
// main_window.cpp). key and modifiers as Qt gives them; scanCode is the
// native scan code (0: unknown).
uint32_t virtualKeyCode(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode);
uint32_t virtualKeyCode(const QKeyEvent* event);

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  MainWindow();

  DrillScreen* drillScreen() const { return screen_; }

  // Records the window's placement into settings.placement (eleven words).
  void capturePlacement();
  // Applies settings.placement and shows the window; with no saved
  // placement shows it centred and records that placement. A placement that
  // lies off every screen is moved onto the primary screen. The frame comes
  // out at the saved rectangle once the window manager reports its margins.
  void restorePlacement();

  void applyTransparency(uint32_t alpha);  // opacity alpha / 255
  void removeTransparency();
  void applyOnTop(uint32_t flag);          // 1: stays on top; same native window

  // Hides the window for good; from now on a close request is accepted.
  void destroyWindow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rememberNormalFrame();
  QMargins frameMargins() const;
  void placeFrame(const QRect& frame);
  void settleFrame();

  // How long a restored rectangle waits for the frame margins at most.
  static constexpr int frameSettleIntervalMs = 50;
  static constexpr int frameSettleTries = 40;

  DrillScreen* screen_;
  QRect normalFrame_;     // last frame rectangle while not minimized
  QRect pendingFrame_;    // restored frame waiting for the margins (or none)
  QTimer settleTimer_;
  int settleTries_ = 0;
  bool settling_ = false;
  bool destroyed_ = false;
};
