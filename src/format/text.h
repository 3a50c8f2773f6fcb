// SPDX-License-Identifier: GPL-3.0-or-later
// Text and number helpers on 8-bit, zero-terminated text and raw bytes.
//
// Every subsystem builds paths, captions, report lines and file fields with
// these. They allocate nothing and never fail; the caller supplies a
// destination large enough for the result. Note the argument order: the
// copying helpers take the source first, textAppend the destination first.
//
// Texts are UTF-8 on this platform. textFit is the one helper that knows it:
// it cuts a text to a byte budget without splitting a character.
#pragma once
#include <cstdint>

void textCopy(const char* source, char* destination);
void textAppend(char* destination, const char* source);
uint32_t textLength(const char* text);
// Copies exactly count bytes from source[start] (zero bytes included) and
// terminates the destination after them.
void textSlice(const char* source, char* destination, uint32_t start, uint32_t count);
void intToText(int32_t value, char* destination);
// Reads decimal digits with no syntax check: every character adds
// (code - 48) mod 256, all arithmetic modulo 2^32; a leading '-' negates.
uint32_t textToInt(const char* text);
// Appends an unsigned value in plain decimal (at most 10 digits).
void textAppendUnsigned(char* destination, uint32_t value);
void copyBytes(const void* source, void* destination, uint32_t count);

// Copies at most maxBytes bytes of source into destination and terminates it,
// cutting back to the start of a UTF-8 character if the cut would split one.
// Returns the number of bytes copied. destination needs maxBytes + 1 bytes.
uint32_t textFit(const char* source, char* destination, uint32_t maxBytes);
