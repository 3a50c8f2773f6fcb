// SPDX-License-Identifier: GPL-3.0-or-later
// Scores, times, levels and grades, and the results report over a real
// user database.
#include <gtest/gtest.h>

#include <string>

#include "drill/report.h"
#include "drill_fixture.h"

using Report = CoreTest;

// formatScore returns the length it wrote. The percentage is truncated, so 7 of 9 shows 77 rather
// than 78, and 0 of 0 counts as 100%.
TEST_F(Report, ScoreTexts) {
  struct {
    uint32_t correct, answered;
    const char* text;
  } cases[] = {
      {7, 9, "7 of 9 (77%)"},
      {0, 0, "0 of 0 (100%)"},
      {0, 5, "0 of 5 (0%)"},
      {10, 10, "10 of 10 (100%)"},
      {65535, 65535, "65535 of 65535 (100%)"},
      {4000000000u, 4000000000u, "4000000000 of 4000000000 (100%)"},  // no wrap in C * 100
  };
  for (const auto& c : cases) {
    char out[64];
    EXPECT_EQ(formatScore(c.correct, c.answered, out), std::string(c.text).size());
    EXPECT_STREQ(out, c.text);
  }
}

TEST_F(Report, SecondsAndDurations) {
  struct {
    uint32_t ms;
    const char* text;
  } seconds[] = {{3250, "3.250 Scs"}, {5, "0.005 Scs"}, {999, "0.999 Scs"}, {1000, "1.000 Scs"},
                 {61050, "61.050 Scs"}, {0, "0.000 Scs"}, {4294967295u, "4294967.295 Scs"}};
  for (const auto& c : seconds) {
    char out[24];
    formatSeconds(c.ms, out);
    EXPECT_STREQ(out, c.text);
  }
  struct {
    uint32_t ms;
    bool shortForm;
    const char* text;
  } durations[] = {
      {75000, true, "1 Mns, 15 Scs"},
      {3600000, true, "1 Hrs"},
      {3661000, true, "1 Hrs, 1 Mns"},
      {7205000, true, "2 Hrs, 5 Scs"},
      {90061000, true, "1 Dys, 1 Hrs"},
      {90061000, false, "1 Dys, 1 Hrs, 1 Mns, 1 Scs"},
      {86400000, false, "1 Dys"},
      {999, true, ""},
      {1999, true, "1 Scs"},
      {4294967295u, false, "49 Dys, 17 Hrs, 2 Mns, 47 Scs"},
  };
  for (const auto& c : durations) {
    char out[64];
    formatDuration(c.ms, out, c.shortForm);
    EXPECT_STREQ(out, c.text) << c.ms;
  }
}

// padText appends spaces up to the width. A width narrower than the text leaves the text
// unchanged.
TEST_F(Report, PaddingNeverCuts) {
  char text[40] = "abc";
  padText(text, 6);
  EXPECT_STREQ(text, "abc   ");
  padText(text, 4);
  EXPECT_STREQ(text, "abc   ");
  char empty[4] = "";
  padText(empty, 0);
  EXPECT_STREQ(empty, "");
}

TEST_F(Report, LevelsAndGrades) {
  struct {
    uint32_t total;
    const char* text;
  } cases[] = {
      {0, "Level 0, D Grade"},    {1, "Level 0, D Grade"},     {2, "Level 0, C Grade"},
      {9, "Level 0, A Grade"},    {10, "Level 1, D Grade"},    {45, "Level 1, A Grade"},
      {49, "Level 1, A+ Grade"},  {50, "Level 2, D Grade"},    {99, "Level 2, A+ Grade"},
      {100, "Level 3, D Grade"},  {119, "Level 3, D Grade"},   {120, "Level 3, C Grade"},
      {150, "Level 3, B Grade"},  {175, "Level 3, A Grade"},   {196, "Level 3, A Grade"},
      {197, "Level 3, A+ Grade"}, {200, "Level 4, D Grade"},   {400, "Level 5, D Grade"},
      {799, "Level 5, A+ Grade"}, {800, "Level 6, D Grade"},   {993, "Level 6, A Grade"},
      {994, "Level 6, A+ Grade"}, {1036, "Level 6, A+ Grade"}, {4000000000u, "Level 6, A+ Grade"},
  };
  for (const auto& c : cases) {
    char out[32];
    levelAndGrade(out, c.total);
    EXPECT_STREQ(out, c.text) << c.total;
  }
}

// ---- The results report over a real user database -----------------------

using ResultsReport = DrillDbTest;

namespace {

std::string reportOf(uint32_t row, uint32_t* total = nullptr) {
  // The buffer is prefilled with a nonzero byte, so the returned string ends only where
  // buildResultsReport wrote its terminator.
  std::vector<char> out(resultsReportCapacity, '\x7f');
  uint32_t points = buildResultsReport(row, out.data());
  if (total) *total = points;
  return out.data();
}

size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  // Each search resumes one character past the last match, so overlapping occurrences are counted
  // too.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

}  // namespace

TEST_F(ResultsReport, NewUserHasNotEnoughDataAnywhere) {
  addUsers({"Ann"});
  // total starts at 99 to show that reportOf overwrites it with 0.
  uint32_t total = 99;
  std::string report = reportOf(0, &total);
  EXPECT_EQ(total, 0u);
  EXPECT_EQ(count(report, "Not enough data\r\n"), 42u);
  // The header line and blank line give 2 line breaks. Each of the 6 modes adds 7 cell lines plus
  // a blank line, which gives 50 in total.
  EXPECT_EQ(count(report, "\r\n"), 2u + 6 * 8);
  // The header is 18 characters and the first cell line is 37.
  EXPECT_EQ(report.substr(0, 18 + 37), "Results Report\r\n\r\nAdd 1-10 0 / 0 (0%) Not enough data\r\n");
  EXPECT_NE(report.find("Squ 2-12 0 / 0 (0%) Not enough data\r\nSqu 13-24 "), std::string::npos);
  const std::string end = "Squ 100-999 0 / 0 (0%) Not enough data\r\n\r\n0 points";
  EXPECT_EQ(report.substr(report.size() - end.size()), end);
  char grade[32];
  levelAndGrade(grade, total);
  EXPECT_STREQ(grade, "Level 0, D Grade");
}

TEST_F(ResultsReport, LinesAndPoints) {
  addUsers({"Ann", "Bob"});
  struct Cell {
    uint32_t row, mode, level, answered, correct;
    const char* line;
    uint32_t points;
  } cells[] = {
      {0, 0, 1, 4, 3, "Add 2-9 3 / 4 (75%) Not enough data\r\n", 0},
      {0, 1, 0, 10, 10, "Sub 1-10 10 / 10 (100%) Not enough data\r\n", 0},
      {0, 3, 2, 11, 10, "Div 11-20 10 / 11 (90%) 17 points\r\n", 17},
      {0, 2, 0, 20, 18, "Mul 1-10 18 / 20 (90%) 5 points\r\n", 5},
      {0, 4, 6, 11, 0, "Mix 101-999 0 / 11 (0%) 0 points\r\n", 0},
      {0, 4, 5, 11, 1, "Mix 10-99 1 / 11 (9%) 11 points\r\n", 11},  // (9 + 15) * 48 / 100
      {0, 5, 1, 12, 9, "Squ 13-24 9 / 12 (75%) 22 points\r\n", 22},
      {0, 5, 6, 100, 84, "Squ 100-999 84 / 100 (84%) 98 points\r\n", 98},
      {1, 5, 6, 100, 85, "Squ 100-999 85 / 100 (85%) 99 points\r\n", 99},
  };
  for (const Cell& c : cells) setCell(c.row, c.mode, c.level, c.answered, c.correct);
  uint32_t totals[2] = {};
  std::string reports[2] = {reportOf(0, &totals[0]), reportOf(1, &totals[1])};
  uint32_t expected[2] = {};
  for (const Cell& c : cells) {
    EXPECT_NE(reports[c.row].find(c.line), std::string::npos) << c.line;
    expected[c.row] += c.points;
  }
  EXPECT_EQ(totals[0], expected[0]);
  EXPECT_EQ(totals[1], 99u);
  EXPECT_EQ(reports[0].substr(reports[0].size() - 12), "\r\n153 points");

  char block[1024] = "";
  // The Squ block returns the sum of its two scored cells. It writes its 7 cell lines plus a blank
  // line.
  EXPECT_EQ(modeReport(5, "Squ", block, 0), 22u + 98u);
  EXPECT_EQ(count(block, "\r\n"), 8u);
}

TEST_F(ResultsReport, FullMasteryIsThousandThirtySixPoints) {
  addUsers({"Ann"});
  // 11 of 11 in all 42 cells is the most a user can score, 1036 points, which lands in Level 6
  // with A+.
  for (uint32_t mode = 0; mode < 6; mode++)
    for (uint32_t level = 0; level < 7; level++) setCell(0, mode, level, 11, 11);
  uint32_t total = 0;
  std::string report = reportOf(0, &total);
  EXPECT_EQ(total, 1036u);
  EXPECT_EQ(count(report, "(100%)"), 42u);
  char grade[32];
  levelAndGrade(grade, total);
  EXPECT_STREQ(grade, "Level 6, A+ Grade");
}
