// SPDX-License-Identifier: GPL-3.0-or-later
// A scratch folder for a whole process (fuzz targets, benchmarks): made once,
// on /dev/shm when it exists (else $TMPDIR or /tmp), and removed with
// everything in it at exit. The path ends with "/".
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

inline const std::string& scratchFolder() {
  static const std::string folder = [] {
    std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "";
    if (base.empty()) {
      const char* tmp = std::getenv("TMPDIR");
      base = tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
    }
    std::string pattern = base + "/tallyfox-scratch-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    static std::string made = pattern;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(made, ignored);
    });
    return pattern + "/";
  }();
  return folder;
}
