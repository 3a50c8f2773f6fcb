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
#include <QRect>
#include <QWidget>
#include <cstdint>

class DrillScreen;
class QKeyEvent;

// Client size at creation, and the cap on the client size. The layout
// needs 600 x 510; the outer size comes out near 620 x 555 on a frame of
// common metrics.
constexpr int mainClientWidth = 604;
constexpr int mainClientHeight = 516;

// The Windows virtual-key code of a key press (0 for keys that have none).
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
  // lies off every screen is moved onto the primary screen.
  void restorePlacement();

  void applyTransparency(uint32_t alpha);  // opacity alpha / 255
  void removeTransparency();
  void applyOnTop(uint32_t flag);          // 1: stays on top

  // Hides the window for good; from now on a close request is accepted.
  void destroyWindow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rememberNormalFrame();

  DrillScreen* screen_;
  QRect normalFrame_;     // last frame rectangle while not minimized
  bool destroyed_ = false;
};
