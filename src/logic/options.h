// SPDX-License-Identifier: GPL-3.0-or-later
// The Options dialog apart from its widgets: the transparency box's rule
// (the window's alpha, 0 invisible .. 255 opaque, is edited as a
// transparency percentage), and the view the dialog fills its controls from
// and hands back on "OK".
#pragma once
#include <cstdint>
#include <string>

#include "state/state.h"

// 100 - alpha * 100 / 255, truncating: alpha 75 shows 71, 255 shows 0,
// 5 shows 99, 0 shows 100. An alpha above 255 (a damaged settings file)
// counts as 255 rather than wrapping round.
uint32_t transparencyPercent(uint32_t alpha);

// The alpha stored for a typed percentage: 100 or more gives 5 (never fully
// invisible), 0 gives 255, otherwise (101 - p) * 255 / 100. A text that is not
// an unsigned decimal number reads as 0, so an empty box gives 255.
uint32_t alphaFromPercentText(const char* text);

// What the Options dialog shows and what it hands back on "OK". The dialog
// copies this to its controls when it opens and from them on "OK"; a list
// index of -1 means the list has no selection.
struct OptionsView {
  bool confirmQuit = false;    // check box 702
  int32_t divisionSymbol = 0;  // list 1031: 0 " : ", 1 " / "
  int32_t advanceMode = 0;     // list 1032: 0 manual, 1 automatic
  int32_t autoEnd = 0;         // list 1033: 0 never, 1..4 after 10/20/50/100 questions
  std::string percent;         // edit 1043: transparency percentage
};

// Item texts of the three lists, in their order (index = stored value), in
// English; the dialog shows the last two lists in the user's language
// (context "Options"). The division symbols are never translated.
constexpr const char* divisionSymbolItems[] = {" : ", " / "};
constexpr const char* advanceModeItems[] = {markText("Options", "Manual Advance"), markText("Options", "Auto Advance")};
constexpr const char* autoEndItems[] = {markText("Options", "Don't Auto-End"), markText("Options", "End after 10 questions"),
                                        markText("Options", "End after 20 questions"),
                                        markText("Options", "End after 50 questions"),
                                        markText("Options", "End after 100 questions")};

// Opening: sets optionsOpen and fills the view from the settings block. A
// stored index beyond its list's items shows as no selection (-1).
void optionsOpenView(OptionsView& view);
// "OK": stores the view into the settings block (confirmQuit, the three
// indices, -1 stored as it is; alpha from the percentage text), reloads the
// current user (loadCurrentUser) and clears optionsOpen. The new alpha is
// applied to the window only when transparency is next switched on.
void optionsApply(const OptionsView& view);
