// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the about box: the maker's addresses, the two pages, the mail
// link, and the one-line description of the running system.
//
// Two describers: describeWindowsVersion follows the program's table of
// Windows version records (kept so that descriptions stay comparable across
// platforms, and tested on given records); describeLinuxSystem names a Linux
// system from its os-release PRETTY_NAME and kernel release. describeSystem
// picks the one for the running system.
#pragma once
#include <cstdint>

constexpr const char* supportMailAddress = "support@tallyfox.example";
constexpr const char* makerSiteAddress = "https://www.tallyfox.example/";
constexpr uint32_t systemDescriptionCapacity = 400;  // bytes, terminator included
constexpr uint32_t aboutTextCapacity = 1600;         // page texts and links

enum AboutPage : uint32_t { aboutPageProgDirs = 0, aboutPageDiagnostics = 1 };

// A Windows version record as the version query reports it.
struct WindowsVersion {
  bool extended;          // false: only the basic record was available
  uint32_t major, minor;
  uint32_t platformId;    // 2 = the NT family
  const char* servicePack;
  uint32_t productType;   // 1 workstation, 2 domain controller, 3 server (extended only)
  uint32_t suiteMask;     // 512 = personal edition (extended only)
  bool tabletPc;          // the tablet-PC system metric is non-zero
  bool mediaCenter;       // the media-center system metric is non-zero
};

void describeWindowsVersion(const WindowsVersion& v, char* out);
// osRelease is the text of an os-release file (may be null or damaged);
// kernelRelease may be null.
void describeLinuxSystem(const char* osRelease, const char* kernelRelease, char* out);
void describeSystem(char* out);

// site + "det.php?prog=Tallyfox"
void webPageAddress(char* out);
// "mailto:" + address + "?subject=Tallyfox&body=v10 " + description + " "
void mailLink(char* out);
// The text of page 0 ("Prog Dirs") or 1 ("Diagnostics"), lines ended by "\r\n".
void aboutPageText(uint32_t page, char* out);
