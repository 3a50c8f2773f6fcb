// The drill screen: the main window's whole client area, painted from the
// drill texts and counters of the core. Painting never changes them.
//
// Every paint redraws the whole layout into a back buffer of the client's
// size (kept between paints, dropped on every resize) and copies it to the
// widget, so the worker's twice-a-second repaints never flicker. The layout
// is at fixed pixel coordinates; a smaller window clips it.
#pragma once
#include <QImage>
#include <QWidget>

class DrillScreen : public QWidget {
  Q_OBJECT
 public:
  explicit DrillScreen(QWidget* parent = nullptr);

  // Draws the whole drill screen into image (origin at the client's top
  // left). Used by paintEvent and by tests.
  static void paintDrillScreen(QImage& image);

  bool hasBackBuffer() const { return !backBuffer_.isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage backBuffer_;
};
