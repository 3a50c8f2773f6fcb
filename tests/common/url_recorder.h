// SPDX-License-Identifier: GPL-3.0-or-later
// A fake desktop opener for tests: every URL or path the program asks to
// open is recorded in openedUrls. Install it with
// platformSetUrlOpener(recordUrl).
#pragma once
#include <string>
#include <vector>

inline std::vector<std::string> openedUrls;

inline bool recordUrl(const char* url) {
  openedUrls.emplace_back(url);
  return true;
}
