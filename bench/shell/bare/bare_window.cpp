// A bare Qt Widgets window of the main window's size: the yardstick for the
// program's start-up time in bench/startup.sh. Like the program, it writes
// the wall-clock time of its first paint into $TALLYFOX_FIRST_FRAME_FILE.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QWidget>
#include <chrono>

class BareWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), Qt::white);
    if (reported_) return;
    reported_ = true;
    QFile file(qEnvironmentVariable("TALLYFOX_FIRST_FRAME_FILE"));
    if (!file.open(QIODevice::WriteOnly)) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    file.write(QByteArray::number(qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())) + "\n");
  }

 private:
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
