// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window: the current user's answer history at a glance.
//
// A top-level window owned by the main window, built the first time it is
// asked for (the P key or "Progress of <name>" on the context menu) and kept
// hidden between uses; nothing of it exists, and the history is not read,
// before that. Each opening rebuilds its ProgressModel (logic/progress.h),
// which holds every number and text shown; the widgets only lay out and
// paint it:
//   - the mastery map: one cell per problem type and range, coloured by its
//     band, with percentage and answers, each cell named for screen readers;
//   - the trend: accuracy bars and an average-time line per day or session;
//   - the hardest facts: the problems missed most often;
//   - export of the history as CSV and of the page as PDF.
#pragma once
#include <QColor>
#include <QString>
#include <QWidget>

#include "logic/progress.h"

class QComboBox;
class QLabel;
class QTableWidget;

// Fill colour of a band (bandNoData .. bandAPlus).
QColor bandColour(ProgressBand band);

// One cell of the mastery map.
class MasteryCell : public QWidget {
 public:
  explicit MasteryCell(QWidget* parent);
  void setCell(const ProgressCell& cell, const QString& range);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ProgressCell cell_;
  QString range_;
};

// The trend chart: bars for accuracy, a line for the average time.
class TrendChart : public QWidget {
 public:
  explicit TrendChart(QWidget* parent);
  void setPoints(const std::vector<ProgressPoint>* points, const QString& slowest);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const std::vector<ProgressPoint>* points_ = nullptr;
  QString slowest_;
};

class ProgressWindow : public QWidget {
 public:
  explicit ProgressWindow(QWidget* owner);

  // Reads the history of `user` and shows it.
  void showUser(const QString& user);
  const ProgressModel& model() const { return model_; }
  MasteryCell* cell(uint32_t mode, uint32_t level) const { return cells_[mode][level]; }
  QWidget* page() const { return page_; }
  TrendChart* chart() const { return chart_; }

  // The exports, without asking for a file name. False on failure.
  bool exportCsv(const QString& path);
  bool exportPdf(const QString& path);

 private:
  void askAndExportCsv();
  void askAndExportPdf();
  // Tells the tutor that an export could not be written, naming the file.
  void reportExportFailure(const QString& path);
  void showTrend();

  ProgressModel model_;
  QWidget* page_;            // everything that goes into the PDF
  QLabel* title_;
  QLabel* summary_;
  MasteryCell* cells_[modeCount][levelCount];
  QLabel* rowCaptions_[modeCount];
  QComboBox* trendKind_;
  TrendChart* chart_;
  QTableWidget* hardest_;
};

// Opens the Progress window of the current user, building it on first use.
void openProgressWindow(QWidget* owner);
// The window once built, else null (tests).
ProgressWindow* existingProgressWindow();
// Destroys the window (tests; the end of a run).
void closeProgressWindow();
