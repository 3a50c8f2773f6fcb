// SPDX-License-Identifier: GPL-3.0-or-later
// The drill screen: the main window's whole client area, painted from the
// drill texts and counters of the core. Painting never changes them.
//
// The screen paints straight into Qt's backing store (itself the back
// buffer that keeps the worker's repaints free of flicker), and only what
// the update region touches. The layout is at fixed pixel coordinates; a
// smaller window clips it.
//
// Repaints follow the texts, not the clock: the nine text cells (problem,
// answer, verdict and the six values) are compared with what the screen
// shows, and only the cells that differ are updated. A worker pass that
// changes nothing on screen costs no repaint and no wakeup of the GUI thread.
#pragma once
#include <QWidget>

#include <cstdint>

class QImage;
class QPainter;
class QRegion;

class DrillScreen : public QWidget {
  Q_OBJECT
 public:
  explicit DrillScreen(QWidget* parent = nullptr);

  // Draws the whole drill screen into image (origin at the client's top
  // left). Used by tests and benchmarks.
  static void paintDrillScreen(QImage& image);

  // Any thread: compares the texts the screen would show now with those it
  // shows or has been asked to show, and returns the changed cells as a set
  // of bits (1 << cell), taking them as asked for. 0: nothing to repaint.
  static uint32_t takeChangedCells();
  // The rectangle of each cell in the bits, in client pixels.
  static QRegion cellRegion(uint32_t cells);
  // GUI thread: queues the repaint of the cells in the bits.
  void updateCells(uint32_t cells) { update(cellRegion(cells)); }

  // True once the whole client area has been painted at its current size.
  bool hasBackBuffer() const { return paintedWhole_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool paintedWhole_ = false;
};
