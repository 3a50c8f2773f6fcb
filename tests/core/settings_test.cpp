// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "fixture.h"
#include "store/settings.h"

using Settings = CoreTest;

// Reads the 32-bit little-endian word at a byte offset of the block.
static uint32_t wordAt(size_t offset) {
  // Views the settings block as raw bytes, so the word is read as laid out in memory, whatever the
  // host byte order.
  const unsigned char* b = reinterpret_cast<const unsigned char*>(&state.settings);
  // The top byte is widened to uint32_t before the shift by 24, because an int-promoted byte of
  // 0x80 or more shifted that far would overflow int.
  return b[offset] | b[offset + 1] << 8 | b[offset + 2] << 16 | static_cast<uint32_t>(b[offset + 3]) << 24;
}

TEST_F(Settings, FieldsLieAtTheirFileOffsets) {
  struct Case {
    uint32_t* field;
    size_t offset;
  } cases[] = {
      {&state.settings.confirmQuit, 0}, {&state.settings.onTop, 4},       {&state.settings.transparent, 8},
      {&state.settings.alpha, 12},      {&state.settings.randomState, 16}, {&state.settings.level, 20},
      {&state.settings.userRow, 24},    {&state.settings.mode, 28},        {&state.settings.advanceMode, 32},
      {&state.settings.autoEnd, 36},    {&state.settings.divisionSymbol, 40},
  };
  // Each field gets a value whose four bytes all differ and which no other field gets (0x01020304,
  // then 0x02030405, ...), so a wrong offset or byte order shows as a mismatch.
  uint32_t value = 0x01020304;
  for (const Case& c : cases) {
    settingSet(*c.field, value);
    EXPECT_EQ(wordAt(c.offset), value) << "offset " << c.offset;
    value += 0x01010101;
  }
  // The placement words follow from offset 48, four bytes each: word w sits at 48 + 4w.
  for (uint32_t w = 0; w < placementWords; w++) {
    state.settings.placement[w] = static_cast<int32_t>(1000 + w);
    EXPECT_EQ(wordAt(48 + 4 * w), 1000 + w);
  }
}

TEST_F(Settings, DefaultsOnAFreshBlock) {
  applyDefaultSettings();
  EXPECT_EQ(state.settings.autoEnd, 1u);
  EXPECT_EQ(state.settings.alpha, 75u);
  EXPECT_EQ(wordAt(60), 989898u);
  // Walks the first 1000 bytes word by word; only offsets 12 (alpha), 36 (autoEnd) and 60
  // (placement word 3) may be non-zero after the defaults.
  for (size_t offset = 0; offset < 1000; offset += 4) {
    if (offset == 12 || offset == 36 || offset == 60) continue;
    EXPECT_EQ(wordAt(offset), 0u) << "offset " << offset;
  }
}

TEST_F(Settings, DefaultsKeepRandomStateDivisionSymbolAndPlacement) {
  // The 0x5A filler marks every byte, so any field the defaults leave alone still reads
  // 0x5A5A5A5A.
  std::memset(&state.settings, 0x5A, sizeof state.settings);
  applyDefaultSettings();
  EXPECT_EQ(state.settings.randomState, 0x5A5A5A5Au);
  EXPECT_EQ(state.settings.divisionSymbol, 0x5A5A5A5Au);
  EXPECT_EQ(state.settings.reserved44, 0x5A5A5A5Au);
  EXPECT_EQ(static_cast<uint32_t>(state.settings.placement[placementLeft]), 0x5A5A5A5Au);
  EXPECT_EQ(state.settings.reserved92[907], 0x5A);
  // ...while every defaulted field is set.
  EXPECT_EQ(state.settings.confirmQuit, 0u);
  EXPECT_EQ(state.settings.onTop, 0u);
  EXPECT_EQ(state.settings.transparent, 0u);
  EXPECT_EQ(state.settings.level, 0u);
  EXPECT_EQ(state.settings.userRow, 0u);
  EXPECT_EQ(state.settings.mode, 0u);
  EXPECT_EQ(state.settings.advanceMode, 0u);
  EXPECT_EQ(state.settings.autoEnd, 1u);
  EXPECT_EQ(state.settings.alpha, 75u);
}
