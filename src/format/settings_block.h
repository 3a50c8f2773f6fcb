// SPDX-License-Identifier: GPL-3.0-or-later
// The settings block: the one 1000-byte record of drill settings, options,
// window placement and random state.
//
// It lies in memory exactly as it lies in the settings file behind the
// 8-byte header: little-endian 32-bit words at fixed offsets, checked below.
// Both threads read and write some fields (level, mode, userRow, advanceMode,
// autoEnd, divisionSymbol, randomState, ...); every such access goes through
// settingGet/settingSet, which use std::atomic_ref so that the block stays a
// plain byte-exact record while no access is a data race.
#pragma once
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>

// Words of the window-placement record (eleven 32-bit words).
enum PlacementWord : uint32_t {
  placementLength = 0,   // record size, 44, filled before every get/set
  placementFlags,
  placementShowCommand,  // 1 normal, 2 minimized
  placementMinX,         // 989898 = no placement saved yet
  placementMinY,
  placementMaxX,
  placementMaxY,
  placementLeft,         // normal frame rectangle, screen pixels
  placementTop,
  placementRight,
  placementBottom,
  placementWords
};

constexpr uint32_t placementUnsaved = 989898;

struct SettingsBlock {
  uint32_t confirmQuit;          //   0: 1 ask before exiting
  uint32_t onTop;                //   4: 1 window always on top
  uint32_t transparent;          //   8: 1 window drawn with alpha
  uint32_t alpha;                //  12: opacity 0..255 used while transparent
  uint32_t randomState;          //  16: state of the random source
  uint32_t level;                //  20: range index 0..6
  uint32_t userRow;              //  24: current user's row in the user database
  uint32_t mode;                 //  28: problem type 0..5
  uint32_t advanceMode;          //  32: 0 manual, 1 automatic advance
  uint32_t autoEnd;              //  36: 0 never, 1..4 after 10/20/50/100 answers
  uint32_t divisionSymbol;       //  40: 0 " : ", anything else " / "
  uint32_t reserved44;           //  44
  int32_t placement[placementWords];  // 48: window placement, 44 bytes
  uint8_t reserved92[908];       //  92
};

static_assert(std::endian::native == std::endian::little, "the settings block is stored as it lies in memory");
static_assert(sizeof(SettingsBlock) == 1000);
static_assert(offsetof(SettingsBlock, confirmQuit) == 0);
static_assert(offsetof(SettingsBlock, onTop) == 4);
static_assert(offsetof(SettingsBlock, transparent) == 8);
static_assert(offsetof(SettingsBlock, alpha) == 12);
static_assert(offsetof(SettingsBlock, randomState) == 16);
static_assert(offsetof(SettingsBlock, level) == 20);
static_assert(offsetof(SettingsBlock, userRow) == 24);
static_assert(offsetof(SettingsBlock, mode) == 28);
static_assert(offsetof(SettingsBlock, advanceMode) == 32);
static_assert(offsetof(SettingsBlock, autoEnd) == 36);
static_assert(offsetof(SettingsBlock, divisionSymbol) == 40);
static_assert(offsetof(SettingsBlock, placement) == 48);
static_assert(offsetof(SettingsBlock, placement) + 4 * placementMinX == 60);
static_assert(offsetof(SettingsBlock, reserved92) == 92);

// Race-free access to a settings word shared by both threads.
template <typename T>
inline T settingGet(T& field) {
  return std::atomic_ref<T>(field).load(std::memory_order_relaxed);
}
template <typename T, typename V>
inline void settingSet(T& field, V value) {
  std::atomic_ref<T>(field).store(static_cast<T>(value), std::memory_order_relaxed);
}
