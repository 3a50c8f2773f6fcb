// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window (see progress_window.h).
#include "shell/dialogs/progress_window.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/platform.h"
#include "state/state.h"
#include "store/history.h"
#include "shell/dialogs/message_dialog.h"

// ---- Sizes and colours -----------------------------------------------------------

constexpr int cellWidth = 76, cellHeight = 58;
// Minimum and preferred size of the chart; chartMargin is taken from both sides, leaving 440
// pixels of plot width at the preferred 560.
constexpr int chartWidth = 560, chartHeight = 170;
constexpr int chartMargin = 60;        // room for the axis texts on both sides
constexpr int factRowHeight = 22;
// The table shows this many rows without a scroll bar; the fixed height below gives 22 × (10 + 1)
// + 4 = 246 pixels, the extra row being the header.
constexpr int factTableRows = 10;      // progressHardestFacts, all in view
constexpr int chartLabelHeight = 18;   // room for the point labels below
// The PDF page is drawn at this resolution with these margins, and the page widget is scaled up to
// fill it.
constexpr int pdfResolution = 300;     // dots per inch of the exported page
constexpr int pdfMarginMm = 12;

QColor bandColour(ProgressBand band) {
  static const QRgb colours[bandCount] = {
      0xe0e0e0,  // not enough data
      0xef9a9a,  // D
      0xffcc80,  // C
      0xfff59d,  // B
      0xc5e1a5,  // A
      0x81c784,  // A+
  };
  // A band outside the table's range is painted in the not-enough-data colour, so an unexpected
  // value cannot index past the array.
  return QColor(colours[band < bandCount ? band : bandNoData]);
}

static const QColor accuracyColour(0x64, 0x9c, 0xd8);
static const QColor timeColour(0xd8, 0x5c, 0x3c);

static QString utf8(const std::string& text) { return QString::fromUtf8(text.c_str()); }

// ---- Mastery cell ------------------------------------------------------------------

MasteryCell::MasteryCell(QWidget* parent) : QWidget(parent) {
  setMinimumSize(cellWidth, cellHeight);
}

QSize MasteryCell::sizeHint() const { return {cellWidth, cellHeight}; }

void MasteryCell::setCell(const ProgressCell& cell, const QString& range) {
  cell_ = cell;
  range_ = range;
  setAccessibleName(utf8(cell.accessibleName));
  setToolTip(utf8(cell.accessibleName));
  update();
}

void MasteryCell::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Insets by one pixel so neighbouring cells show a gap. The border is drawn one pixel smaller
  // because a one-pixel pen draws a QRect's outline one pixel past its right and bottom edges.
  QRect r = rect().adjusted(1, 1, -1, -1);
  p.fillRect(r, bandColour(cell_.band));
  p.setPen(QColor(0x90, 0x90, 0x90));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  // Three lines: the range, the percentage, the answers.
  const int line = r.height() / 3;
  // Worked example: at the 58-pixel cell height, r is 56 high and line is 18, so the range sits at
  // top + 1, the bold percentage at top + 18 and the answers at top + 36.
  QFont small = font();
  small.setPixelSize(11);
  p.setFont(small);
  p.setPen(QColor(0x50, 0x50, 0x50));
  p.drawText(QRect(r.left(), r.top() + 1, r.width(), line), Qt::AlignCenter, range_);
  p.setPen(Qt::black);
  p.drawText(QRect(r.left(), r.top() + 2 * line, r.width(), line), Qt::AlignCenter, utf8(cell_.answersText));
  QFont big = font();
  big.setBold(true);
  big.setPixelSize(16);
  p.setFont(big);
  p.drawText(QRect(r.left(), r.top() + line, r.width(), line), Qt::AlignCenter, utf8(cell_.percentText));
}

// ---- Trend chart --------------------------------------------------------------------

TrendChart::TrendChart(QWidget* parent) : QWidget(parent) {
  setMinimumSize(chartWidth, chartHeight);
  setAccessibleName(QCoreApplication::translate("Progress", "Trend"));
}

QSize TrendChart::sizeHint() const { return {chartWidth, chartHeight}; }

// The chart keeps only the pointer, not a copy; ProgressWindow passes vectors inside its own
// model, which live as long as the window. A null pointer or an empty list paints "No answers
// yet".
void TrendChart::setPoints(const std::vector<ProgressPoint>* points, const QString& slowest) {
  points_ = points;
  slowest_ = slowest;
  QStringList names;
  if (points_)
    for (const ProgressPoint& point : *points_) names << utf8(point.accessibleName);
  setAccessibleDescription(names.join(QStringLiteral("; ")));
  update();
}

// Scales the model's thousandths to the plot area.
static int plotY(const QRect& plot, uint32_t height) {
  // Heights arrive as thousandths of the plot height: with a 144-pixel plot (170 − 8 − 18), 500
  // lands 72 pixels above the bottom. The 64-bit product keeps large heights from overflowing.
  return plot.bottom() - static_cast<int>(static_cast<int64_t>(plot.height()) * height / 1000);
}

void TrendChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  // 60 pixels left and right hold the axis texts, 8 above, and chartLabelHeight below for the
  // point labels.
  const QRect plot = rect().adjusted(chartMargin, 8, -chartMargin, -chartLabelHeight);
  QFont small = font();
  small.setPixelSize(10);
  p.setFont(small);
  p.setPen(QColor(0xc0, 0xc0, 0xc0));
  p.drawRect(plot);
  p.setPen(accuracyColour.darker(130));
  // The accuracy scale is right-aligned in the left margin; the 12-pixel boxes, starting 6 above
  // each edge, centre the texts on the plot's top and bottom lines.
  p.drawText(QRect(0, plot.top() - 6, chartMargin - 3, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("100%"));
  p.drawText(QRect(0, plot.bottom() - 6, chartMargin - 3, 12), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0%"));
  p.setPen(timeColour);
  // The slowest-time text goes in the right margin at the height of the 100% mark, in the time
  // line's colour. It is drawn even when there are no points.
  p.drawText(QRect(plot.right() + 3, plot.top() - 6, chartMargin, 12), Qt::AlignLeft | Qt::AlignVCenter, slowest_);
  if (points_ == nullptr || points_->empty()) {
    p.setPen(Qt::gray);
    p.drawText(plot, Qt::AlignCenter, QCoreApplication::translate("Progress", "No answers yet"));
    return;
  }
  const int n = static_cast<int>(points_->size());
  // Each point gets an equal slot; the bar fills the middle 70% of it. With 440 pixels and 10
  // points, slot is 44 and each bar is 30 wide, starting 6 pixels into its slot.
  const double slot = static_cast<double>(plot.width()) / n;
  QPainterPath timeLine;
  // Labels thin out as points grow: more than 15 points labels every third, 9 to 15 every second.
  // With 20 points, labels go on points 0, 3, …, 18, and 19 gets one because the last point is
  // always labelled.
  const int labelEvery = n > 15 ? 3 : n > 8 ? 2 : 1;
  for (int i = 0; i < n; i++) {
    const ProgressPoint& point = (*points_)[static_cast<size_t>(i)];
    const int left = plot.left() + static_cast<int>(i * slot + slot * 0.15);
    // Never narrower than 2 pixels, so bars stay visible when many points crowd the slots.
    const int width = std::max(2, static_cast<int>(slot * 0.7));
    const int top = plotY(plot, point.accuracyHeight);
    p.fillRect(QRect(left, top, width, plot.bottom() - top + 1), accuracyColour);
    // Each time dot sits over the horizontal centre of its bar; the path joins the dots in order.
    const QPointF dot(left + width / 2.0, plotY(plot, point.timeHeight));
    if (i == 0)
      timeLine.moveTo(dot);
    else
      timeLine.lineTo(dot);
    if (i % labelEvery == 0 || i == n - 1) {
      p.setPen(Qt::black);
      // The label box reaches 30 pixels past the bar on each side so a label wider than its slot
      // isn't clipped. Neighbouring labels can overlap, which the thinning above limits.
      p.drawText(QRect(left - 30, plot.bottom() + 2, width + 60, chartLabelHeight - 2), Qt::AlignHCenter | Qt::AlignTop,
                 utf8(point.label));
    }
  }
  // Antialiasing is switched on only after the bars and labels, so it smooths just the time line
  // and its dots.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(timeColour, 2));
  p.drawPath(timeLine);
  p.setBrush(timeColour);
  // The path holds one element per point (a move, then lines), so this draws one dot on each
  // point.
  for (int i = 0; i < timeLine.elementCount(); i++) p.drawEllipse(QPointF(timeLine.elementAt(i)), 2.5, 2.5);
}

// ---- The window -----------------------------------------------------------------------

static QLabel* heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  return label;
}

ProgressWindow::ProgressWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName(QStringLiteral("progressWindow"));
  // Closing only hides the window; the instance is kept for openProgressWindow to reuse.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* outer = new QVBoxLayout(this);

  // page_ holds everything the PDF export renders; its white background carries over to the
  // exported page.
  page_ = new QWidget(this);
  page_->setAutoFillBackground(true);
  QPalette white = page_->palette();
  white.setColor(QPalette::Window, Qt::white);
  page_->setPalette(white);
  auto* layout = new QVBoxLayout(page_);
  title_ = new QLabel(page_);
  QFont titleFont = title_->font();
  titleFont.setPixelSize(20);
  titleFont.setBold(true);
  title_->setFont(titleFont);
  summary_ = new QLabel(page_);
  layout->addWidget(title_);
  layout->addWidget(summary_);

  layout->addWidget(heading(QCoreApplication::translate("Progress", "Mastery"), page_));
  auto* map = new QGridLayout();
  map->setSpacing(2);
  // One grid row per mode: the caption in column 0, then one cell per level in columns 1 to
  // levelCount.
  for (uint32_t m = 0; m < modeCount; m++) {
    rowCaptions_[m] = new QLabel(page_);
    map->addWidget(rowCaptions_[m], static_cast<int>(m), 0);
    for (uint32_t l = 0; l < levelCount; l++) {
      cells_[m][l] = new MasteryCell(page_);
      map->addWidget(cells_[m][l], static_cast<int>(m), static_cast<int>(l) + 1);
    }
  }
  layout->addLayout(map);

  auto* trendRow = new QHBoxLayout();
  trendRow->addWidget(heading(QCoreApplication::translate("Progress", "Trend: accuracy (bars) and average time (line)"), page_));
  trendRow->addStretch();
  trendKind_ = new QComboBox(page_);
  trendKind_->addItem(QCoreApplication::translate("Progress", "Per day"));
  trendKind_->addItem(QCoreApplication::translate("Progress", "Per session"));
  trendKind_->setAccessibleName(QCoreApplication::translate("Progress", "Trend per day or per session"));
  trendRow->addWidget(trendKind_);
  layout->addLayout(trendRow);
  chart_ = new TrendChart(page_);
  layout->addWidget(chart_);

  layout->addWidget(heading(QCoreApplication::translate("Progress", "Hardest facts"), page_));
  hardest_ = new QTableWidget(0, 3, page_);
  hardest_->setHorizontalHeaderLabels({QCoreApplication::translate("Progress", "Problem"), QCoreApplication::translate("Progress", "Misses"), QCoreApplication::translate("Progress", "Average time")});
  hardest_->verticalHeader()->setVisible(false);
  hardest_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  hardest_->horizontalHeader()->setStretchLastSection(true);
  hardest_->setAccessibleName(QCoreApplication::translate("Progress", "Hardest facts"));
  hardest_->verticalHeader()->setDefaultSectionSize(factRowHeight);
  hardest_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The height is fixed and the scroll bar is off because every hardest fact fits in view at once.
  hardest_->setFixedHeight(factRowHeight * (factTableRows + 1) + 4);
  layout->addWidget(hardest_);
  // On a low screen (a 1366 x 768 netbook) the page scrolls and the buttons
  // below it stay in view; the PDF still draws the whole page.
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(page_);
  // Reserves room for the vertical scroll bar beside the page's preferred width, so the page is
  // never narrowed to a width it cannot fit.
  scroll->setMinimumWidth(page_->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
  outer->addWidget(scroll);

  auto* buttons = new QHBoxLayout();
  auto* csv = new QPushButton(QCoreApplication::translate("Progress", "Export CSV..."), this);
  auto* pdf = new QPushButton(QCoreApplication::translate("Progress", "Export PDF..."), this);
  auto* close = new QPushButton(QCoreApplication::translate("Progress", "Close"), this);
  buttons->addWidget(csv);
  buttons->addWidget(pdf);
  buttons->addStretch();
  buttons->addWidget(close);
  outer->addLayout(buttons);
  connect(csv, &QPushButton::clicked, this, [this] { askAndExportCsv(); });
  connect(pdf, &QPushButton::clicked, this, [this] { askAndExportPdf(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // Switching between per day and per session only re-points the chart at the other list of the
  // current model; nothing is rebuilt.
  connect(trendKind_, &QComboBox::currentIndexChanged, this, [this] { showTrend(); });
}

void ProgressWindow::showUser(const QString& user) {
  const QByteArray name = user.toUtf8();
  // Rebuilds model_ from the history file for this user; the name is passed as UTF-8.
  buildProgress(historyPath().c_str(), name.constData(), model_);
  setWindowTitle(utf8(model_.title));
  title_->setText(utf8(model_.title));
  summary_->setText(model_.readable ? utf8(model_.summary)
                                    : QCoreApplication::translate("Progress", "The answer history cannot be read."));
  for (uint32_t m = 0; m < modeCount; m++) {
    rowCaptions_[m]->setText(utf8(model_.rowCaptions[m]));
    for (uint32_t l = 0; l < levelCount; l++) {
      cells_[m][l]->setCell(model_.cells[m][l], utf8(model_.columnCaptions[m][l]));
    }
  }
  // Called after the model is rebuilt so the chart repaints and its accessible description
  // reflects the new points.
  showTrend();
  // The row count is reset on each call, so rows left over from a previous user are removed before
  // the new facts are filled in.
  hardest_->setRowCount(static_cast<int>(model_.hardest.size()));
  for (size_t i = 0; i < model_.hardest.size(); i++) {
    const ProgressFact& f = model_.hardest[i];
    const int row = static_cast<int>(i);
    hardest_->setItem(row, 0, new QTableWidgetItem(utf8(f.problem)));
    hardest_->setItem(row, 1, new QTableWidgetItem(utf8(f.missesText)));
    hardest_->setItem(row, 2, new QTableWidgetItem(utf8(f.averageText)));
  }
  hardest_->resizeColumnsToContents();
}

void ProgressWindow::showTrend() {
  // Index 1 is per session; any other index, including -1 for no selection, shows the per-day
  // points.
  chart_->setPoints(trendKind_->currentIndex() == 1 ? &model_.sessions : &model_.days, utf8(model_.slowestText));
}

bool ProgressWindow::exportCsv(const QString& path) {
  std::string csv;
  // The CSV is built from the history file for model_.user rather than from the model, so showUser
  // must have run first. A false return means either the build or the write failed.
  if (!progressCsv(historyPath().c_str(), model_.user.c_str(), csv)) return false;
  return platformWriteFileAtomic(path.toUtf8().constData(), csv.data(), csv.size());
}

bool ProgressWindow::exportPdf(const QString& path) {
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(pdfResolution);
  writer.setPageMargins(QMarginsF(pdfMarginMm, pdfMarginMm, pdfMarginMm, pdfMarginMm), QPageLayout::Millimeter);
  writer.setTitle(utf8(model_.title));
  writer.setCreator(QStringLiteral("Tallyfox"));
  QPainter painter;
  // Returns false if the PDF file cannot be opened for painting.
  if (!painter.begin(&writer)) return false;
  // The page widget drawn to the printable width.
  const QRect area = painter.viewport();
  // The smaller of the two ratios scales the page widget to fit one sheet without distortion. The
  // result of end() tells whether the file was completed.
  const double scale = std::min(static_cast<double>(area.width()) / page_->width(),
                                static_cast<double>(area.height()) / page_->height());
  painter.scale(scale, scale);
  page_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  return painter.end();
}

void ProgressWindow::askAndExportCsv() {
  QString path = QFileDialog::getSaveFileName(this, QCoreApplication::translate("Progress", "Export history"),
                                              utf8(model_.user) + QStringLiteral(" history.csv"),
                                              QCoreApplication::translate("Progress", "CSV files (*.csv)"));
  // An empty path means the file dialog was cancelled; nothing is written and nothing is reported.
  if (!path.isEmpty() && !exportCsv(path)) reportExportFailure(path);
}

void ProgressWindow::askAndExportPdf() {
  QString path = QFileDialog::getSaveFileName(this, QCoreApplication::translate("Progress", "Export page"),
                                              utf8(model_.user) + QStringLiteral(" progress.pdf"),
                                              QCoreApplication::translate("Progress", "PDF files (*.pdf)"));
  if (!path.isEmpty() && !exportPdf(path)) reportExportFailure(path);
}

void ProgressWindow::reportExportFailure(const QString& path) {
  const QByteArray message = (QCoreApplication::translate("Message", "Tallyfox could not write the file:") + QLatin1Char('\n') + path).toUtf8();
  // The message is translated here and carries the path. The button captions are only marked for
  // the scan, because the message dialog translates them itself. The second button, "Copy Path",
  // returns 2 and puts the path on the clipboard.
  if (askMessage(this, message.constData(), QT_TRANSLATE_NOOP("Message", "OK"), QT_TRANSLATE_NOOP("Message", "Copy Path"), true) == 2) QGuiApplication::clipboard()->setText(path);
}

// As tall as the page where the screen allows, else the screen's height.
static void fitToScreen(QWidget& window) {
  // Without a screen the window keeps its size. Otherwise it is capped to the available area, less
  // 40 pixels for the frame: on 728 available pixels the height is at most 688.
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize wanted = window.sizeHint();
  const int frame = 40;  // the window manager's title bar and borders
  window.resize(std::min(wanted.width(), area.width()), std::min(wanted.height(), area.height() - frame));
}

// ---- Opening ------------------------------------------------------------------------------

// Owned by the main window: gone with it, which the guard notices.
static QPointer<ProgressWindow> progressWindow;

void openProgressWindow(QWidget* owner) {
  // The window is created and sized on first use only. Later calls refresh its content for the
  // current user and bring it forward, keeping any size the user gave it.
  const bool made = progressWindow == nullptr;
  if (made) progressWindow = new ProgressWindow(owner);
  // The buffer matches the size of state.userName; the name read into it is then shown as UTF-8.
  char name[sizeof state.userName];
  drillTextGet(state.userName, name);
  progressWindow->showUser(QString::fromUtf8(name));
  if (made) fitToScreen(*progressWindow);
  progressWindow->show();
  progressWindow->raise();
  progressWindow->activateWindow();
}

ProgressWindow* existingProgressWindow() { return progressWindow.data(); }

// Deleting a null pointer does nothing, so this is harmless when no window exists; the guard then
// reads null.
void closeProgressWindow() { delete progressWindow.data(); }
