// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the table engine with any bytes as "TALY.lbf": open (mapped, direct
// and read-only), cell reads and writes on rows and columns in and out of
// range, TableAddRow (which may resize), TableSort, TableFindText and close.
// A file the engine accepted and then changed must still be accepted.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/scratch_folder.h"
#include "platform/platform.h"
#include "format/table.h"
#include "format/text.h"

static bool writeInput(const std::string& path, const uint8_t* data, size_t size) {
  int fd = platformOpenFile(path.c_str(), fileWrite | fileCreate | fileTruncate);
  if (fd < 0) return false;
  bool ok = size == 0 || platformWriteAt(fd, 0, data, size);
  platformCloseFile(fd);
  return ok;
}

static void exerciseCells(TableState& t) {
  const uint32_t rows[] = {0, 1, t.rowCapacity - 1, t.rowCapacity, t.rowCapacity + 1, UINT32_MAX};
  const uint32_t columns[] = {0, 1, 2, t.columnCount, t.columnCount + 1, UINT32_MAX};
  for (uint32_t row : rows) {
    for (uint32_t column : columns) {
      if (TableGetCell(t, row, column) >= 10 && std::strlen(t.cellText) >= sizeof t.cellText) std::abort();
      // A long text of two-byte characters: every cut must fall between them.
      for (uint32_t i = 0; i + 1 < sizeof t.cellText - 1; i += 2) {
        t.cellText[i] = static_cast<char>(0xC3);
        t.cellText[i + 1] = static_cast<char>(0xA9);
      }
      t.cellText[sizeof t.cellText - 1] = 0;
      t.cellValue = row ^ column;
      int32_t type = TablePutCell(t, row, column);
      if (type >= 10 && TableGetCell(t, row, column) == type) {
        size_t n = std::strlen(t.cellText);
        if (n % 2 != 0) std::abort();  // a character was split
      }
    }
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = scratchFolder() + "TALY.lbf";
  if (!writeInput(path, data, size)) return 0;

  TableState t;
  textCopy(path.c_str(), t.path);
  t.writable = 0;
  if (TableOpen(t) != nullptr) {
    if (TableAddRow(t) != -1) std::abort();  // read-only
    TableClose(t);
  }
  t.writable = 1;
  if (TableOpenDirect(t) >= 0) TableClose(t);

  t.writable = 1;
  if (TableOpen(t) == nullptr) return 0;
  // The search key comes from the title field, so the fuzzer steers it.
  std::memcpy(t.searchKey, data + 8, size >= 40 ? 32 : 0);
  t.searchKey[size >= 40 ? 32 : 0] = 0;
  exerciseCells(t);
  for (int i = 0; i < 3; i++) {
    int32_t row = TableAddRow(t);
    if (row >= 0 && (static_cast<uint32_t>(row) >= t.rowCapacity || TableFirstRow(t, 10, row) != row)) std::abort();
    if (t.usedRows > t.rowCapacity) std::abort();
  }
  TableFindText(t, 0);
  TableSort(t, 1);
  TableSort(t, t.columnCount);
  TableFindText(t, 1);
  TableSetRowStatus(t, 0, tableStatusFree);
  TableCopyRow(t, 1, 0);
  TableCompact(t);
  for (int32_t r = TableFirstRow(t, 10, 0), n = 0; r >= 0 && n < 100000; n++) {
    int32_t next = TableNextRow(t, r);
    if (next == r) break;
    if (next < r) std::abort();
    r = next;
  }
  exerciseCells(t);
  TableClose(t);

  t.writable = 1;
  if (TableOpen(t) == nullptr) std::abort();  // the engine damaged a file it had accepted
  TableClose(t);
  return 0;
}
