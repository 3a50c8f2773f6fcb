// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "format/text.h"

// The cases show textToInt adding each byte's difference from '0' to ten times the running total
// in 32-bit unsigned arithmetic, with a leading '-' giving the negated result: "-7" yields 2^32 -
// 7, and a lone "-" yields 0.
TEST(TextToInt, ReadsDigitsWithoutSyntaxCheck) {
  struct Case {
    const char* text;
    uint32_t expected;
  } cases[] = {
      {"", 0},
      {"0042", 42},
      {"12a", 169},  // 'a' adds 97 - 48 = 49
      {"-7", static_cast<uint32_t>(-7)},
      {"4294967296", 0},  // wraps modulo 2^32
      {"4294967295", 4294967295u},
      {" 1", 2401},  // a blank adds (32 - 48) mod 256 = 240, then 240 * 10 + 1
      {"-", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(textToInt(c.text), c.expected) << '"' << c.text << '"';
}

// INT32_MIN and INT32_MAX bound the range; the 16-byte buffer holds the longest result, eleven
// characters plus the terminator.
TEST(IntToText, WritesSignedDecimal) {
  struct Case {
    int32_t value;
    const char* expected;
  } cases[] = {
      {0, "0"}, {1000, "1000"}, {-5, "-5"}, {INT32_MIN, "-2147483648"}, {INT32_MAX, "2147483647"}, {7, "7"},
  };
  for (const Case& c : cases) {
    char out[16];
    // Filling with 'x' first means EXPECT_STREQ fails unless intToText writes its own terminator.
    std::memset(out, 'x', sizeof out);
    intToText(c.value, out);
    EXPECT_STREQ(out, c.expected);
  }
}

TEST(TextSlice, CopiesExactlyCountBytesAndTerminates) {
  char out[16];
  // Bytes 5, 6 and 7 of "DAVA1000" are "000", so the start is a zero-based offset.
  textSlice("DAVA1000", out, 5, 3);
  EXPECT_STREQ(out, "000");
  // A count of zero still writes the terminator, leaving an empty string.
  textSlice("DAVA1000", out, 5, 0);
  EXPECT_STREQ(out, "");
  // Zero bytes inside the range are copied like any other.
  const char field[] = {'a', 0, 'b', 'c'};
  textSlice(field, out, 0, 4);
  EXPECT_EQ(std::memcmp(out, field, 4), 0);
  EXPECT_EQ(out[4], 0);
}

TEST(TextCopyAppendLength, BehaveAsTheirCStringTwins) {
  char a[32], b[32];
  textCopy("", a);
  textAppend(a, "tally");
  textCopy("tally", b);
  EXPECT_STREQ(a, b);  // append onto empty equals copy
  textAppend(a, "fox");
  EXPECT_STREQ(a, "tallyfox");
  for (const char* t : {"", "a", "ab", "abc", "abcd", "abcde", "abcdefgh", "abcdefghi"})
    EXPECT_EQ(textLength(t), std::strlen(t)) << t;
}

// destination is one byte larger than source, so the byte after the last copied one can be checked
// for every count from 0 to 11.
TEST(CopyBytes, CopiesEveryLengthExactly) {
  unsigned char source[11], destination[12];
  for (unsigned i = 0; i < sizeof source; i++) source[i] = static_cast<unsigned char>(i + 1);
  for (uint32_t count = 0; count <= sizeof source; count++) {
    // 0xEE is a sentinel: source holds 1 to 11 and never 0xEE, so a byte still 0xEE past count was
    // not written.
    std::memset(destination, 0xEE, sizeof destination);
    copyBytes(source, destination, count);
    EXPECT_EQ(std::memcmp(source, destination, count), 0) << count;
    EXPECT_EQ(destination[count], 0xEE) << "wrote past " << count;
  }
}

// textFit copies at most max bytes, stops before a multi-byte UTF-8 sequence that would not fit
// whole, and returns the number of bytes written.
TEST(TextFit, CutsWithoutSplittingACharacter) {
  struct Case {
    const char* source;
    uint32_t max;
    const char* expected;
  } cases[] = {
      {"Ned", 63, "Ned"},
      {"abcdef", 3, "abc"},
      {"ab\xC3\xA9", 3, "ab"},             // é would be split: cut before it
      {"ab\xC3\xA9", 4, "ab\xC3\xA9"},     // fits exactly
      {"a\xE2\x82\xAC" "b", 3, "a"},      // € is three bytes
      {"a\xF0\x9F\xA6\x8A", 4, "a"},       // a four-byte character
      {"", 5, ""},
  };
  for (const Case& c : cases) {
    char out[64];
    uint32_t n = textFit(c.source, out, c.max);
    EXPECT_STREQ(out, c.expected) << c.source << " / " << c.max;
    EXPECT_EQ(n, std::strlen(c.expected));
  }
}

TEST(TextAppendUnsigned, AppendsPlainDecimal) {
  struct Case {
    const char* before;
    uint32_t value;
    const char* expected;
  } cases[] = {
      {"", 0, "0"}, {"x = ", 7, "x = 7"}, {"", 998001, "998001"}, {"n", 4294967295u, "n4294967295"},
  };
  for (const Case& c : cases) {
    char out[32];
    textCopy(c.before, out);
    textAppendUnsigned(out, c.value);
    EXPECT_STREQ(out, c.expected);
  }
}
