// SPDX-License-Identifier: GPL-3.0-or-later
// Text and number helpers. See text.h for the contract of each routine.
//
// copyBytes and textLength work four bytes per step. textLength tests the
// bytes of each group one by one, so it never reads past the terminator.
#include "format/text.h"

#include <cstring>

void textCopy(const char* source, char* destination) {
  while ((*destination++ = *source++) != 0) {
  }
}

void textAppend(char* destination, const char* source) {
  textCopy(source, destination + textLength(destination));
}

uint32_t textLength(const char* text) {
  uint32_t n = 0;
  for (;;) {
    if (text[n] == 0) return n;
    if (text[n + 1] == 0) return n + 1;
    if (text[n + 2] == 0) return n + 2;
    if (text[n + 3] == 0) return n + 3;
    n += 4;
  }
}

void textSlice(const char* source, char* destination, uint32_t start, uint32_t count) {
  for (uint32_t i = 0; i < count; i++) destination[i] = source[start + i];
  destination[count] = 0;
}

void intToText(int32_t value, char* destination) {
  if (value == 0) {
    destination[0] = '0';
    destination[1] = 0;
    return;
  }
  char* out = destination;
  uint32_t magnitude = static_cast<uint32_t>(value);
  if (value < 0) {
    *out++ = '-';
    magnitude = 0u - magnitude;  // unsigned negation: INT32_MIN stays 2^31
  }
  char* first = out;
  while (magnitude != 0) {
    *out++ = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  *out = 0;
  for (char* last = out - 1; first < last; first++, last--) {
    char c = *first;
    *first = *last;
    *last = c;
  }
}

uint32_t textToInt(const char* text) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  bool negative = false;
  if (*p == '-') {
    negative = true;
    p++;
  }
  uint32_t value = 0;
  for (; *p != 0; p++) value = value * 10u + static_cast<uint8_t>(*p - 48u);
  return negative ? 0u - value : value;
}

void textAppendUnsigned(char* destination, uint32_t value) {
  char digits[11];
  uint32_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  char* out = destination + textLength(destination);
  while (n > 0) *out++ = digits[--n];
  *out = 0;
}

void copyBytes(const void* source, void* destination, uint32_t count) {
  const unsigned char* s = static_cast<const unsigned char*>(source);
  unsigned char* d = static_cast<unsigned char*>(destination);
  uint32_t words = count / 4;
  for (uint32_t i = 0; i < words; i++, s += 4, d += 4) std::memcpy(d, s, 4);
  for (uint32_t i = 0; i < count % 4; i++) d[i] = s[i];
}

uint32_t textFit(const char* source, char* destination, uint32_t maxBytes) {
  uint32_t n = 0;
  while (n < maxBytes && source[n] != 0) n++;
  if (source[n] != 0) {
    // Cut inside the text: step back over continuation bytes (10xxxxxx) so
    // the cut lands before the lead byte of the character it would split.
    uint32_t cut = n;
    while (cut > 0 && (static_cast<unsigned char>(source[cut]) & 0xC0) == 0x80) cut--;
    n = cut;
  }
  std::memcpy(destination, source, n);
  destination[n] = 0;
  return n;
}
