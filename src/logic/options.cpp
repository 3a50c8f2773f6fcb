// SPDX-License-Identifier: GPL-3.0-or-later
// The Options dialog's rules, see options.h.
#include "logic/options.h"

#include "drill/session.h"
#include "state/state.h"

// Clamping keeps alpha * 100 at most 25500, so the result never drops below 0.
uint32_t transparencyPercent(uint32_t alpha) {
  if (alpha > 255) alpha = 255;
  return 100u - alpha * 100u / 255u;
}

uint32_t alphaFromPercentText(const char* text) {
  // Parse an unsigned decimal; anything else is 0. Large numbers saturate,
  // which the rule below folds to 5 like any value of 100 or more.
  uint64_t p = 0;
  // An empty or missing text counts as 0, which gives 255: fully opaque.
  if (text == nullptr || text[0] == 0) return 255;
  for (const char* c = text; *c != 0; c++) {
    if (*c < '0' || *c > '9') return 255;
    // Digits after p reaches 1000 are still checked but no longer added, so p cannot overflow
    // however long the text is; all such values then fall to 5 below.
    if (p < 1000) p = p * 10 + static_cast<uint64_t>(*c - '0');
  }
  if (p >= 100) return 5;
  if (p == 0) return 255;
  // Worked: "50" gives (101 - 50) * 255 / 100 = 130, which transparencyPercent shows as 50 again;
  // "1" gives 255 like 0, and "99" gives 5 like 100.
  return static_cast<uint32_t>((101 - p) * 255 / 100);
}

// ---- The Options dialog's view -------------------------------------------

template <size_t N>
static int32_t listIndex(uint32_t stored, const char* const (&)[N]) {
  // The array only supplies its length N; stored is unsigned, so any value of N or more gives -1.
  return stored < N ? static_cast<int32_t>(stored) : -1;
}

void optionsOpenView(OptionsView& view) {
  state.optionsOpen = 1;
  view.confirmQuit = settingGet(state.settings.confirmQuit) != 0;
  view.percent = std::to_string(transparencyPercent(settingGet(state.settings.alpha)));
  view.divisionSymbol = listIndex(settingGet(state.settings.divisionSymbol), divisionSymbolItems);
  view.advanceMode = listIndex(settingGet(state.settings.advanceMode), advanceModeItems);
  view.autoEnd = listIndex(settingGet(state.settings.autoEnd), autoEndItems);
}

void optionsApply(const OptionsView& view) {
  settingSet(state.settings.confirmQuit, view.confirmQuit ? 1u : 0u);
  settingSet(state.settings.divisionSymbol, static_cast<uint32_t>(view.divisionSymbol));
  settingSet(state.settings.advanceMode, static_cast<uint32_t>(view.advanceMode));
  settingSet(state.settings.autoEnd, static_cast<uint32_t>(view.autoEnd));
  settingSet(state.settings.alpha, alphaFromPercentText(view.percent.c_str()));
  loadCurrentUser();
  state.optionsOpen = 0;
}
