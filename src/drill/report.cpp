// SPDX-License-Identifier: GPL-3.0-or-later
// Scores, times, points, levels and grades.
//
// Owns the points table, the points rule, the level bands and the grade
// thresholds, and the text forms of scores and times. Keeps no state: every
// routine writes only its caller's buffer, so the painting (GUI thread) and
// the session worker may call the formatters at the same time.
//
// A statistics cell packs two 16-bit counts: low half N = answers, high half
// C = answers correct and not slow. The report reads each cell under
// userTableLock; a cell that cannot be read (no database open) counts as
// empty rather than as whatever the transfer word last held.
#include "drill/report.h"

#include "drill/problem.h"
#include "store/storage.h"
#include "format/text.h"
#include "state/state.h"

// Points of full mastery, indexed mode * 9 + level like the statistics
// columns; ranges 7 and 8 of each type are never read.
static const uint8_t pointsTable[modeCount * 9] = {
    1, 2,  3,  4,  5,  10, 15, 0, 0,  // Add
    1, 2,  3,  4,  5,  10, 15, 0, 0,  // Sub
    5, 7,  17, 15, 20, 50, 95, 0, 0,  // Mul
    5, 7,  17, 15, 20, 50, 95, 0, 0,  // Div
    4, 6,  15, 13, 18, 48, 90, 0, 0,  // Mix
    5, 25, 30, 40, 50, 95, 99, 0, 0,  // Squ
};

// Appends a word of the user's language, cut to maxBytes: the callers'
// buffers are sized for the English words and a few bytes more.
static void appendWord(char* out, const char* word, uint32_t maxBytes) {
  textFit(word, out + textLength(out), maxBytes);
}

uint32_t formatScore(uint32_t correct, uint32_t answered, char* out) {
  // 64-bit product: C * 100 must not wrap for large counts.
  uint32_t percent = answered == 0 ? 100 : static_cast<uint32_t>(uint64_t{correct} * 100 / answered);
  out[0] = 0;
  textAppendUnsigned(out, correct);
  textAppend(out, " ");
  appendWord(out, localText("Score", "of"), 8);
  textAppend(out, " ");
  textAppendUnsigned(out, answered);
  textAppend(out, " (");
  textAppendUnsigned(out, percent);
  textAppend(out, "%)");
  return textLength(out);
}

void formatSeconds(uint32_t ms, char* out) {
  out[0] = 0;
  textAppendUnsigned(out, ms / 1000);
  uint32_t rest = ms % 1000;
  char fraction[] = {'.', static_cast<char>('0' + rest / 100), static_cast<char>('0' + rest / 10 % 10),
                     static_cast<char>('0' + rest % 10), 0};
  textAppend(out, fraction);
  textAppend(out, " ");
  appendWord(out, localText("Time", "Scs"), 8);
}

void formatDuration(uint32_t ms, char* out, bool shortForm) {
  uint32_t s = ms / 1000;
  const uint32_t values[4] = {s / 86400, s % 86400 / 3600, s % 3600 / 60, s % 60};
  static const char* const suffixes[4] = {markText("Time", "Dys"), markText("Time", "Hrs"), markText("Time", "Mns"),
                                          markText("Time", "Scs")};
  out[0] = 0;
  int written = 0;
  for (int unit = 0; unit < 4; unit++) {
    if (values[unit] == 0) continue;
    if (written > 0) textAppend(out, ", ");
    textAppendUnsigned(out, values[unit]);
    textAppend(out, " ");
    appendWord(out, localText("Time", suffixes[unit]), 8);
    if (++written == 2 && shortForm) break;
  }
}

void padText(char* text, uint32_t width) {
  uint32_t length = textLength(text);
  // Width in characters: the continuation bytes of UTF-8 take no column.
  uint32_t columns = 0;
  for (uint32_t i = 0; i < length; i++)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) columns++;
  while (columns++ < width) text[length++] = ' ';
  text[length] = 0;
}

// The statistics cell of (row, mode, level); 0 when it cannot be read.
static uint32_t readCell(uint32_t row, uint32_t mode, uint32_t level) {
  std::lock_guard g(state.userTableLock);
  if (TableGetCell(state.userTable, row, statisticsColumn(mode, level)) < 0) return 0;
  return state.userTable.cellValue;
}

// Line layout: "<type> <range> <C> / <N> (<P>%) <X> points\r\n", or
// "... (<P>%) Not enough data\r\n" while N is 10 or less. P is 0 when N is 0
// (where formatScore shows 100).
uint32_t modeReport(uint32_t mode, const char* name, char* out, uint32_t row) {
  uint32_t points = 0;
  if (mode >= modeCount) return 0;
  for (uint32_t level = 0; level < levelCount; level++) {
    uint32_t cell = readCell(row, mode, level);
    uint32_t answered = cell & 0xFFFF, correct = cell >> 16;
    uint32_t percent = answered == 0 ? 0 : correct * 100 / answered;  // < 2^23: no wrap
    textAppend(out, name);
    textAppend(out, " ");
    textAppend(out, rangeCaption(mode, level));
    textAppend(out, " ");
    textAppendUnsigned(out, correct);
    textAppend(out, " / ");
    textAppendUnsigned(out, answered);
    textAppend(out, " (");
    textAppendUnsigned(out, percent);
    textAppend(out, "%) ");
    if (answered <= reportMinimumAnswers) {
      textAppend(out, localText("Report", "Not enough data"));
    } else {
      uint32_t full = pointsTable[mode * 9 + level];
      uint32_t x = percent == 0 ? 0 : percent + 15 >= 100 ? full : (percent + 15) * full / 100;
      textAppendUnsigned(out, x);
      textAppend(out, " ");
      textAppend(out, localText("Report", "points"));
      points += x;
    }
    textAppend(out, "\r\n");
  }
  textAppend(out, "\r\n");
  return points;
}

// The report is at most 18 + 6 * (7 * 70 + 2) + 16 bytes, far below
// resultsReportCapacity, so the appends above cannot overrun the buffer.
uint32_t buildResultsReport(uint32_t row, char* out) {
  textCopy(localText("Report", "Results Report"), out);
  textAppend(out, "\r\n\r\n");
  uint32_t total = 0;
  for (uint32_t mode = 0; mode < modeCount; mode++) total += modeReport(mode, modeName(mode), out, row);
  textAppendUnsigned(out, total);
  textAppend(out, " ");
  textAppend(out, localText("Report", "points"));
  return total;
}

static const char* const gradeTexts[gradeCount] = {markText("Report", "D Grade"), markText("Report", "C Grade"),
                                                   markText("Report", "B Grade"), markText("Report", "A Grade"),
                                                   markText("Report", "A+ Grade")};

uint32_t gradeOf(uint32_t g) { return g < 20 ? 0 : g < 50 ? 1 : g < 75 ? 2 : g < 97 ? 3 : 4; }

const char* gradeText(uint32_t grade) { return gradeTexts[grade < gradeCount ? grade : 0]; }

void levelAndGrade(char* out, uint32_t total) {
  // Band starts and widths; the last band is 200 wide although it is open.
  static const uint32_t starts[] = {0, 10, 50, 100, 200, 400, 800};
  static const uint32_t widths[] = {10, 40, 50, 100, 200, 400, 200};
  uint32_t band = 6;
  while (total < starts[band]) band--;
  uint32_t g = static_cast<uint32_t>(uint64_t{total - starts[band]} * 100 / widths[band]);
  const char* grade = localText("Report", gradeText(gradeOf(g)));
  out[0] = 0;
  appendWord(out, localText("Report", "Level"), 12);
  textAppend(out, " ");
  textAppendUnsigned(out, band);
  textAppend(out, ", ");
  appendWord(out, grade, 12);
}
