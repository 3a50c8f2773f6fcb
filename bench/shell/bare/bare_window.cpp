// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Widgets window of the main window's size that paints one problem
// the way the drill screen does (white, a rounded panel, the problem in the
// 140-pixel bold face): the toolkit's floor, the yardstick for the program's
// start-up time and memory in bench/startup.sh and its idle cost in
// bench/idle.sh. Like the program, it writes the wall-clock time of its first
// paint into $TALLYFOX_FIRST_FRAME_FILE.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QWidget>
#include <chrono>

class BareWindow : public QWidget {
 public:
  BareWindow() {
    setAttribute(Qt::WA_OpaquePaintEvent);
    problemFont_.setPixelSize(140);
    problemFont_.setWeight(QFont::Black);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.setBrush(QColor(213, 215, 183));
    p.drawRoundedRect(QRect(5, 5, 594, 394), 15, 15);
    p.setFont(problemFont_);
    p.drawText(QRect(5, 5, 595, 195), Qt::AlignCenter, QStringLiteral("7 + 5"));
    if (reported_) return;
    reported_ = true;
    QFile file(qEnvironmentVariable("TALLYFOX_FIRST_FRAME_FILE"));
    if (!file.open(QIODevice::WriteOnly)) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    file.write(QByteArray::number(qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())) + "\n");
  }

 private:
  QFont problemFont_{QStringLiteral("Arial")};
  bool reported_ = false;
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.resize(604, 516);
  window.show();
  return app.exec();
}
