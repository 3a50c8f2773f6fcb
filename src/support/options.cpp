// Transparency percentage <-> alpha, see options.h.
#include "support/options.h"

uint32_t transparencyPercent(uint32_t alpha) { return 100u - alpha * 100u / 255u; }

uint32_t alphaFromPercentText(const char* text) {
  // Parse an unsigned decimal; anything else is 0. Large numbers saturate,
  // which the rule below folds to 5 like any value of 100 or more.
  uint64_t p = 0;
  if (text == nullptr || text[0] == 0) return 255;
  for (const char* c = text; *c != 0; c++) {
    if (*c < '0' || *c > '9') return 255;
    if (p < 1000) p = p * 10 + static_cast<uint64_t>(*c - '0');
  }
  if (p >= 100) return 5;
  if (p == 0) return 255;
  return static_cast<uint32_t>((101 - p) * 255 / 100);
}
