// Scores, times, levels and grades, and the results report over a real
// user database.
#include <gtest/gtest.h>

#include <string>

#include "drill/report.h"
#include "fixture.h"

using Report = CoreTest;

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
