// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary folder for tests that touch files, removed with everything in
// it when the object goes. path() ends with "/".
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Each object makes its own folder named from mkdtemp's pattern, under $TMPDIR when that is an
// absolute path and otherwise under /tmp. Copying is deleted, so exactly one object removes the
// folder.
class TempFolder {
 public:
  TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && base[0] == '/' ? base : "/tmp") + "/tallyfox-XXXXXX";
    // A failed mkdtemp marks the test failed but does not stop it, and the object is still built.
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern + "/";
  }
  ~TempFolder() {
    std::error_code ignored;
    // Errors go into `ignored` so the destructor never throws, even when the folder is already
    // gone.
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

// A missing or unreadable file reads as an empty vector. The crash test relies on this to tell
// that a backup is absent.
inline std::vector<uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

// Reads a little-endian word: the bytes 01 02 03 04 give 0x04030201. The top byte is cast first
// because uint8_t promotes to int, and 0x80 shifted left by 24 would overflow an int. The bytes
// from offset to offset+3 must exist.
inline uint32_t wordIn(const std::vector<uint8_t>& bytes, size_t offset) {
  return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
         static_cast<uint32_t>(bytes[offset + 3]) << 24;
}

// Writes the word back, lowest byte first, so wordIn at the same offset returns value.
inline void putWord(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; i++) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}
