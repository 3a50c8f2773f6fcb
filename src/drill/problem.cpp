// SPDX-License-Identifier: GPL-3.0-or-later
// Problem generation.
//
// Owns the six problem types, the two groups of seven ranges and the random
// source. Invariants of every problem made here:
//   - neither operand position repeats its value from the previous problem
//     (firstOperand/secondOperand remember them across types and ranges);
//   - subtraction is shown as a sum minus an operand and division as a
//     product divided by an operand, so answers are never negative and
//     divisions are always even;
//   - the largest answer is 999 * 999 = 998001, which answer entry relies on.
// Runs on either thread; the mailbox protocol keeps the two from generating
// at the same time, and the shared words are atomics or settingGet/Set.
#include "drill/problem.h"

#include <cassert>

#include "format/text.h"
#include "state/state.h"

const char* const modeNames[modeCount] = {markText("Mode", "Add"), markText("Mode", "Sub"), markText("Mode", "Mul"),
                                          markText("Mode", "Div"), markText("Mode", "Mix"), markText("Mode", "Squ")};

static const RangeRow basicRanges[levelCount] = {
    {10, 0, "1-10"}, {8, 1, "2-9"}, {10, 10, "11-20"}, {20, 0, "1-20"},
    {19, 1, "2-20"}, {90, 9, "10-99"}, {899, 100, "101-999"},
};

// The last caption says "100-999" although the primary source draws 101..999.
static const RangeRow squareRanges[levelCount] = {
    {11, 1, "2-12"}, {12, 12, "13-24"}, {23, 1, "2-24"}, {26, 24, "25-50"},
    {49, 50, "51-99"}, {98, 1, "2-99"}, {899, 100, "100-999"},
};

const RangeRow& rangeRow(uint32_t mode, uint32_t level) {
  const RangeRow* group = mode == modeSquares ? squareRanges : basicRanges;
  return group[level < levelCount ? level : 0];
}

const char* rangeCaption(uint32_t mode, uint32_t level) { return rangeRow(mode, level).caption; }

const char* modeName(uint32_t mode) { return localText("Mode", modeNames[mode < modeCount ? mode : 0]); }

// The fallback generator of the tick count, for when the kernel's source
// fails: a middle-square step stirred with the low byte of the tick count.
static uint32_t fallbackRandom(uint32_t n) {
  uint32_t& stateWord = state.settings.randomState;
  uint32_t previous = settingGet(stateWord);
  uint32_t t = platformTickCount();
  uint32_t s;
  if (previous != 0)
    s = ((previous * previous) % 65536u >> 1) + t % 256u;
  else
    s = (t * t) % 65536u;
  settingSet(stateWord, s);
  // s < 2^16 and n < 2^16 in every range, but stay exact for any n.
  uint32_t r = static_cast<uint32_t>((static_cast<uint64_t>(s) * n) >> 12);
  while (r > n) r -= n;
  return r;
}

uint32_t nextRandom(uint32_t n) {
  if (n < 2) return 1;
  uint32_t bytes;
  if (!platformRandomBytes(&bytes, sizeof bytes)) return fallbackRandom(n);
  uint32_t r = bytes % n + 1;
  settingSet(state.settings.randomState, r);
  return r;
}

// The problem in words for a speech synthesiser: the pattern of the
// operation in the user's language with %1 and %2 replaced by the numbers
// in digits ("%1 plus %2" gives "7 plus 5"). out holds 300 bytes.
static void spellProblem(const char* pattern, uint32_t first, uint32_t second, char* out) {
  out[0] = 0;
  uint32_t length = 0;
  for (const char* p = pattern; *p != 0 && length < 200; ++p) {
    if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
      out[length] = 0;
      textAppendUnsigned(out, *++p == '1' ? first : second);
      length = textLength(out);
    } else {
      out[length++] = *p;
    }
  }
  out[length] = 0;
}

void spokenProblem(uint32_t operation, uint32_t first, uint32_t second, char* out) {
  switch (operation) {
    case spokenAdd: spellProblem(localText("Speech", "%1 plus %2"), first, second, out); return;
    case spokenSubtract: spellProblem(localText("Speech", "%1 minus %2"), first, second, out); return;
    case spokenMultiply: spellProblem(localText("Speech", "%1 times %2"), first, second, out); return;
    case spokenDivide: spellProblem(localText("Speech", "%1 divided by %2"), first, second, out); return;
    default: spellProblem(localText("Speech", "%1 squared"), first, second, out); return;
  }
}

// Draws an operand of the range, never equal to the one remembered.
static uint32_t drawOperand(const RangeRow& range, std::atomic<uint32_t>& remembered) {
  uint32_t value;
  do {
    value = nextRandom(range.n) + range.offset;
  } while (value == remembered.load());
  remembered.store(value);
  return value;
}

void generateProblem() {
  uint32_t mode = settingGet(state.settings.mode);
  uint32_t level = settingGet(state.settings.level);
  assert(mode < modeCount && level < levelCount);  // loadStorage and the commands keep them so
  const RangeRow& range = rangeRow(mode, level);
  char text[300] = "", spoken[300] = "";
  uint32_t expected;

  if (mode == modeSquares) {
    uint32_t a = drawOperand(range, state.firstOperand);
    textAppendUnsigned(text, a);
    spokenProblem(spokenSquare, a, 0, spoken);
    expected = a * a;
  } else {
    uint32_t a = drawOperand(range, state.firstOperand);
    uint32_t b = drawOperand(range, state.secondOperand);
    // "Mix" draws its operation after the operands; the fallback's 0 gives
    // 0 - 1, which like 3 means division.
    uint32_t operation = mode < 4 ? mode : nextRandom(4) - 1;
    switch (operation) {
      case 0:
        textAppendUnsigned(text, a);
        textAppend(text, " + ");
        textAppendUnsigned(text, b);
        spokenProblem(spokenAdd, a, b, spoken);
        expected = a + b;
        break;
      case 1:
        textAppendUnsigned(text, a + b);
        textAppend(text, " - ");
        textAppendUnsigned(text, a);
        spokenProblem(spokenSubtract, a + b, a, spoken);
        expected = b;
        break;
      case 2:
        textAppendUnsigned(text, a);
        textAppend(text, " X ");
        textAppendUnsigned(text, b);
        spokenProblem(spokenMultiply, a, b, spoken);
        expected = a * b;
        break;
      default:
        textAppendUnsigned(text, a * b);
        textAppend(text, settingGet(state.settings.divisionSymbol) != 0 ? " / " : " : ");
        textAppendUnsigned(text, b);
        spokenProblem(spokenDivide, a * b, b, spoken);
        expected = a;
        break;
    }
  }

  assert(expected <= largestAnswer);
  {
    std::lock_guard g(state.drillTextLock);
    textCopy(text, state.problemText);
    textCopy(spoken, state.spokenProblem);
    textCopy("= ", state.answerText);
    state.expectedAnswer.store(expected);
    state.problemTime.store(0);
  }
  requestRepaint();
}
