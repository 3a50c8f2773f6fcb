// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icons (resources 500 and 502) at 16, 32 and 48 pixels.
// Not part of the build; run once after a change of the artwork:
//   g++ -std=c++20 -fPIC draw_icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_icons
//   QT_QPA_PLATFORM=offscreen /tmp/draw_icons res/icons
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

// Icon 500: a fox's head, orange with white cheeks and a dark nose.
static void drawFox(QPainter& p) {
  QPainterPath head;
  head.moveTo(4, 6);     // left ear tip
  head.lineTo(16, 14);
  head.lineTo(32, 14);
  head.lineTo(44, 6);    // right ear tip
  head.lineTo(42, 24);
  head.lineTo(24, 44);   // chin
  head.lineTo(6, 24);
  head.closeSubpath();
  p.setPen(QPen(QColor(90, 40, 10), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(232, 118, 32));
  p.drawPath(head);

  QPainterPath cheeks;
  cheeks.moveTo(8, 26);
  cheeks.lineTo(20, 28);
  cheeks.lineTo(24, 42);
  cheeks.lineTo(28, 28);
  cheeks.lineTo(40, 26);
  cheeks.lineTo(24, 44);
  cheeks.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(252, 246, 236));
  p.drawPath(cheeks);

  p.setBrush(QColor(70, 30, 10));  // inner ears
  p.drawPolygon(QPolygonF({QPointF(8, 10), QPointF(15, 15), QPointF(10, 19)}));
  p.drawPolygon(QPolygonF({QPointF(40, 10), QPointF(33, 15), QPointF(38, 19)}));
  p.setBrush(QColor(30, 20, 15));  // eyes and nose
  p.drawEllipse(QPointF(17, 23), 2.6, 2.6);
  p.drawEllipse(QPointF(31, 23), 2.6, 2.6);
  p.drawEllipse(QPointF(24, 41), 3, 2.4);
}

// Icon 502: a slate with a tally of five, four strokes and a bar across.
static void drawTally(QPainter& p) {
  p.setPen(QPen(QColor(110, 70, 30), 3));
  p.setBrush(QColor(40, 62, 56));
  p.drawRoundedRect(QRectF(3, 5, 42, 38), 5, 5);
  p.setPen(QPen(QColor(250, 250, 240), 4, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(13 + 7 * i, 13), QPointF(13 + 7 * i, 35));
  p.setPen(QPen(QColor(240, 160, 60), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8, 32), QPointF(40, 16));
}

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  for (int size : {16, 32, 48}) {
    for (int resource : {500, 502}) {
      QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(size / 48.0, size / 48.0);
      resource == 500 ? drawFox(p) : drawTally(p);
      p.end();
      image.save(QStringLiteral("%1/icon%2-%3.png").arg(folder).arg(resource).arg(size));
    }
  }
  return 0;
}
