// SPDX-License-Identifier: GPL-3.0-or-later
// Scratch folders for a whole process (fuzz targets, benchmarks): each made
// once and removed with everything in it at exit. Paths end with "/".
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Makes "<base>/tallyfox-<what>-XXXXXX" and removes it at exit; aborts
// when it cannot be made.
inline std::string makeProcessFolder(const std::string& base, const char* what) {
  static std::vector<std::string> made;
  std::string pattern = base + "/tallyfox-" + what + "-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  if (made.empty()) {
    std::atexit([] {
      std::error_code ignored;
      for (const std::string& folder : made) std::filesystem::remove_all(folder, ignored);
    });
  }
  made.push_back(pattern);
  return pattern + "/";
}

// On /dev/shm when it exists (else $TMPDIR or /tmp): for work that should
// not wait on a disk.
inline const std::string& scratchFolder() {
  static const std::string folder = [] {
    std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "";
    if (base.empty()) {
      const char* tmp = std::getenv("TMPDIR");
      base = tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
    }
    return makeProcessFolder(base, "scratch");
  }();
  return folder;
}

// On a disk-backed file system ($TALLYFOX_BENCH_DISK, else /var/tmp): for
// timings that must include the disk's flushes.
inline const std::string& diskFolder() {
  static const std::string folder = [] {
    const char* base = std::getenv("TALLYFOX_BENCH_DISK");
    return makeProcessFolder(base != nullptr && base[0] == '/' ? base : "/var/tmp", "bench");
  }();
  return folder;
}
