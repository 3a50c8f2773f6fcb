// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window: opened by the command, painted from the history, its
// cells named and coloured by band, and its exports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "common/history_maker.h"
#include "helpers.h"
#include "drill/entry.h"
#include "logic/progress.h"
#include "shell/app/commands.h"
#include "shell/dialogs/progress_window.h"
#include "state/state.h"
#include "store/history.h"
#include "store/storage.h"

namespace {

constexpr int64_t may3 = 19846;  // 2024-05-03

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    historyResetForTests();
    resetProgramState();
    ASSERT_TRUE(openFreshStoresIn(dir_, folder_));
    drillTextSet(state.userName, "Bram");
    // No program runs here: commands act as in a running program.
    savedWindow_ = shell.mainWindow;
    savedDestroyed_ = shell.windowDestroyed;
    beginShellRun();
  }
  void TearDown() override {
    closeProgressWindow();
    shell.mainWindow = savedWindow_;
    shell.windowDestroyed = savedDestroyed_;
    historyResetForTests();
    {
      std::lock_guard g(state.userTableLock);
      TableClose(state.userTable);
    }
    resetProgramState();
  }
  // Opens the window the way the menu item and the P key do.
  ProgressWindow* open() {
    handleCommand(cmdProgress);
    ProgressWindow* window = existingProgressWindow();
    if (window != nullptr) QApplication::processEvents();
    return window;
  }

  QTemporaryDir dir_;
  std::string folder_;
  MainWindow* savedWindow_ = nullptr;
  bool savedDestroyed_ = false;
};

// Twenty answers of Mul 2-9, `correct` of them right in time.
void recordCell(uint32_t correct) {
  std::vector<HistoryAnswer> answers;
  for (uint32_t n = 0; n < 20; n++)
    answers.push_back(makeAnswer("Bram", may3 * makerDayMs + n, 2, 1, 7, 8,
                                 n < correct ? historyCorrect : historyIncorrect, 2000));
  historyRecordAnswers(answers);
}

QColor pixelOf(QWidget* widget, QPoint at) { return QColor(widget->grab().toImage().pixel(at)); }

}  // namespace

TEST_F(ProgressTest, CellsAreColouredByBandAndNamed) {
  recordCell(19);  // 95%: "A Grade"
  ProgressWindow* window = open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Progress of Bram"));
  EXPECT_EQ(pixelOf(window->cell(2, 1), {4, 4}), bandColour(bandA));
  EXPECT_EQ(pixelOf(window->cell(0, 0), {4, 4}), bandColour(bandNoData));
  EXPECT_NE(bandColour(bandA), bandColour(bandNoData));
  EXPECT_EQ(window->cell(2, 1)->accessibleName(), QStringLiteral("Mul 2-9: 19 of 20 answers correct (95%), A Grade"));
}

TEST_F(ProgressTest, ReopeningReadsTheHistoryAgain) {
  recordCell(19);
  ProgressWindow* first = open();
  ASSERT_NE(first, nullptr);
  recordCell(0);  // 40 answers, 19 right: 47%, "C Grade"
  EXPECT_EQ(open(), first) << "one window, built once";
  EXPECT_EQ(pixelOf(first->cell(2, 1), {4, 4}), bandColour(bandC));
}

TEST_F(ProgressTest, DamagedHistoryIsToldInTheMessageDialog) {
  QString shown;
  Answerer answerer(activeModal, [&shown](QWidget* dialog) {
    for (QWidget* child : dialog->findChildren<QWidget*>())
      if (auto* text = qobject_cast<QPlainTextEdit*>(child)) shown = text->toPlainText();
    static_cast<QDialog*>(dialog)->done(0);
  });
  handleCommand(cmdHistoryDamaged);
  EXPECT_TRUE(answerer.answered());
  EXPECT_EQ(shown, QStringLiteral("The answer history could not be read. It was kept as \"History.sqlite Damaged\" "
                                  "and a new history was started."));
}

TEST_F(ProgressTest, PKeyPostsTheProgressCommand) {
  static std::vector<uint32_t> posted;
  posted.clear();
  state.hooks.postCommand = [](uint32_t id) { posted.push_back(id); };
  handleDrillKey(keyP);
  EXPECT_EQ(posted, std::vector<uint32_t>{cmdProgress});
  EXPECT_EQ(existingProgressWindow(), nullptr) << "nothing is built before it is asked for";
}

TEST_F(ProgressTest, ExportsTheHistoryAsCsvAndThePageAsPdf) {
  recordHistory(makeHistory("Bram", may3, 21, 25));
  ProgressWindow* window = open();
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->model().hardest.empty());
  const std::string hardest = window->model().hardest[0].problem;

  const QString csvPath = dir_.filePath(QStringLiteral("export.csv"));
  ASSERT_TRUE(window->exportCsv(csvPath));
  std::string expected;
  ASSERT_TRUE(progressCsv(historyPath().c_str(), "Bram", expected));
  QFile csv(csvPath);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  EXPECT_EQ(csv.readAll().toStdString(), expected);
  EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 1 + 21 * 25);

  const QString pdfPath = dir_.filePath(QStringLiteral("page.pdf"));
  ASSERT_TRUE(window->exportPdf(pdfPath));
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")});
  ASSERT_TRUE(pdftotext.waitForFinished(30000));
  const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QStringLiteral("Progress of Bram"))) << text.toStdString();
  // pdftotext may close up the narrow blanks of a table cell ("6X7").
  QString compact = text, fact = QString::fromStdString(hardest);
  compact.remove(QLatin1Char(' '));
  fact.remove(QLatin1Char(' '));
  EXPECT_TRUE(compact.contains(fact)) << hardest << "\n" << text.toStdString();

  // The picture for the read-me, when asked for.
  if (const char* png = std::getenv("TALLYFOX_PROGRESS_PNG")) {
    EXPECT_TRUE(window->grab().save(QString::fromUtf8(png)));
  }
}

// Exports into a folder that does not exist fail, and say so to the caller;
// the window never stands taller than the screen, so its buttons stay in reach.
TEST_F(ProgressTest, ExportsThatCannotBeWrittenFailAndTheWindowFitsTheScreen) {
  recordHistory(makeHistory("Bram", may3, 21, 25));
  ProgressWindow* window = open();
  ASSERT_NE(window, nullptr);
  const QString missing = dir_.filePath(QStringLiteral("no such folder/out"));
  EXPECT_FALSE(window->exportCsv(missing + QStringLiteral(".csv")));
  EXPECT_FALSE(window->exportPdf(missing + QStringLiteral(".pdf")));

  const QRect area = window->screen()->availableGeometry();
  EXPECT_LE(window->height(), area.height());
  EXPECT_LE(window->width(), area.width());
}
