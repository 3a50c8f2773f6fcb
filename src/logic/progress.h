// SPDX-License-Identifier: GPL-3.0-or-later
// What the Progress window shows, computed from the answer history.
//
// The window paints a ProgressModel and does no arithmetic of its own: every
// percentage, band, bar height and text is here. Building a model reads a
// few dozen summary rows (store/history.h), so it costs the same at ten
// answers or a million.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "drill/problem.h"
#include "store/history.h"

// A cell's colour band: the results report's grade bands applied to the
// cell's percentage, or noData while the report says "Not enough data".
enum ProgressBand : uint32_t { bandNoData = 0, bandD, bandC, bandB, bandA, bandAPlus, bandCount };

struct ProgressCell {
  uint64_t answered = 0, correct = 0;  // correct: correct and in time, as the report counts
  uint32_t percent = 0;                // correct * 100 / answered; 0 without answers
  ProgressBand band = bandNoData;
  std::string percentText;             // "75%", or "-" without answers
  std::string answersText;             // "12 answers", "1 answer", "no answers"
  std::string accessibleName;          // for screen readers: type, range, counts, grade
};

// One point of the trend: a day or a session.
struct ProgressPoint {
  std::string label;                   // "May 3" or "May 3 14:05"
  uint64_t answered = 0;
  uint32_t accuracy = 0;               // percent correct and in time
  uint32_t averageMs = 0;
  uint32_t accuracyHeight = 0;         // 0..1000: the accuracy bar's height in thousandths of the chart
  uint32_t timeHeight = 0;             // 0..1000: the average time against the slowest point shown
  std::string accessibleName;
};

struct ProgressFact {
  std::string problem;                 // "7 X 8"
  uint64_t answered = 0, incorrect = 0, slow = 0;
  uint32_t averageMs = 0;
  std::string missesText;              // "3 wrong, 1 slow of 6"
  std::string averageText;             // "4.200 Scs"
};

struct ProgressModel {
  std::string user;
  std::string title;                   // "Progress of " + user
  std::string summary;                 // "120 answers in 9 sessions, 85% correct in time"
  std::string rowCaptions[modeCount];     // "Add" .. "Squ"
  std::string columnCaptions[modeCount][levelCount];  // the range captions
  ProgressCell cells[modeCount][levelCount];
  std::vector<ProgressPoint> days;     // the last progressTrendPoints days with answers, oldest first
  std::vector<ProgressPoint> sessions; // the last progressTrendPoints sessions, oldest first
  std::string slowestText;             // the time axis' top: the slowest average shown
  std::vector<ProgressFact> hardest;   // most misses (wrong or slow) first
  bool readable = true;                // false: the history could not be read
};

constexpr uint32_t progressTrendPoints = 30;
constexpr uint32_t progressHardestFacts = 10;

// Builds the model of `user` from the history at `path` (no history: an
// empty model).
void buildProgress(const char* path, const char* user, ProgressModel& model);
// The same from an open reader.
void buildProgressFrom(HistoryReader* reader, const char* user, ProgressModel& model);

// Every answer of `user` as CSV (RFC 4180: comma separated, CR LF line
// ends, fields with a comma, quote or line break quoted). Columns:
//   time (UTC, "2024-05-03T14:05:07.123Z"), user, type, range, first,
//   second, problem, expected, typed, verdict ("correct", "slow",
//   "incorrect"), milliseconds, session (the user's 1st, 2nd, ...)
// False when the history cannot be read.
bool progressCsv(const char* path, const char* user, std::string& out);
