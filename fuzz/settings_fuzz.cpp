// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the settings load with any bytes as "dTallyfox.dat": loadStorage
// must end with level and mode in range and five users, and what
// saveStorage then writes must load back to the same block.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "common/scratch_folder.h"
#include "platform/platform.h"
#include "store/storage.h"
#include "state/state.h"

static void useFolder() {
  textCopy(scratchFolder().c_str(), state.programFolder);
  textCopy(scratchFolder().c_str(), state.dataFolder);
}

static void closeUsers() {
  std::lock_guard g(state.userTableLock);
  TableClose(state.userTable);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = scratchFolder() + "dTallyfox.dat";
  int fd = platformOpenFile(path.c_str(), fileWrite | fileCreate | fileTruncate);
  if (fd < 0) return 0;
  if (size > 0) platformWriteAt(fd, 0, data, size);
  platformCloseFile(fd);

  resetProgramState();
  useFolder();
  if (!loadStorage()) std::abort();
  if (state.settings.level > 6 || state.settings.mode > 5 || state.userTable.usedRows < 5) std::abort();
  SettingsBlock loaded = state.settings;
  saveStorage();

  resetProgramState();
  useFolder();
  if (!loadStorage()) std::abort();
  if (std::memcmp(&loaded, &state.settings, sizeof loaded) != 0) std::abort();
  closeUsers();
  return 0;
}
