// SPDX-License-Identifier: GPL-3.0-or-later
// What the platform layer tells about the running system, for the about
// box's description. Kept apart from platform.h because only the about box
// needs it.
#pragma once
#include <cstddef>

// The release of the running kernel (uname), e.g. "6.1.0-18-amd64".
bool platformKernelRelease(char* out, size_t capacity);
// Reads at most capacity - 1 bytes of a small text file and terminates them;
// false when it cannot be read. Used for /etc/os-release.
bool platformReadSmallFile(const char* path, char* out, size_t capacity);
