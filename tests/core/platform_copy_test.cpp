// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's atomic file copy: whole and exact at every size, through
// the kernel within one file system and by hand across two, never leaving a
// temporary file behind, and leaving the target untouched when it fails.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "platform/platform.h"

namespace {

std::vector<uint8_t> patterned(size_t size) {
  std::vector<uint8_t> bytes(size);
  uint32_t x = 2463534242u;
  for (uint8_t& b : bytes) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    b = static_cast<uint8_t>(x);
  }
  return bytes;
}

// Names in folder other than the expected ones: temporary files left over.
std::vector<std::string> strayFiles(const std::string& folder, const std::vector<std::string>& expected) {
  std::vector<std::string> stray;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) stray.push_back(name);
  }
  return stray;
}

TEST(PlatformCopy, CopiesEveryByteOverALongerTargetWithinAndAcrossFileSystems) {
  TempFolder target;
  TempFolder sameDisk;
  // /dev/shm is another file system than the temporary folder on most
  // machines: there the kernel refuses to copy and the bytes go by hand.
  std::unique_ptr<TempFolder> otherDisk;
  std::vector<std::string> sources = {sameDisk.path()};
  if (std::filesystem::is_directory("/dev/shm")) {
    setenv("TMPDIR", "/dev/shm", 1);
    otherDisk = std::make_unique<TempFolder>();
    unsetenv("TMPDIR");
    sources.push_back(otherDisk->path());
  }
  const size_t sizes[] = {0, 1, 1008, 4096 + 3, (3u << 20) + 7};
  for (const std::string& folder : sources)
    for (size_t size : sizes) {
      SCOPED_TRACE(folder + " size " + std::to_string(size));
      const std::vector<uint8_t> bytes = patterned(size);
      writeBytes(folder + "source", bytes);
      writeBytes(target.file("copy"), patterned(size + 5000));  // the old, longer file
      ASSERT_TRUE(platformCopyFileAtomic((folder + "source").c_str(), target.file("copy").c_str()));
      EXPECT_TRUE(readBytes(target.file("copy")) == bytes);
      struct stat st {};
      ASSERT_EQ(stat(target.file("copy").c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0644u);
      EXPECT_TRUE(strayFiles(target.path(), {"copy"}).empty());
    }
}

TEST(PlatformCopy, AFailedCopyLeavesTheTargetAndNoTemporaryFile) {
  TempFolder folder;
  const std::vector<uint8_t> old = patterned(2000);
  std::filesystem::create_directory(folder.file("a folder"));
  for (const char* source : {"missing", "a folder"}) {
    SCOPED_TRACE(source);
    writeBytes(folder.file("copy"), old);
    EXPECT_FALSE(platformCopyFileAtomic(folder.file(source).c_str(), folder.file("copy").c_str()));
    EXPECT_TRUE(readBytes(folder.file("copy")) == old);
    EXPECT_TRUE(strayFiles(folder.path(), {"copy", "a folder"}).empty());
  }
}

// A backup by link: only over a file of the same mode, so the result is what
// a copy would give; otherwise (or without links) false, and nothing changes.
TEST(PlatformLinkOver, LinksOnlyWhereACopyWouldGiveTheSameFile) {
  struct Case {
    const char* name;
    bool targetThere;
    mode_t targetMode;
    bool linkFails;
    bool linked;
  };
  const Case cases[] = {
      {"same mode", true, 0600, false, true},
      {"target more open", true, 0644, false, false},
      {"target narrower", true, 0400, false, false},
      {"no target yet", false, 0600, false, false},
      {"no hard links here", true, 0600, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string from = folder.file("settings"), to = folder.file("settings Bak");
    writeBytes(from, {'n', 'e', 'w'});
    ASSERT_EQ(chmod(from.c_str(), 0600), 0);
    if (c.targetThere) {
      writeBytes(to, {'o', 'l', 'd'});
      ASSERT_EQ(chmod(to.c_str(), c.targetMode), 0);
    }
    static bool failLinks;
    failLinks = c.linkFails;
    platformSetFaultHook([](FaultStep step) { return failLinks && step == faultLink; });
    const bool linked = platformLinkOver(from.c_str(), to.c_str());
    platformSetFaultHook(nullptr);
    EXPECT_EQ(linked, c.linked);
    struct stat a {}, b {};
    ASSERT_EQ(stat(from.c_str(), &a), 0);
    if (c.linked) {
      ASSERT_EQ(stat(to.c_str(), &b), 0);
      EXPECT_EQ(a.st_ino, b.st_ino) << "one file under two names";
      EXPECT_EQ(readBytes(to), (std::vector<uint8_t>{'n', 'e', 'w'}));
    } else if (c.targetThere) {
      EXPECT_EQ(readBytes(to), (std::vector<uint8_t>{'o', 'l', 'd'})) << "the target is left as it was";
    }
    std::vector<std::string> expected = {"settings"};
    if (c.targetThere) expected.push_back("settings Bak");
    EXPECT_EQ(strayFiles(folder.path(), expected), std::vector<std::string>{});
  }
}

}  // namespace
