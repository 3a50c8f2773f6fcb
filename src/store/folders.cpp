// SPDX-License-Identifier: GPL-3.0-or-later
// Locating the program and data folders, and opening the read-me.
//
// The program's folder is the folder of the real path of the running
// executable. The per-user data folder sits under the data home
// ($XDG_DATA_HOME, else ~/.local/share); the data home itself is created
// when missing, like Corvanix/ and Tallyfox/ below it. A folder text that
// would not fit its 600-byte field is treated as unknown: programFolder stays
// empty, and dataFolder stays with the program.
#include "store/folders.h"

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "format/text.h"
#include "state/state.h"

static struct {
  bool program = false;
  bool home = false;
  std::string programFolder;
  std::string dataHome;
  int removable = -1;
} overrides;

void setFolderOverrides(const char* programFolder, const char* dataHome, int removable) {
  overrides.program = programFolder != nullptr;
  overrides.programFolder = programFolder != nullptr ? programFolder : "";
  overrides.home = dataHome != nullptr;
  overrides.dataHome = dataHome != nullptr ? dataHome : "";
  overrides.removable = removable;
}

void clearFolderOverrides() { setFolderOverrides(nullptr, nullptr, -1); }

constexpr size_t folderCapacity = sizeof(state.programFolder);

// Copies a folder text into a 600-byte field, or leaves it empty when it
// does not fit.
static void setFolder(char* field, const std::string& folder) {
  field[0] = 0;
  if (folder.size() + 1 <= folderCapacity) textCopy(folder.c_str(), field);
}

static std::string programFolderText() {
  if (overrides.program) return overrides.programFolder;
  char path[folderCapacity];
  if (!platformExecutablePath(path, sizeof path)) return "";
  std::string text = path;
  return text.substr(0, text.find_last_of('/') + 1);  // cut after the last "/"
}

static bool isRemovable(const char* folder) {
  if (overrides.removable >= 0) return overrides.removable == 1;
  return platformIsRemovable(folder[0] != 0 ? folder : ".");
}

static std::string dataHomeText() {
  if (overrides.home) return overrides.dataHome;
  char home[folderCapacity];
  return platformDataHome(home, sizeof home) ? std::string(home) : std::string();
}

// Creates every missing folder along an absolute folder path ending in "/".
static void makeFolders(const std::string& folder) {
  for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
    platformMakeFolder(folder.substr(0, slash).c_str());
}

void locateFolders() {
  setFolder(state.programFolder, programFolderText());
  textCopy(state.programFolder, state.dataFolder);
  if (isRemovable(state.programFolder)) return;  // the data travels with the program

  std::string marker = std::string(state.programFolder) + "DefSet.txt";
  int fd = platformOpenFile(marker.c_str(), fileRead);
  if (fd < 0) return;
  platformCloseFile(fd);

  // Without a data home the data stays with the program.
  std::string home = dataHomeText();
  if (home.empty() || home[0] != '/') return;
  if (home.back() != '/') home += '/';
  std::string folder = home + "Corvanix/Tallyfox/";
  if (folder.size() + 1 > folderCapacity) return;
  makeFolders(folder);
  setFolder(state.dataFolder, folder);
}

// The read-me in the user's language: its file name is a text of the
// translation ("ReadMe.de.htm"); a page that isn't there gives way to the
// English "ReadMe.htm". Only a bare file name is taken from the translation.
void openReadMe() {
  const std::string english = std::string(state.programFolder) + "ReadMe.htm";
  const char* name = localText("Files", "ReadMe.htm");
  std::string path = english;
  if (std::strchr(name, '/') == nullptr && std::strstr(name, "..") == nullptr) {
    path = std::string(state.programFolder) + name;
    if (!platformFileExists(path.c_str())) path = english;
  }
  if (!platformOpenUrl(path.c_str()) && state.hooks.reportReadMeNotOpened)
    state.hooks.reportReadMeNotOpened(path.c_str());
}
