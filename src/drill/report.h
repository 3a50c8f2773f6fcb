// SPDX-License-Identifier: GPL-3.0-or-later
// Scores, times, points, levels and grades: the texts the user reads.
// See report.cpp for the module's rules.
#pragma once
#include <cstdint>

// "C of N (P%)", P = C * 100 / N, or 100 when N is 0. Returns the length.
// out needs 40 bytes.
uint32_t formatScore(uint32_t correct, uint32_t answered, char* out);
// "S.mmm Scs". out needs 24 bytes.
void formatSeconds(uint32_t ms, char* out);
// "1 Dys, 2 Hrs, 3 Mns, 4 Scs", zero units left out; shortForm stops after
// two units; below one second the text is empty. out needs 64 bytes.
void formatDuration(uint32_t ms, char* out, bool shortForm);
// Appends blanks until the text is width characters long; never cuts. The
// buffer must hold width + 1 bytes.
void padText(char* text, uint32_t width);

// Appends the seven report lines of one problem type for the user in `row`
// and one empty line; returns the points of that type. Reads the user
// database under userTableLock.
uint32_t modeReport(uint32_t mode, const char* name, char* out, uint32_t row);

// Size of the caller's buffer for buildResultsReport. A whole report is
// under 4 KB (42 lines of at most about 70 characters).
constexpr uint32_t resultsReportCapacity = 65536;
// Writes the whole results report of the user in `row` into out
// (resultsReportCapacity bytes) and returns the total points.
uint32_t buildResultsReport(uint32_t row, char* out);

// A cell with this many answers or fewer shows "Not enough data".
constexpr uint32_t reportMinimumAnswers = 10;
// The grade bands: 0 "D Grade" (g below 20), 1 "C Grade" (20..49),
// 2 "B Grade" (50..74), 3 "A Grade" (75..96), 4 "A+ Grade" (97 and up).
constexpr uint32_t gradeCount = 5;
uint32_t gradeOf(uint32_t g);
const char* gradeText(uint32_t grade);

// "Level L, G Grade" for a total of points. out needs 32 bytes.
void levelAndGrade(char* out, uint32_t total);

