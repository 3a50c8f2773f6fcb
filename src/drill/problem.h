// SPDX-License-Identifier: GPL-3.0-or-later
// Problem types, number ranges, the random source and the making of one
// problem. See problem.cpp for the module's rules.
#pragma once
#include <cstdint>

constexpr uint32_t modeCount = 6;   // "Add", "Sub", "Mul", "Div", "Mix", "Squ"
constexpr uint32_t levelCount = 7;  // ranges per type
constexpr uint32_t modeSquares = 5;
constexpr uint32_t largestAnswer = 999 * 999;  // 998001: answer entry relies on it

// One number range: an operand is drawn as nextRandom(n) + offset.
struct RangeRow {
  uint32_t n;
  uint32_t offset;
  const char* caption;
};

extern const char* const modeNames[modeCount];  // English; modeName gives the user's language
// The range row of `level` in the group of `mode` ("Squ" has its own group).
// Out-of-range values fall back to row 0 of their group.
const RangeRow& rangeRow(uint32_t mode, uint32_t level);
const char* rangeCaption(uint32_t mode, uint32_t level);
const char* modeName(uint32_t mode);

// The operations a problem is spoken with.
enum SpokenOperation : uint32_t { spokenAdd, spokenSubtract, spokenMultiply, spokenDivide, spokenSquare };
// Writes the problem in words for speech into out (300 bytes), numbers in
// digits: "7 plus 5", "8 minus 3", "6 times 7", "144 divided by 12", "13
// squared" (second is not used for a square). Whatever the division symbol
// on the screen, a division is spoken as one.
void spokenProblem(uint32_t operation, uint32_t first, uint32_t second, char* out);

// 1..n from the kernel's random source, 0..n from the tick-count fallback,
// 1 when n < 2 (randomState then untouched). The state lives in
// settings.randomState so that it carries across runs.
uint32_t nextRandom(uint32_t n);

// Makes the next problem from mode, level and divisionSymbol: writes
// problemText, spokenProblem and expectedAnswer, sets answerText to "= ", problemTime to 0
// and asks for a repaint. feedbackText and drillState are left alone.
void generateProblem();
