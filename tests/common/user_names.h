// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the users in the open user database, in row order.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "store/storage.h"
#include "format/table.h"
#include "state/state.h"

inline std::vector<std::string> userNames() {
  std::lock_guard g(state.userTableLock);
  std::vector<std::string> names;
  for (uint32_t row = 0; row < state.userTable.usedRows; row++) {
    TableGetCell(state.userTable, row, userColumnName);
    names.push_back(state.userTable.cellText);
  }
  return names;
}
