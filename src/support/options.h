// The arithmetic behind the Options dialog's transparency box: the window's
// alpha (0 opaque-less .. 255 opaque) is edited as a transparency percentage.
#pragma once
#include <cstdint>

// 100 - alpha * 100 / 255, truncating: alpha 75 shows 71, 255 shows 0,
// 5 shows 99, 0 shows 100.
uint32_t transparencyPercent(uint32_t alpha);

// The alpha stored for a typed percentage: 100 or more gives 5 (never fully
// invisible), 0 gives 255, otherwise (101 - p) * 255 / 100. A text that is not
// an unsigned decimal number reads as 0, so an empty box gives 255.
uint32_t alphaFromPercentText(const char* text);
