// SPDX-License-Identifier: GPL-3.0-or-later
// About box texts. Every text here is built into a caller's buffer of
// aboutTextCapacity bytes (systemDescriptionCapacity for a description);
// the pieces that come from outside (os-release, kernel release, folders)
// are cut to fit, so no input can overrun a buffer.
#include "logic/about.h"

#include <cstring>

#include "platform/system.h"
#include "format/text.h"
#include "state/state.h"

// Appends text to out (capacity bytes in all), cut to fit without splitting
// a character.
static void appendBounded(char* out, uint32_t capacity, const char* text) {
  uint32_t used = textLength(out);
  if (used + 1 >= capacity) return;
  textFit(text, out + used, capacity - 1 - used);
}

static const char* windowsName(const WindowsVersion& v) {
  if (v.major == 5) {
    switch (v.minor) {
      case 0: return "Windows 2000";
      case 1:
        if (v.tabletPc) return "Windows XP Tablet PC Edition";
        if (v.mediaCenter) return "Windows XP Media Center Edition";
        return "Windows XP";
      case 2: return "Windows Server 2003 family";
      default: return "Unknown OS";
    }
  }
  if (v.major == 6) {
    if (v.minor == 0) return "Windows Vista";
    if (v.minor == 1) return "Windows 7";
    return "Unknown Window 2000";
  }
  return "Unknown OS";
}

void describeWindowsVersion(const WindowsVersion& v, char* out) {
  const uint32_t cap = systemDescriptionCapacity;
  out[0] = 0;
  if (v.platformId != 2) {
    appendBounded(out, cap, "Unknown OS");
    return;
  }
  appendBounded(out, cap, windowsName(v));
  if (v.extended) {
    if (v.productType == 1)
      appendBounded(out, cap, (v.suiteMask & 512) ? " Home Edition" : " Professional");
    else if (v.productType == 3 || v.productType == 2)  // a domain controller is a server too
      appendBounded(out, cap, " Server");
  }
  if (v.servicePack != nullptr && v.servicePack[0] != 0) {
    appendBounded(out, cap, ", ");
    appendBounded(out, cap, v.servicePack);
  }
}

// Characters that would break a mail link or a line: controls, & # ? %.
static bool breaksLink(unsigned char c) { return c < 32 || c == 127 || c == '&' || c == '#' || c == '?' || c == '%'; }

// The value of the first line "KEY=value" of an os-release text, as the
// range [*begin, *end) of that line; false when no line has the key.
static bool findOsReleaseValue(const char* text, const char* key, const char** begin, const char** end) {
  size_t keyLength = std::strlen(key);
  for (const char* line = text; line != nullptr && *line != 0;) {
    const char* lineEnd = std::strchr(line, '\n');
    size_t length = lineEnd ? static_cast<size_t>(lineEnd - line) : std::strlen(line);
    if (length > keyLength && std::strncmp(line, key, keyLength) == 0 && line[keyLength] == '=') {
      *begin = line + keyLength + 1;
      *end = line + length;
      return true;
    }
    line = lineEnd ? lineEnd + 1 : nullptr;
  }
  return false;
}

// Copies the value [p, stop) into out (at most capacity - 1 bytes): an
// opening quote ends at its match, a backslash takes the next character as
// it is, and characters that break a link are dropped. Returns the bytes
// written.
static uint32_t unquoteValue(const char* p, const char* stop, char* out, uint32_t capacity) {
  char quote = 0;
  if (p < stop && (*p == '"' || *p == '\'')) quote = *p++;
  uint32_t n = 0;
  for (; p < stop && n + 1 < capacity; p++) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (quote != 0 && c == static_cast<unsigned char>(quote)) break;
    if (c == '\\' && p + 1 < stop) c = static_cast<unsigned char>(*++p);
    if (breaksLink(c)) continue;
    out[n++] = static_cast<char>(c);
  }
  out[n] = 0;
  return n;
}

// A cut may have split a character: trims the length bytes in out back to
// a whole one.
static void trimToWholeCharacter(char* out, uint32_t length) {
  char whole[systemDescriptionCapacity];
  textFit(out, whole, length);
  textCopy(whole, out);
}

// Copies the value of KEY= from an os-release text into out (at most
// capacity - 1 bytes), without its quotes and backslash escapes. Characters
// that would break a mail link or a line (controls, & # ? %) are dropped.
static bool osReleaseValue(const char* text, const char* key, char* out, uint32_t capacity) {
  const char* begin;
  const char* end;
  if (!findOsReleaseValue(text, key, &begin, &end)) return false;
  const uint32_t n = unquoteValue(begin, end, out, capacity);
  trimToWholeCharacter(out, n);
  return n > 0;
}

void describeLinuxSystem(const char* osRelease, const char* kernelRelease, char* out) {
  const uint32_t cap = systemDescriptionCapacity;
  char name[200];
  out[0] = 0;
  if (osRelease == nullptr || !(osReleaseValue(osRelease, "PRETTY_NAME", name, sizeof name) ||
                                osReleaseValue(osRelease, "NAME", name, sizeof name)))
    textCopy("Linux", name);
  appendBounded(out, cap, name);
  if (kernelRelease != nullptr && kernelRelease[0] != 0) {
    appendBounded(out, cap, ", Linux ");
    appendBounded(out, cap, kernelRelease);
  }
}

void describeSystem(char* out) {
  static char osRelease[8192];
  static char kernel[128];
  bool haveOs = platformReadSmallFile("/etc/os-release", osRelease, sizeof osRelease) ||
                platformReadSmallFile("/usr/lib/os-release", osRelease, sizeof osRelease);
  bool haveKernel = platformKernelRelease(kernel, sizeof kernel);
  describeLinuxSystem(haveOs ? osRelease : nullptr, haveKernel ? kernel : nullptr, out);
}

void webPageAddress(char* out) {
  textCopy(makerSiteAddress, out);
  textAppend(out, "det.php?prog=");
  textAppend(out, "Tallyfox");
}

void mailLink(char* out) {
  char description[systemDescriptionCapacity];
  describeSystem(description);
  textCopy("mailto:", out);
  textAppend(out, supportMailAddress);
  textAppend(out, "?subject=Tallyfox&body=v10 ");
  textAppend(out, description);
  textAppend(out, " ");
}

void aboutPageText(uint32_t page, char* out) {
  const uint32_t cap = aboutTextCapacity;
  out[0] = 0;
  if (page == aboutPageProgDirs) {
    appendBounded(out, cap, localText("About", "Location of program:"));
    appendBounded(out, cap, "\r\n");
    appendBounded(out, cap, state.programFolder);
    appendBounded(out, cap, "\r\n\r\n");
    appendBounded(out, cap, localText("About", "Where program stores user data:"));
    appendBounded(out, cap, "\r\n");
    appendBounded(out, cap, state.dataFolder);
  } else {
    char description[systemDescriptionCapacity];
    describeSystem(description);
    appendBounded(out, cap, description);
    appendBounded(out, cap, "\r\n\r\n");
  }
}
