// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "drill/problem.h"
#include "fixture.h"

using Problems = CoreTest;

namespace {

struct Shown {
  std::string text;
  uint32_t expected, a, b;
};

// Calls generateProblem, then copies the text under drillTextLock and loads the answer and both
// operands, so each Shown holds the fields of a single generated problem.
Shown makeProblem() {
  generateProblem();
  std::lock_guard g(state.drillTextLock);
  return {state.problemText, state.expectedAnswer.load(), state.firstOperand.load(), state.secondOperand.load()};
}

// Checks that the text and the answer are built from the operands as the
// operation in the text says. Returns the operation's symbol.
char checkStructure(const Shown& p, uint32_t mode) {
  // Squares shows only the operand and expects its square: a problem "7" expects 49.
  if (mode == modeSquares) {
    EXPECT_EQ(p.text, std::to_string(p.a));
    EXPECT_EQ(p.expected, p.a * p.a);
    return 'S';
  }
  // Every other mode must read as number, symbol, number. The exact text is then rebuilt from the
  // operands for the symbol that was found.
  unsigned left = 0, right = 0;
  char op = 0;
  EXPECT_EQ(std::sscanf(p.text.c_str(), "%u %c %u", &left, &op, &right), 3) << p.text;
  switch (op) {
    case '+':
      EXPECT_EQ(p.text, std::to_string(p.a) + " + " + std::to_string(p.b));
      EXPECT_EQ(p.expected, p.a + p.b);
      break;
    case '-':  // a sum minus an operand
      // Subtraction shows the sum first, so the answer is never negative: a = 3, b = 4 gives "7 -
      // 3" with answer 4.
      EXPECT_EQ(p.text, std::to_string(p.a + p.b) + " - " + std::to_string(p.a));
      EXPECT_EQ(p.expected, p.b);
      break;
    case 'X':
      EXPECT_EQ(p.text, std::to_string(p.a) + " X " + std::to_string(p.b));
      EXPECT_EQ(p.expected, p.a * p.b);
      break;
    case ':':  // a product divided by an operand
      // Division shows the product first, so it always divides evenly: a = 6, b = 7 gives "42 : 7"
      // with answer 6. The next check confirms that no remainder is left.
      EXPECT_EQ(p.text, std::to_string(p.a * p.b) + " : " + std::to_string(p.b));
      EXPECT_EQ(p.expected, p.a);
      EXPECT_EQ(left % right, 0u);
      break;
    default:
      ADD_FAILURE() << "unexpected operator in " << p.text;
  }
  return op;
}

// The tick value that readFakeTick hands back once it is installed as the tick source, so a test
// can fix the clock.
uint32_t fakeTick = 0;
uint32_t readFakeTick() { return fakeTick; }

}  // namespace

TEST_F(Problems, EveryTypeAndRangeStaysInsideAndReachesBothEnds) {
  const char expectedOperator[] = {'+', '-', 'X', ':'};
  for (uint32_t mode = 0; mode < modeCount; mode++) {
    for (uint32_t level = 0; level < levelCount; level++) {
      settingSet(state.settings.mode, mode);
      settingSet(state.settings.level, level);
      const RangeRow& range = rangeRow(mode, level);
      const uint32_t low = range.offset + 1, high = range.offset + range.n;
      // Wide ranges get more draws so that both extreme values turn up. With offset 9 and n 90 the
      // bounds are 10 and 99.
      const int draws = range.n > 100 ? 20000 : 3000;
      std::set<uint32_t> seenA, seenB;
      std::set<char> operators;
      // A first draw seeds previous, so even the first loop pass has a problem to compare against.
      Shown previous = makeProblem();
      for (int i = 0; i < draws; i++) {
        Shown p = makeProblem();
        SCOPED_TRACE(p.text);
        ASSERT_GE(p.a, low);
        ASSERT_LE(p.a, high);
        // Two problems in a row never share an operand. Each is checked against the problem just
        // before it.
        ASSERT_NE(p.a, previous.a) << "first operand repeated";
        seenA.insert(p.a);
        if (mode != modeSquares) {
          ASSERT_GE(p.b, low);
          ASSERT_LE(p.b, high);
          ASSERT_NE(p.b, previous.b) << "second operand repeated";
          seenB.insert(p.b);
        }
        char op = checkStructure(p, mode);
        // Modes below 4 each keep one fixed operation, in the order +, -, X, :. Mode 4 must
        // instead show all four operations over its draws.
        if (mode < 4) {
          EXPECT_EQ(op, expectedOperator[mode]);
        }
        operators.insert(op);
        previous = p;
      }
      // Reaching low and high proves that the generator covers the whole range, not a narrower
      // part of it.
      EXPECT_TRUE(seenA.count(low) && seenA.count(high)) << modeName(mode) << " " << range.caption;
      if (mode != modeSquares) {
        EXPECT_TRUE(seenB.count(low) && seenB.count(high));
      }
      if (mode == 4) {
        EXPECT_EQ(operators.size(), 4u) << "Mix draws all four operations";
      }
    }
  }
}

TEST_F(Problems, RangeCaptionsOfBothGroups) {
  const char* basic[] = {"1-10", "2-9", "11-20", "1-20", "2-20", "10-99", "101-999"};
  const char* squares[] = {"2-12", "13-24", "2-24", "25-50", "51-99", "2-99", "100-999"};
  for (uint32_t level = 0; level < levelCount; level++) {
    // Modes 0 to 4 share one caption list for each level. Squares has its own list.
    for (uint32_t mode = 0; mode < 5; mode++) EXPECT_STREQ(rangeCaption(mode, level), basic[level]);
    EXPECT_STREQ(rangeCaption(modeSquares, level), squares[level]);
  }
}

TEST_F(Problems, DivisionSymbolAndSquares) {
  settingSet(state.settings.mode, 3);
  settingSet(state.settings.level, 6);
  // A divisionSymbol of 0 shows ":", and any nonzero value, 7 included, shows "/".
  for (uint32_t symbol : {0u, 1u, 7u}) {
    settingSet(state.settings.divisionSymbol, symbol);
    Shown p = makeProblem();
    std::string expected = std::to_string(p.a * p.b) + (symbol ? " / " : " : ") + std::to_string(p.b);
    EXPECT_EQ(p.text, expected);
    EXPECT_EQ(p.expected, p.a);
  }
  settingSet(state.settings.mode, modeSquares);
  settingSet(state.settings.level, 0);
  Shown p = makeProblem();
  EXPECT_EQ(p.text, std::to_string(p.a));
  EXPECT_EQ(p.expected, p.a * p.a);
}

// The lambda captures nothing, so it reaches the local counter through a static pointer. Exactly
// one repaint must be requested.
TEST_F(Problems, GenerateResetsAnswerAndTimeButNotVerdictOrState) {
  textCopy("= 12", state.answerText);
  textCopy("Correct!", state.feedbackText);
  state.problemTime = 4000;
  state.drillState = drillAwaiting;
  int repaints = 0;
  static int* counter;
  counter = &repaints;
  state.hooks.requestRepaint = [] { ++*counter; };
  generateProblem();
  EXPECT_STREQ(state.answerText, "= ");
  EXPECT_STREQ(state.feedbackText, "Correct!");
  EXPECT_EQ(state.problemTime.load(), 0u);
  EXPECT_EQ(state.drillState.load(), drillAwaiting);
  EXPECT_EQ(repaints, 1);
}

TEST_F(Problems, NextRandomBelowTwoLeavesTheStateAlone) {
  // Runs once with the primary source and once with the forced fallback. Both must give 1 for n of
  // 0 and 1 without touching randomState.
  for (bool fallback : {false, true}) {
    platformForceRandomFailure(fallback);
    state.settings.randomState = 12345;
    EXPECT_EQ(nextRandom(0), 1u);
    EXPECT_EQ(nextRandom(1), 1u);
    EXPECT_EQ(state.settings.randomState, 12345u);
  }
}

TEST_F(Problems, PrimarySourceGivesOneToN) {
  std::set<uint32_t> seen;
  // Over 2000 draws all ten values 1 to 10 must appear. Each result is also kept as the new
  // randomState.
  for (int i = 0; i < 2000; i++) {
    uint32_t r = nextRandom(10);
    ASSERT_GE(r, 1u);
    ASSERT_LE(r, 10u);
    EXPECT_EQ(state.settings.randomState, r) << "the result is stored as the state";
    seen.insert(r);
  }
  EXPECT_EQ(seen.size(), 10u);
}

TEST_F(Problems, FallbackFollowsTheTickCountFormula) {
  platformForceRandomFailure(true);
  platformSetTickSource(readFakeTick);
  // Values worked out by hand from the middle-square rule.
  struct Case {
    // result is what nextRandom returns, and stateAfter is what it leaves in randomState.
    uint32_t stateBefore, tick, n, result, stateAfter;
  } cases[] = {
      {0, 0, 10, 0, 0},             // s = 0 gives 0: the fallback can return 0
      {0, 64, 10, 10, 4096},        // s = 64 * 64 = 4096 gives exactly n
      {0, 70000, 10, 10, 4352},     // t * t wraps modulo 2^32 before mod 65536
      {300, 5, 8, 7, 12237},        // (90000 mod 65536) / 2 + 5; 23 - 8 - 8 = 7
      {1000, 300, 899, 72, 8524},   // 16960 / 2 + 300 mod 256; 1870 - 899 - 899
      {128, 256, 10, 10, 8192},     // r = 20 is brought down to n, not below it
  };
  for (const Case& c : cases) {
    state.settings.randomState = c.stateBefore;
    fakeTick = c.tick;
    EXPECT_EQ(nextRandom(c.n), c.result) << c.stateBefore << "/" << c.tick;
    EXPECT_EQ(state.settings.randomState, c.stateAfter) << c.stateBefore << "/" << c.tick;
  }
}

// "Mix" draws its operation as nextRandom(4) - 1: the fallback's 0 gives -1,
// which is division like 3. With the tick at 0 and the state at 0 every
// fallback draw is 0, so range "10-99" gives operands 9 and 9.
TEST_F(Problems, MixWithTheFallbacksZeroGivesDivision) {
  platformForceRandomFailure(true);
  platformSetTickSource(readFakeTick);
  fakeTick = 0;
  settingSet(state.settings.mode, 4);
  settingSet(state.settings.level, 5);
  for (uint32_t symbol : {0u, 1u}) {
    settingSet(state.settings.divisionSymbol, symbol);
    // The state and both previous operands are reset before each symbol, so both passes draw the
    // same 81 and 9.
    state.settings.randomState = 0;
    state.firstOperand = 0;
    state.secondOperand = 0;
    Shown p = makeProblem();
    // 81 is 9 × 9 divided by 9, which leaves 9 as the answer.
    EXPECT_EQ(p.text, symbol ? "81 / 9" : "81 : 9");
    EXPECT_EQ(p.expected, 9u);
  }
}
