// SPDX-License-Identifier: GPL-3.0-or-later
// In-process: the time from a key press on the drill screen to the end of
// the repaint that shows the typed digit. The whole program runs (worker
// included) from temporary folders on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include "shell/app/application.h"
#include "shell/app/commands.h"
#include "shell/app/drill_screen.h"
#include "shell/app/main_window.h"
#include "store/folders.h"
#include "state/state.h"

// Counts the paints of the drill screen.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

static void waitForPaint(PaintCounter& counter, int before) {
  while (counter.paints == before) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  QCoreApplication::processEvents();  // the paint itself has returned
}

static void BM_KeyPressToRepaint(benchmark::State& bench) {
  DrillScreen* screen = shell.mainWindow->drillScreen();
  PaintCounter counter;
  screen->installEventFilter(&counter);
  // A problem whose answer is never reached: digits and Backspace alternate.
  QTest::keyClick(screen, Qt::Key_Return);
  state.expectedAnswer.store(999999);
  bool digit = true;
  for (auto _ : bench) {
    const int before = counter.paints;
    QTest::keyClick(screen, digit ? Qt::Key_7 : Qt::Key_Backspace);
    waitForPaint(counter, before);
    digit = !digit;
  }
  screen->removeEventFilter(&counter);
}
BENCHMARK(BM_KeyPressToRepaint)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

static void BM_PaintDrillScreen(benchmark::State& bench) {
  QImage image(604, 516, QImage::Format_RGB32);
  for (auto _ : bench) DrillScreen::paintDrillScreen(image);
}
BENCHMARK(BM_PaintDrillScreen)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir folder;
  const std::string path = QDir(folder.path()).absolutePath().toStdString() + "/";
  qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
  setFolderOverrides(path.c_str(), path.c_str(), 0);
  // Answer the first-run welcome with "Start".
  QTimer welcome;
  QObject::connect(&welcome, &QTimer::timeout, [] {
    if (QWidget* w = QApplication::activeModalWidget())
      if (auto* start = w->findChild<QPushButton*>(QStringLiteral("1"))) start->click();
  });
  welcome.start(10);
  if (!startUp()) return 1;
  welcome.stop();

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  endSessionBySignal();
  while (!shell.windowDestroyed) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  shutDown();
  return 0;
}
