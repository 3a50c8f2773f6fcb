// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixture.h"
#include "format/text.h"
#include "logic/about.h"
#include "logic/options.h"

// Worked through transparencyPercent: alpha 75 gives 7500/255 = 29 after truncation, so 71 is
// shown. Alpha 76 gives 7600/255 = 29, so it also shows 71. Alpha 130 gives 13000/255 = 50, so it
// shows 50. Alpha 256 gives 25600/255 = 100, so it shows 0.
TEST(Transparency, PercentShownForAlpha) {
  struct Case {
    uint32_t alpha, percent;
  } cases[] = {{75, 71}, {76, 71}, {255, 0}, {5, 99}, {0, 100}, {130, 50},
               {256, 0}, {0xFFFFFFFF, 0}};  // a damaged settings file: opaque, not a wrapped number
  for (const Case& c : cases) EXPECT_EQ(transparencyPercent(c.alpha), c.percent) << c.alpha;
}

// Worked through alphaFromPercentText: "2" gives 99*255/100 = 252, "50" gives 51*255/100 = 130,
// and "99" gives 2*255/100 = 5. "007" parses as 7, giving 94*255/100 = 239. The long digit string
// stops growing once it passes 1000 and then folds to 5. A non-digit such as "abc" returns 255 at
// once.
TEST(Transparency, AlphaStoredForTypedPercent) {
  struct Case {
    const char* typed;
    uint32_t alpha;
  } cases[] = {
      {"1", 255}, {"2", 252}, {"50", 130}, {"71", 76}, {"99", 5}, {"100", 5}, {"250", 5},
      {"", 255},  {"0", 255}, {"abc", 255}, {"99999999999999999999", 5}, {"007", 239},
  };
  for (const Case& c : cases) EXPECT_EQ(alphaFromPercentText(c.typed), c.alpha) << '"' << c.typed << '"';
  // The default alpha survives OK unchanged after one round: 75 shows 71, stores 76, shows 71 again.
  EXPECT_EQ(transparencyPercent(alphaFromPercentText(std::to_string(transparencyPercent(75)).c_str())), 71u);
}

TEST(SystemDescription, WindowsVersionTable) {
  struct Case {
    WindowsVersion v;
    const char* expected;
  } cases[] = {
      {{true, 5, 1, 2, "Service Pack 3", 1, 0, false, false}, "Windows XP Professional, Service Pack 3"},
      {{true, 5, 1, 2, "", 1, 512, false, false}, "Windows XP Home Edition"},
      {{true, 5, 1, 2, "", 1, 0, true, true}, "Windows XP Tablet PC Edition Professional"},
      {{true, 5, 1, 2, "", 1, 0, false, true}, "Windows XP Media Center Edition Professional"},
      {{true, 5, 0, 2, "Service Pack 4", 3, 0, false, false}, "Windows 2000 Server, Service Pack 4"},
      {{true, 5, 2, 2, "", 3, 0, false, false}, "Windows Server 2003 family Server"},
      {{true, 5, 3, 2, "", 1, 0, false, false}, "Unknown OS Professional"},
      {{true, 6, 0, 2, "Service Pack 2", 1, 512, false, false}, "Windows Vista Home Edition, Service Pack 2"},
      {{true, 6, 1, 2, "Service Pack 1", 1, 0, false, false}, "Windows 7 Professional, Service Pack 1"},
      {{true, 6, 2, 2, "X", 1, 0, false, false}, "Unknown Window 2000 Professional, X"},
      {{true, 10, 0, 2, "", 3, 0, false, false}, "Unknown OS Server"},
      {{false, 5, 1, 2, "Service Pack 2", 1, 0, false, false}, "Windows XP, Service Pack 2"},  // basic record: no edition
      {{false, 6, 1, 2, "", 0, 0, false, false}, "Windows 7"},
      {{true, 4, 10, 1, "Service Pack 9", 1, 0, false, false}, "Unknown OS"},  // not NT: nothing added
  };
  // Each description goes into a buffer of systemDescriptionCapacity and is compared as a whole.
  // Any extra or missing separator therefore fails the case.
  for (const Case& c : cases) {
    char out[systemDescriptionCapacity];
    describeWindowsVersion(c.v, out);
    EXPECT_STREQ(out, c.expected);
  }
}

// Going by the cases, a null kernel drops the ", Linux ..." part. A null or empty os-release name
// falls back to "Linux".
TEST(SystemDescription, LinuxFromOsReleaseAndKernel) {
  struct Case {
    const char* osRelease;
    const char* kernel;
    const char* expected;
  } cases[] = {
      {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n", "6.1.0-18-amd64",
       "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64"},
      {"ID=arch\nNAME=Arch\n", "6.9.1", "Arch, Linux 6.9.1"},                 // no PRETTY_NAME: NAME
      {"PRETTY_NAME='Fox OS'\n", nullptr, "Fox OS"},                            // single quotes, no kernel
      {nullptr, "5.10", "Linux, Linux 5.10"},                                   // unreadable os-release
      {"PRETTY_NAME=\"a&b#c?d%e\\\"f\tg\"\n", "1", "abcde\"fg, Linux 1"},      // link-breaking characters dropped
      {"garbage\x01\x02\nPRETTY_NAME=\n", "1", "Linux, Linux 1"},               // damaged file
  };
  for (const Case& c : cases) {
    char out[systemDescriptionCapacity];
    describeLinuxSystem(c.osRelease, c.kernel, out);
    EXPECT_STREQ(out, c.expected);
  }
  // An overlong name is cut to the buffer without splitting a character.
  std::string longName = "PRETTY_NAME=\"" + std::string(150, 'x');
  for (int i = 0; i < 100; i++) longName += "\xC3\xA9";
  longName += "\"\n";
  char out[systemDescriptionCapacity];
  describeLinuxSystem(longName.c_str(), std::string(500, 'k').c_str(), out);
  EXPECT_LT(std::strlen(out), systemDescriptionCapacity);
  char refit[systemDescriptionCapacity];
  // The check compares textFit's result for the same capacity with the output's length. It passes
  // only when refitting keeps every byte, which the message reads as ending on a whole character.
  EXPECT_EQ(textFit(out, refit, systemDescriptionCapacity), std::strlen(out)) << "ends on a whole character";
}

using AboutTexts = CoreTest;

// Both folders are set first, because the program-folders page prints them verbatim. Pages use
// CRLF line breaks. The diagnostics page is the system description followed by two CRLFs. The mail
// link carries that same description in its body, between the version text and a trailing space.
TEST_F(AboutTexts, PagesAndLinks) {
  textCopy("/opt/tallyfox/", state.programFolder);
  textCopy("/home/ann/.local/share/Corvanix/Tallyfox/", state.dataFolder);
  char out[aboutTextCapacity];
  aboutPageText(aboutPageProgDirs, out);
  EXPECT_STREQ(out,
               "Location of program:\r\n/opt/tallyfox/\r\n\r\nWhere program stores user data:\r\n"
               "/home/ann/.local/share/Corvanix/Tallyfox/");
  aboutPageText(aboutPageDiagnostics, out);
  char description[systemDescriptionCapacity];
  describeSystem(description);
  EXPECT_EQ(std::string(out), std::string(description) + "\r\n\r\n");
  EXPECT_GT(std::strlen(description), 0u);

  webPageAddress(out);
  EXPECT_STREQ(out, "https://www.tallyfox.example/det.php?prog=Tallyfox");
  mailLink(out);
  EXPECT_EQ(std::string(out),
            std::string("mailto:support@tallyfox.example?subject=Tallyfox&body=v10 ") + description + " ");
}
