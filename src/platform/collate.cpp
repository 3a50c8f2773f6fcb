// SPDX-License-Identifier: GPL-3.0-or-later
// Locale-aware comparison of UTF-8 texts through ICU.
//
// The collator follows the user's locale (LC_ALL, LC_COLLATE, LANG, in that
// order). For C/POSIX or no locale it uses ICU's root collation: ICU would
// otherwise map them to en_US_POSIX, which orders by code point and would put
// "Bram" before "bob". One collator is opened on first use and shared; ICU
// collators are safe for concurrent comparisons.
#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/platform.h"

static std::string collationLocale() {
  const char* names[] = {"LC_ALL", "LC_COLLATE", "LANG"};
  for (const char* name : names) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] == 0) continue;
    std::string locale = value;
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") return "";
    return locale;
  }
  return "";
}

static UCollator* openCollator() {
  UErrorCode status = U_ZERO_ERROR;
  UCollator* collator = ucol_open(collationLocale().c_str(), &status);
  if (U_FAILURE(status)) {
    status = U_ZERO_ERROR;
    collator = ucol_open("", &status);
  }
  return U_FAILURE(status) ? nullptr : collator;
}

int platformCollate(const char* a, const char* b) {
  static std::once_flag once;
  static UCollator* collator = nullptr;
  std::call_once(once, [] { collator = openCollator(); });
  if (collator == nullptr) return std::strcmp(a, b);
  UErrorCode status = U_ZERO_ERROR;
  UCollationResult r = ucol_strcollUTF8(collator, a, -1, b, -1, &status);
  if (U_FAILURE(status)) return std::strcmp(a, b);
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}
