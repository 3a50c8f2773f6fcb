// The main window (see main_window.h).
#include "shell/app/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "state/commands.h"
#include "shell/app/drill_screen.h"
#include "shell/dialogs/dialog_template.h"
#include "drill/entry.h"
#include "state/state.h"

uint32_t virtualKeyCode(const QKeyEvent* event) {
  const int key = event->key();
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? 96 : 48) + (key - Qt::Key_0);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 65 + (key - Qt::Key_A);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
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

void MainWindow::moveEvent(QMoveEvent*) { rememberNormalFrame(); }
void MainWindow::resizeEvent(QResizeEvent*) { rememberNormalFrame(); }

void MainWindow::capturePlacement() {
  rememberNormalFrame();
  const QRect frame = normalFrame_.isValid() ? normalFrame_ : frameGeometry();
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
  const QSize margins = frameGeometry().size() - size();
  QSize client = (frame.size() - margins).boundedTo(maximumSize()).expandedTo(QSize(1, 1));
  if (!onSomeScreen(frame)) {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
      QRect area = primary->availableGeometry();
      frame.moveTopLeft(area.topLeft() + QPoint(std::max(0, (area.width() - frame.width()) / 2),
                                                std::max(0, (area.height() - frame.height()) / 2)));
    }
  }
  resize(client);
  move(frame.topLeft());
  if (w[placementShowCommand] == 2) showMinimized();
  else show();
}

void MainWindow::applyTransparency(uint32_t alpha) { setWindowOpacity(std::min<uint32_t>(alpha, 255) / 255.0); }

void MainWindow::removeTransparency() { setWindowOpacity(1.0); }

void MainWindow::applyOnTop(uint32_t flag) {
  const bool on = flag == 1;
  if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == on) return;
  const bool visible = isVisible();
  const bool minimized = isMinimized();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);  // hides a visible window
  if (visible) minimized ? showMinimized() : show();
}

void MainWindow::destroyWindow() {
  destroyed_ = true;
  hide();
}
