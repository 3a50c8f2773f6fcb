// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX side of platform/system.h.
#include "platform/system.h"

#include <sys/utsname.h>

#include <cstring>

#include "platform/platform.h"

// A release longer than capacity - 1 bytes is cut short rather than refused; strnlen keeps the
// scan inside the release field.
bool platformKernelRelease(char* out, size_t capacity) {
  utsname names{};
  if (capacity == 0 || uname(&names) != 0) return false;
  size_t n = strnlen(names.release, sizeof names.release);
  if (n + 1 > capacity) n = capacity - 1;
  std::memcpy(out, names.release, n);
  out[n] = 0;
  return true;
}

bool platformReadSmallFile(const char* path, char* out, size_t capacity) {
  if (capacity == 0) return false;
  int fd = platformOpenFile(path, fileRead);
  if (fd < 0) return false;
  int64_t size = platformFileSize(fd);
  // A failed size query (-1) reads nothing and makes the result false; a longer file is cut, e.g.
  // capacity 8 reads at most 7 bytes.
  size_t n = size < 0 ? 0 : static_cast<size_t>(size);
  if (n > capacity - 1) n = capacity - 1;
  bool ok = size >= 0 && (n == 0 || platformReadAt(fd, 0, out, n));
  platformCloseFile(fd);
  // On failure out holds an empty text.
  out[ok ? n : 0] = 0;
  return ok;
}
