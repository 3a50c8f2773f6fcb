// SPDX-License-Identifier: GPL-3.0-or-later
// The table file engine against the file format: files are built here by an
// independent encoder of the format, and compaction and sorting are checked
// against slot-by-slot reference versions of the two algorithms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fixture.h"
#include "format/table.h"
#include "format/text.h"
#include "common/temp_folder.h"

namespace {

// ---- An independent encoder of the format ------------------------------------

uint32_t widthOf(uint32_t type) {
  // Byte width of a cell for each column type. Types 0 to 15 take their width from the table and
  // any other type counts as 64 bytes, so type 99 in TextCellsHoldWidthLessOneBytes gets a 64-byte
  // cell.
  static const uint32_t widths[] = {1, 2, 4, 8, 16, 64, 64, 64, 64, 64, 4, 16, 64, 300, 1000, 5000};
  return type < 16 ? widths[type] : 64;
}

// Where a file's rows and cells sit, computed from the column types alone, so tests can plant and
// read bytes without going through the engine.
struct Layout {
  std::vector<uint32_t> types;
  // First byte of row slot 0: the 1444 header bytes plus 8 descriptor bytes per column.
  uint32_t dataOffset;
  // Bytes per row slot: a 4-byte status word followed by every cell in column order.
  uint32_t rowWidth;
  std::vector<uint32_t> cellOffset;  // per column, 0-based
};

Layout layoutOf(const std::vector<uint32_t>& types) {
  // rowWidth starts at 4 to leave room for the status word. For userTypes() the result is
  // dataOffset 1444 + 8 * 60 = 1924 and rowWidth 4 + 64 + 300 + 58 * 4 = 600.
  Layout l{types, static_cast<uint32_t>(1444 + 8 * types.size()), 4, {}};
  for (uint32_t type : types) {
    // Offsets are absolute positions within row 0. For the user layout the name starts at 1924 + 4
    // = 1928 and the notes at 1928 + 64 = 1992.
    l.cellOffset.push_back(l.dataOffset + l.rowWidth);
    l.rowWidth += widthOf(type);
  }
  return l;
}

// A file of the format with `capacity` declared slots, `physicalRows` zero
// rows and at least minimumSize bytes.
std::vector<uint8_t> tableImage(const Layout& l, uint32_t capacity, uint32_t physicalRows, size_t minimumSize = 0) {
  // The image covers every physical row even past the capacity, which leaves slack rows after the
  // declared slots. minimumSize pads short images, since a new file is at least 6444 bytes.
  std::vector<uint8_t> b(std::max<size_t>(minimumSize, l.dataOffset + size_t{physicalRows} * l.rowWidth), 0);
  std::memcpy(b.data(), "DATA1000", 8);
  // Fixed header words at fixed offsets; every other header byte stays zero.
  putWord(b, 608, 1);
  putWord(b, 1352, 2);
  putWord(b, 1356, static_cast<uint32_t>(l.types.size()));
  putWord(b, 1360, capacity);
  putWord(b, 1364, 2);
  // Column n's descriptor is two words: its type at 1444 + 8n and its absolute row-0 cell offset
  // right after it. That is why DamagedFilesAreRefused patches 1444, 1448 and 1456.
  for (size_t n = 0; n < l.types.size(); n++) {
    putWord(b, 1444 + 8 * n, l.types[n]);
    putWord(b, 1448 + 8 * n, l.cellOffset[n]);
  }
  return b;
}

size_t rowStart(const Layout& l, uint32_t row) { return l.dataOffset + size_t{row} * l.rowWidth; }

// The status is the row's first word. The engine writes 0, 5 and 10, and the tests also plant
// foreign values such as 3 and 12.
void setRowStatus(std::vector<uint8_t>& b, const Layout& l, uint32_t row, uint32_t status) {
  putWord(b, rowStart(l, row), status);
}

uint32_t rowStatus(const std::vector<uint8_t>& b, const Layout& l, uint32_t row) { return wordIn(b, rowStart(l, row)); }

// Columns are 1-based as in the engine's calls, so column 1 reads cellOffset[0]. Each further row
// adds one row width to that row-0 offset.
size_t cellAt(const Layout& l, uint32_t row, uint32_t column) {
  return l.cellOffset[column - 1] + size_t{row} * l.rowWidth;
}

void setText(std::vector<uint8_t>& b, const Layout& l, uint32_t row, uint32_t column, const std::string& text) {
  size_t at = cellAt(l, row, column);
  // Zeroing the whole cell first removes any tail left by a longer earlier text.
  std::memset(&b[at], 0, widthOf(l.types[column - 1]));
  // At most width - 1 bytes are copied, so the last byte stays a terminator. The cut counts bytes
  // only.
  std::memcpy(&b[at], text.data(), std::min<size_t>(text.size(), widthOf(l.types[column - 1]) - 1));
}

std::string textIn(const std::vector<uint8_t>& b, const Layout& l, uint32_t row, uint32_t column) {
  const char* p = reinterpret_cast<const char*>(&b[cellAt(l, row, column)]);
  // strnlen stops at the cell's width, so a cell with no terminator yields its bytes without
  // running into the next cell.
  return std::string(p, strnlen(p, widthOf(l.types[column - 1])));
}

// The user database's layout: name, notes, 58 statistics.
std::vector<uint32_t> userTypes() {
  // Column 1 is type 12 (64 bytes) and column 2 is type 13 (300 bytes).
  std::vector<uint32_t> types = {12, 13};
  // resize fills columns 3 to 60 with type 2, 4 bytes each.
  types.resize(60, 2);
  return types;
}

// ---- Reference versions of compaction and sorting (slot by slot) -------------

bool anyInUse(const std::vector<uint8_t>& b, const Layout& l, uint32_t capacity) {
  // True only for status exactly 10. Rows with 12 are occupied but do not count, which mirrors how
  // t.usedRows is counted.
  for (uint32_t r = 0; r < capacity; r++)
    if (rowStatus(b, l, r) == 10) return true;
  return false;
}

// Moves occupied rows (status above 9) toward slot 0 one slot per step, restarting after each
// move, until a full pass moves nothing.
void referenceCompact(std::vector<uint8_t>& b, const Layout& l, uint32_t capacity) {
  // With no status-10 row nothing moves, even when rows with a foreign status such as 12 sit
  // behind free slots.
  if (!anyInUse(b, l, capacity)) return;
  for (bool moved = true; moved;) {
    moved = false;
    // Any status of 9 or below, including a foreign 3, counts as free and may be overwritten.
    int64_t remembered = -1;
    for (uint32_t r = 0; r < capacity; r++) {
      if (rowStatus(b, l, r) <= 9) {
        // The pass stops at the first occupied row that follows a free one, so the remembered slot
        // is always r - 1 and each move shifts one row down by exactly one slot.
        remembered = r;
      } else if (remembered >= 0) {
        // The whole row is copied, status word included, so the destination becomes occupied. The
        // source keeps its bytes and is then marked 5. Statuses 5, 10, 0, 10 become 10, 5, 0, 10,
        // then 10, 5, 10, 5, then 10, 10, 5, 5.
        std::memcpy(&b[rowStart(l, static_cast<uint32_t>(remembered))], &b[rowStart(l, r)], l.rowWidth);
        setRowStatus(b, l, r, 5);
        moved = true;
        break;
      }
    }
  }
}

// The text a row is sorted by in the given 1-based column.
std::string referenceKey(const std::vector<uint8_t>& b, const Layout& l, uint32_t row, uint32_t column) {
  uint32_t type = l.types[column - 1];
  size_t at = cellAt(l, row, column);
  // Every type of 10 or above, unknown ones included, is keyed by its stored text.
  if (type >= 10) return textIn(b, l, row, column);
  uint32_t width = widthOf(type);
  // Narrow cells are read as 1 or 2 little-endian bytes, and every wider numeric cell by its first
  // 4 bytes only, matching NumericCellsStoreTheirWidth.
  uint32_t value = width == 1 ? b[at] : width == 2 ? b[at] | b[at + 1] << 8 : wordIn(b, at);
  char text[16];
  // The value is read as signed, so a stored 0xFFFFFFF0 keys as "-16". Numbers are then compared
  // as decimal text, which puts "10" before "9".
  intToText(static_cast<int32_t>(value), text);
  return text;
}

void referenceSort(std::vector<uint8_t>& b, const Layout& l, uint32_t capacity, uint32_t column) {
  // Tables of one or two slots, and tables without a status-10 row, are left untouched; the
  // engine's TableSort returns 0 in the same cases.
  if (capacity <= 2 || !anyInUse(b, l, capacity)) return;
  // Compaction comes first, so occupied rows are contiguous from slot 0 and every free slot lies
  // after them.
  referenceCompact(b, l, capacity);
  std::vector<uint8_t> scratch(l.rowWidth);
  // This is a bubble sort over adjacent pairs. After each pass the limit drops to the last swap
  // position, since nothing beyond it moved.
  uint32_t limit = capacity - 1;
  for (;;) {
    uint32_t lastSwap = 0;
    for (uint32_t i = 1; i <= limit; i++) {
      // A pair is compared only when both statuses are above 9, so free slots never move.
      if (rowStatus(b, l, i - 1) <= 9 || rowStatus(b, l, i) <= 9) continue;
      // Only strictly greater pairs swap, so rows with equal keys keep their order.
      // platformCollate decides the order, not the raw bytes.
      if (platformCollate(referenceKey(b, l, i - 1, column).c_str(), referenceKey(b, l, i, column).c_str()) > 0) {
        std::memcpy(scratch.data(), &b[rowStart(l, i - 1)], l.rowWidth);
        std::memcpy(&b[rowStart(l, i - 1)], &b[rowStart(l, i)], l.rowWidth);
        std::memcpy(&b[rowStart(l, i)], scratch.data(), l.rowWidth);
        lastSwap = i;
      }
    }
    // lastSwap is at least 1 whenever a swap happens, so 0 can only mean a pass without swaps.
    if (lastSwap == 0) break;
    limit = lastSwap;
  }
}

}  // namespace

// Holds two table handles: t for the file under test and other for a second opener, plus a
// temporary folder for the files. TearDown closes both handles.
class TableTest : public CoreTest {
 protected:
  void TearDown() override {
    TableClose(t);
    TableClose(other);
    CoreTest::TearDown();
  }

  std::string file(const char* name = "t.lbf") const { return folder.file(name); }

  // Builds a new file through the engine's creation sequence: TableCreate with the column count
  // set, one TableSetColumnType per 1-based column, then TableFinishColumns. It closes t
  // afterwards so tests reopen it as they need.
  bool create(const std::vector<uint32_t>& types, const std::string& path) {
    textCopy(path.c_str(), t.path);
    t.columnCount = static_cast<uint32_t>(types.size());
    if (TableCreate(t) < 0) return false;
    for (size_t n = 0; n < types.size(); n++) TableSetColumnType(t, static_cast<uint32_t>(n + 1), types[n]);
    // Success means TableFinishColumns returned exactly 1. A failing TableCreate returns false
    // before any column type is set.
    bool ok = TableFinishColumns(t) == 1;
    TableClose(t);
    return ok;
  }

  bool open(TableState& table, const std::string& path, bool readWrite = true) {
    textCopy(path.c_str(), table.path);
    // The engine takes the open mode from writable, so it is set before TableOpen.
    table.writable = readWrite ? 1 : 0;
    return TableOpen(table) != nullptr;
  }

  // The returned type must be 10 or above, so a numeric or refused cell fails the test instead of
  // returning stale text from t.cellText.
  std::string nameAt(uint32_t row, uint32_t column = 1) {
    EXPECT_GE(TableGetCell(t, row, column), 10);
    return t.cellText;
  }

  uint32_t statusAt(uint32_t row) {
    uint32_t v;
    // Reads the status word straight from the mapped view, bypassing the engine, so statuses the
    // engine does not count as in use show too.
    std::memcpy(&v, t.view + t.dataOffset + size_t{row} * t.rowWidth, 4);
    return v;
  }

  TempFolder folder;
  TableState t;
  TableState other;
};

// ---- Creating files -----------------------------------------------------------

TEST_F(TableTest, NewFilesAreByteExact) {
  // Expected size, data offset and row width per layout. Each new file is 15 rows of zeros past
  // its data offset, or 6444 bytes if that is larger.
  struct Case {
    std::vector<uint32_t> types;
    size_t size;
    uint32_t dataOffset;
    uint32_t rowWidth;
  } cases[] = {
      {userTypes(), 10924, 1924, 600},    // the user database
      {{0, 1}, 6444, 1460, 7},            // smaller than the 5000-byte block: padded to 6444
      {{15, 15}, 151520, 1460, 10004},    // two 5000-byte text columns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    ASSERT_TRUE(create(c.types, file()));
    std::vector<uint8_t> bytes = readBytes(file());
    Layout l = layoutOf(c.types);
    EXPECT_EQ(bytes.size(), c.size);
    EXPECT_EQ(l.dataOffset, c.dataOffset);
    EXPECT_EQ(l.rowWidth, c.rowWidth);
    // A new file matches the image byte for byte: 10 declared slots, 15 physical rows, no row in
    // use. For {0, 1} the row width is 4 + 1 + 2 = 7, and 1460 + 15 * 7 = 1565 is padded to 6444.
    EXPECT_EQ(bytes, tableImage(l, 10, 15, 6444));
    ASSERT_TRUE(open(t, file()));
    EXPECT_EQ(t.columnCount, c.types.size());
    EXPECT_EQ(t.rowCapacity, 10u);
    EXPECT_EQ(t.dataOffset, c.dataOffset);
    EXPECT_EQ(t.rowWidth, c.rowWidth);
    EXPECT_EQ(t.usedRows, 0u);
    TableClose(t);
  }
  Layout user = layoutOf(userTypes());
  // In the user layout, 1928 and 1992 start the two texts, 2292 = 1992 + 300 starts the first
  // statistic, and 2292 + 57 * 4 = 2520 starts the last.
  EXPECT_EQ(user.cellOffset[0], 1928u);
  EXPECT_EQ(user.cellOffset[1], 1992u);
  EXPECT_EQ(user.cellOffset[2], 2292u);
  EXPECT_EQ(user.cellOffset[59], 2520u);
}

TEST_F(TableTest, CreateRefusesNoColumnsAndAnotherWritersFile) {
  textCopy(file().c_str(), t.path);
  t.columnCount = 0;
  // With no columns TableCreate fails and leaves nothing open.
  EXPECT_LT(TableCreate(t), 0);
  EXPECT_FALSE(tableIsOpen(t));

  ASSERT_TRUE(create(userTypes(), file()));
  ASSERT_TRUE(open(other, file()));
  std::vector<uint8_t> before = readBytes(file());
  // While other holds the file open for writing, creating over it fails with lockedElsewhere set.
  t.columnCount = 3;
  EXPECT_LT(TableCreate(t), 0);
  EXPECT_EQ(t.lockedElsewhere, 1u);
  EXPECT_EQ(readBytes(file()), before);  // the held file was not emptied
}

// ---- Cells --------------------------------------------------------------------

TEST_F(TableTest, NumericCellsStoreTheirWidth) {
  // One column each of the numeric widths 1, 2, 4, 8, 16 and 64, plus type 9. Every successful put
  // and get returns the column's type.
  std::vector<uint32_t> types = {0, 1, 2, 3, 4, 5, 9};
  Layout l = layoutOf(types);
  ASSERT_TRUE(create(types, file()));
  ASSERT_TRUE(open(t, file()));
  ASSERT_EQ(TableAddRow(t), 0);
  struct Case {
    uint32_t column;
    uint32_t readBack;
  } cases[] = {{1, 0x78}, {2, 0x5678}, {3, 0x12345678}, {4, 0x12345678},
               {5, 0x12345678}, {6, 0x12345678}, {7, 0x12345678}};
  for (const Case& c : cases) {
    // Every column gets the same 0x12345678. A 1-byte cell keeps 0x78 and a 2-byte cell keeps
    // 0x5678, while the wider ones keep the full word.
    t.cellValue = 0x12345678;
    EXPECT_EQ(TablePutCell(t, 0, c.column), static_cast<int32_t>(types[c.column - 1]));
    // cellValue is cleared before the read, so the check can pass only on a value the read
    // produced.
    t.cellValue = 0;
    EXPECT_EQ(TableGetCell(t, 0, c.column), static_cast<int32_t>(types[c.column - 1]));
    EXPECT_EQ(t.cellValue, c.readBack) << "column " << c.column;
  }
  TableClose(t);
  std::vector<uint8_t> b = readBytes(file());
  // Wide numeric cells use their first 4 bytes only; neighbours stay zero.
  EXPECT_EQ(b[cellAt(l, 0, 1)], 0x78);
  // Column 4 is 8 bytes wide and column 6 is 64 bytes wide; the bytes after their first word
  // remain zero.
  EXPECT_EQ(wordIn(b, cellAt(l, 0, 4) + 4), 0u);
  EXPECT_EQ(wordIn(b, cellAt(l, 0, 6) + 60), 0u);
}

TEST_F(TableTest, TwoByteCellReadsOnlyItsTwoBytes) {
  std::vector<uint32_t> types = {0, 1, 0};
  Layout l = layoutOf(types);
  std::vector<uint8_t> b = tableImage(l, 10, 10);
  setRowStatus(b, l, 0, 10);
  // The 2-byte cell in column 2 sits between 0xFF bytes in columns 1 and 3. Reading it must give
  // 0x0102 from the little-endian bytes 02 01, and the return value 1 is its type.
  b[cellAt(l, 0, 1)] = 0xFF;
  b[cellAt(l, 0, 2)] = 0x02;
  b[cellAt(l, 0, 2) + 1] = 0x01;
  b[cellAt(l, 0, 3)] = 0xFF;
  writeBytes(file(), b);
  ASSERT_TRUE(open(t, file(), false));
  EXPECT_EQ(TableGetCell(t, 0, 2), 1);
  EXPECT_EQ(t.cellValue, 0x0102u);
}

TEST_F(TableTest, TextCellsHoldWidthLessOneBytes) {
  // Types 10, 12 and 15 are 4, 64 and 5000 bytes wide, and type 99 falls back to 64. The first
  // case therefore keeps only 4 - 1 = 3 bytes of "abcdef".
  std::vector<uint32_t> types = {10, 12, 15, 99};
  ASSERT_TRUE(create(types, file()));
  ASSERT_TRUE(open(t, file()));
  ASSERT_EQ(TableAddRow(t), 0);
  struct Case {
    uint32_t column;
    std::string text;
    std::string stored;
  } cases[] = {
      {1, "abcdef", "abc"},
      {2, std::string(64, 'x'), std::string(63, 'x')},
      {3, std::string(1023, 'y'), std::string(1023, 'y')},  // wider than the buffer: carried whole
      {4, "an unknown type is 64 bytes of text", "an unknown type is 64 bytes of text"},
  };
  for (const Case& c : cases) {
    textCopy(c.text.c_str(), t.cellText);
    EXPECT_EQ(TablePutCell(t, 0, c.column), static_cast<int32_t>(types[c.column - 1]));
    EXPECT_EQ(nameAt(0, c.column), c.stored);
  }
}

TEST_F(TableTest, TextWriteEmptiesTheBufferAndTerminatesTheCell) {
  std::vector<uint32_t> types = {12};
  Layout l = layoutOf(types);
  std::vector<uint8_t> b = tableImage(l, 10, 10);
  setRowStatus(b, l, 0, 10);
  // The engine's read of this unterminated 64-byte cell returns only 63 of its bytes.
  std::memset(&b[cellAt(l, 0, 1)], 'z', 64);  // a cell with no terminator at all
  writeBytes(file(), b);
  ASSERT_TRUE(open(t, file()));
  EXPECT_EQ(nameAt(0), std::string(63, 'z'));

  textCopy("Ned", t.cellText);
  // A successful text write clears t.cellText, so a second put without refilling the buffer stores
  // an empty text.
  TablePutCell(t, 0, 1);
  EXPECT_EQ(t.cellText[0], 0);
  EXPECT_EQ(nameAt(0), "Ned");
  textCopy("Nina", t.cellText);
  TablePutCell(t, 0, 1);
  TablePutCell(t, 0, 1);  // the buffer was emptied: this stores an empty text
  EXPECT_EQ(nameAt(0), "");
  TableClose(t);
  // After the writes the cell's last byte, at offset 63, is a terminator.
  EXPECT_EQ(readBytes(file())[cellAt(l, 0, 1) + 63], 0);
}

TEST_F(TableTest, TextCutNeverSplitsACharacter) {
  const std::string e = "\xC3\xA9";         // é, 2 bytes
  const std::string euro = "\xE2\x82\xAC";  // €, 3 bytes
  // The cell holds 63 bytes. 62 'a' plus the 2-byte é makes 64, and cutting at 63 would split é,
  // so only the 62 'a' stay; 61 + 2 and 60 + 3 both fit whole. After 61 'a' the € would need bytes
  // 62 to 64, so the cut falls back to 61.
  struct Case {
    std::string text;
    std::string stored;
  } cases[] = {
      {std::string(62, 'a') + e, std::string(62, 'a')},
      {std::string(61, 'a') + e, std::string(61, 'a') + e},
      {std::string(60, 'a') + euro, std::string(60, 'a') + euro},
      {std::string(61, 'a') + euro + "b", std::string(61, 'a')},
      {std::string(63, 'a') + "b", std::string(63, 'a')},
  };
  ASSERT_TRUE(create({12}, file()));
  ASSERT_TRUE(open(t, file()));
  ASSERT_EQ(TableAddRow(t), 0);
  for (const Case& c : cases) {
    textCopy(c.text.c_str(), t.cellText);
    TablePutCell(t, 0, 1);
    EXPECT_EQ(nameAt(0), c.stored) << c.text.size();
  }
}

// ---- Refusals -------------------------------------------------------------------

TEST_F(TableTest, EmptyClosedOrOutOfRangeCallsReturnTheirFailureValue) {
  ASSERT_TRUE(create({12, 2}, file()));
  ASSERT_TRUE(open(t, file()));
  // No row in use yet.
  EXPECT_EQ(TableGetCell(t, 0, 1), -1);
  EXPECT_EQ(TablePutCell(t, 0, 1), -1);
  EXPECT_EQ(TableFirstRow(t, 0, 0), -1);
  EXPECT_EQ(TableFindText(t, 0), -1);
  // TableNextRow returns its argument when there is no row to move to.
  EXPECT_EQ(TableNextRow(t, 3), 3);
  EXPECT_EQ(TableCompact(t), 0);
  EXPECT_EQ(TableSort(t, 1), 0);

  ASSERT_EQ(TableAddRow(t), 0);
  // Columns are 1-based and this file has two, so 0 and 3 are both out of range.
  EXPECT_EQ(TableGetCell(t, 0, 0), -1);
  EXPECT_EQ(TableGetCell(t, 0, 3), -1);
  EXPECT_EQ(TablePutCell(t, 0, 3), -1);
  // Row numbers from rowCapacity upward, up to UINT32_MAX, are refused.
  EXPECT_EQ(TableGetCell(t, t.rowCapacity, 1), -1);
  EXPECT_EQ(TablePutCell(t, UINT32_MAX, 2), -1);
  EXPECT_EQ(TableSetRowStatus(t, t.rowCapacity, 10), 0);
  EXPECT_EQ(TableSetRowStatus(t, 1, 7), 0);  // only 0, 5 and 10 are written
  EXPECT_EQ(TableCopyRow(t, 0, t.rowCapacity), 0);
  EXPECT_EQ(TableFirstRow(t, 10, t.rowCapacity), -1);
  EXPECT_EQ(TableNextRow(t, -1), -1);
  EXPECT_EQ(TableNextRow(t, 1000), 1000);
  EXPECT_EQ(TableFindText(t, 1000), -1);
  EXPECT_EQ(TableSort(t, 0), 0);
  EXPECT_EQ(TableSort(t, 3), 0);
  EXPECT_EQ(TableSetColumnType(t, 1, 2), 0);  // only while a file is being created
  EXPECT_EQ(TableFinishColumns(t), 0);

  TableClose(t);
  // After TableClose every call takes its failure value: -1 for cell, add, first-row and find
  // calls, 0 for counts and changes, and the given row back from TableNextRow.
  EXPECT_EQ(t.writable, 0u);
  EXPECT_EQ(TableGetCell(t, 0, 1), -1);
  EXPECT_EQ(TablePutCell(t, 0, 1), -1);
  EXPECT_EQ(TableAddRow(t), -1);
  EXPECT_EQ(TableResize(t), 0);
  EXPECT_EQ(TableCountRows(t), 0u);
  EXPECT_EQ(TableSetRowStatus(t, 0, 5), 0);
  EXPECT_EQ(TableCopyRow(t, 0, 1), 0);
  EXPECT_EQ(TableCompact(t), 0);
  EXPECT_EQ(TableSort(t, 1), 0);
  EXPECT_EQ(TableFirstRow(t, 10, 0), -1);
  EXPECT_EQ(TableNextRow(t, 0), 0);
  EXPECT_EQ(TableFindText(t, 0), -1);
}

TEST_F(TableTest, ReadOnlyTableRefusesEveryWrite) {
  ASSERT_TRUE(create(userTypes(), file()));
  ASSERT_TRUE(open(t, file()));
  ASSERT_EQ(TableAddRow(t), 0);
  textCopy("Ned", t.cellText);
  TablePutCell(t, 0, 1);
  TableClose(t);
  // The bytes after one committed write, compared at the end to show the read-only session changed
  // nothing.
  std::vector<uint8_t> before = readBytes(file());

  ASSERT_TRUE(open(t, file(), false));
  EXPECT_EQ(TableAddRow(t), -1);
  textCopy("Bob", t.cellText);
  EXPECT_EQ(TablePutCell(t, 0, 1), -1);
  EXPECT_EQ(TableSetRowStatus(t, 0, 5), 0);
  EXPECT_EQ(TableCopyRow(t, 0, 1), 0);
  EXPECT_EQ(TableCompact(t), 0);
  EXPECT_EQ(TableSort(t, 1), 0);
  EXPECT_EQ(nameAt(0), "Ned");  // reading still works
  TableClose(t);
  EXPECT_EQ(readBytes(file()), before);
}

TEST_F(TableTest, DamagedFilesAreRefused) {
  Layout l = layoutOf({12, 2});
  // The reference image has column types 12 and 2, 10 slots and 15 physical rows. Each case
  // changes only the word or length its name gives.
  std::vector<uint8_t> good = tableImage(l, 10, 15);
  auto with = [&](size_t offset, uint32_t value) {
    std::vector<uint8_t> b = good;
    putWord(b, offset, value);
    return b;
  };
  // cut keeps a prefix of the image: 1444 bytes ends before the first descriptor, and 1450 ends
  // inside it.
  auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
  std::vector<uint8_t> lowerMagic = good;
  std::memcpy(lowerMagic.data(), "data", 4);
  std::vector<uint8_t> version1001 = good;
  std::memcpy(version1001.data() + 4, "1001", 4);
  // Capacity 16 exceeds the 15 rows present. 1448 and 1456 hold the cell offsets of columns 1 and
  // 2. Type 15 written at 1444 widens column 1 to 5000 bytes, so 10 rows no longer fit.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty file", {}},
      {"shorter than the header", cut(100)},
      {"header only", cut(1444)},
      {"descriptors cut", cut(1450)},
      {"declared rows past the end", cut(l.dataOffset + 9 * l.rowWidth + 5)},
      {"magic in lower case", lowerMagic},
      {"version 1001", version1001},
      {"no columns", with(1356, 0)},
      {"no row slots", with(1360, 0)},
      {"capacity past the end", with(1360, 16)},
      {"capacity overflowing", with(1360, 0xFFFFFFFF)},
      {"column count overflowing", with(1356, 0xFFFFFFFF)},
      {"huge column count", with(1356, 0x20000000)},
      {"cell offset in the header", with(1448, 8)},
      {"cell over the status word", with(1448, l.dataOffset)},
      {"cell running past its row", with(1456, l.dataOffset + l.rowWidth - 2)},
      {"wider type pushes the rows past the end", with(1444, 15)},
  };
  // The untouched image opens: the cases differ from it only as described.
  writeBytes(file(), good);
  ASSERT_TRUE(open(t, file()));
  TableClose(t);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes(file(), c.bytes);
    EXPECT_FALSE(open(t, file()));
    EXPECT_FALSE(tableIsOpen(t));
    // A refusal is a judgement of the content: refused is set and lockedElsewhere stays clear, for
    // the mapped open and for TableOpenDirect alike.
    EXPECT_EQ(t.lockedElsewhere, 0u);
    EXPECT_EQ(t.refused, 1u);
    textCopy(file().c_str(), t.path);
    t.writable = 1;
    EXPECT_LT(TableOpenDirect(t), 0);
    EXPECT_FALSE(tableIsOpen(t));
    EXPECT_EQ(t.refused, 1u);
    EXPECT_EQ(readBytes(file()), c.bytes);  // refusing writes nothing
  }
  // Files that cannot be opened are not "refused": there is nothing to judge.
  for (const std::string& path : {folder.file("missing.lbf"), folder.path()}) {
    // A missing file and a directory cannot be read at all, so TableOpen fails with refused left
    // at 0.
    textCopy(path.c_str(), t.path);
    t.writable = 1;
    EXPECT_EQ(TableOpen(t), nullptr);
    EXPECT_EQ(t.refused, 0u);
  }
}

TEST_F(TableTest, OneWriterAtATime) {
  ASSERT_TRUE(create(userTypes(), file()));
  ASSERT_TRUE(open(t, file()));
  // While t holds the file for writing, a second writable open fails on both open paths and
  // reports lockedElsewhere, not refused.
  EXPECT_FALSE(open(other, file()));
  EXPECT_EQ(other.lockedElsewhere, 1u);
  EXPECT_EQ(other.refused, 0u);
  textCopy(file().c_str(), other.path);
  other.writable = 1;
  EXPECT_LT(TableOpenDirect(other), 0);
  EXPECT_EQ(other.lockedElsewhere, 1u);
  EXPECT_TRUE(open(other, file(), false));  // readers are not locked out
  TableClose(other);

  // A growth keeps the descriptor, and so the lock, across its remapping.
  ASSERT_EQ(TableAddRow(t), 0);
  ASSERT_EQ(TableAddRow(t), 1);
  // The second TableAddRow grows the table from 10 to 20 slots, and other still cannot open the
  // file for writing afterwards.
  EXPECT_EQ(t.rowCapacity, 20u);
  EXPECT_FALSE(open(other, file()));
  TableClose(t);
  EXPECT_TRUE(open(other, file()));
  EXPECT_EQ(other.lockedElsewhere, 0u);
}

TEST_F(TableTest, ReopeningAnOpenTableIsReadOnlyUnlessAskedAgain) {
  ASSERT_TRUE(create({12}, file()));
  ASSERT_TRUE(open(t, file()));
  ASSERT_NE(TableOpen(t), nullptr);  // closes first, which clears writable
  EXPECT_EQ(t.readWrite, 0u);
  EXPECT_EQ(TableAddRow(t), -1);
}

TEST_F(TableTest, DirectOpenReadsTheLayoutWithoutMapping) {
  ASSERT_TRUE(create(userTypes(), file()));
  ASSERT_TRUE(open(t, file()));
  ASSERT_EQ(TableAddRow(t), 0);
  TableClose(t);
  textCopy(file().c_str(), t.path);
  // usedRows is preset to show that the direct open leaves it alone.
  t.usedRows = 77;
  ASSERT_GE(TableOpenDirect(t), 0);
  // A direct open maps nothing, so cell access fails while the layout fields are filled.
  EXPECT_EQ(t.view, nullptr);
  EXPECT_EQ(t.columnCount, 60u);
  EXPECT_EQ(t.rowCapacity, 10u);
  EXPECT_EQ(t.dataOffset, 1924u);
  EXPECT_EQ(t.rowWidth, 600u);
  EXPECT_EQ(t.usedRows, 77u);  // not recounted
  EXPECT_EQ(TableGetCell(t, 0, 1), -1);  // cells need the mapping
  EXPECT_EQ(TableAddRow(t), -1);         // not writable: the open was read-only
}

// ---- Rows, growth and shrinking ---------------------------------------------------

TEST_F(TableTest, WalkingRowsInUseAndCopyingRows) {
  Layout l = layoutOf({12});
  std::vector<uint8_t> b = tableImage(l, 10, 10);
  // Rows 1, 4 and 5 are in use, row 2 is released with status 5, and row 7 has the foreign status
  // 12.
  for (uint32_t r : {1u, 4u, 5u}) setRowStatus(b, l, r, 10);
  setRowStatus(b, l, 2, 5);
  setRowStatus(b, l, 7, 12);  // occupied but not "in use"
  setText(b, l, 4, 1, "four");
  writeBytes(file(), b);
  ASSERT_TRUE(open(t, file()));
  // Only status 10 counts, so usedRows is 3 and row 7 is left out.
  EXPECT_EQ(t.usedRows, 3u);
  std::vector<int32_t> walk;
  for (int32_t r = TableFirstRow(t, 10, 0); r >= 0; r = TableNextRow(t, r)) {
    walk.push_back(r);
    // TableNextRow hands back its argument when no later row is in use, and the break stops the
    // walk there.
    if (TableNextRow(t, r) == r) break;
  }
  EXPECT_EQ(walk, (std::vector<int32_t>{1, 4, 5}));
  // TableFirstRow finds the first row with the given status from the start row: status 5 at row 2,
  // status 10 from row 2 at row 4, status 12 at row 7.
  EXPECT_EQ(TableFirstRow(t, 5, 0), 2);
  EXPECT_EQ(TableFirstRow(t, 10, 2), 4);
  EXPECT_EQ(TableFirstRow(t, 12, 0), 7);

  // The copy carries the status word, so slot 8 becomes in use and usedRows rises to 4.
  EXPECT_EQ(TableCopyRow(t, 4, 8), 1);
  EXPECT_EQ(statusAt(8), 10u);
  EXPECT_EQ(nameAt(8), "four");
  EXPECT_EQ(t.usedRows, 4u);
}

TEST_F(TableTest, GrowthAndShrinkSteps) {
  // A table of `capacity` slots whose listed rows are occupied; each row's
  // name is its original row number.
  struct Case {
    const char* what;
    uint32_t capacity;
    std::vector<uint32_t> occupied;
    uint32_t slack;          // zero rows beyond the capacity
    uint32_t newCapacity;
    int32_t taken;
    int64_t sizeChangeRows;  // of the file, in rows (after the slack)
  } cases[] = {
      {"10 slots, 1 in use: free below 10", 10, {0}, 5, 20, 1, +10},
      {"210 slots, 200 in use: step 200/16", 210, {}, 0, 222, 200, +12},
      {"100 slots, 91 in use: step 10", 100, {}, 0, 110, 91, +10},
      {"60 slots, 41 in use: shrink", 60, {}, 3, 50, 41, -13},
      {"60 slots, 42 in use: 70 percent stays", 60, {}, 0, 60, 42, 0},
      {"50 slots, 20 in use: 50 slots stay", 50, {}, 0, 50, 20, 0},
  };
  Layout l = layoutOf({12, 2});
  std::mt19937 random(7);
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.occupied.empty()) {
      // Cases without listed rows get c.taken rows at random slots, sorted, so occupied slots are
      // scattered. Here c.taken serves only as a row count; the returned row is checked below.
      uint32_t count = c.taken;
      // Spread the rows over the table, so that a shrink has to compact.
      std::vector<uint32_t> rows(c.capacity);
      for (uint32_t r = 0; r < c.capacity; r++) rows[r] = r;
      std::shuffle(rows.begin(), rows.end(), random);
      rows.resize(count);
      std::sort(rows.begin(), rows.end());
      c.occupied = rows;
    }
    // Only the occupied rows get status 10 and their own number as name. Every other slot stays 0
    // and so counts as free.
    std::vector<uint8_t> b = tableImage(l, c.capacity, c.capacity + c.slack);
    for (uint32_t r : c.occupied) {
      setRowStatus(b, l, r, 10);
      setText(b, l, r, 1, std::to_string(r));
    }
    writeBytes(file(), b);
    ASSERT_TRUE(open(t, file()));
    int32_t taken = TableAddRow(t);
    EXPECT_EQ(t.rowCapacity, c.newCapacity);
    TableClose(t);
    std::vector<uint8_t> after = readBytes(file());
    EXPECT_EQ(wordIn(after, 1360), c.newCapacity);
    // For the first case, columns {12, 2} give row width 70 and data offset 1460. Its 15 rows
    // (2510 bytes) become 25 rows (3210 bytes): capacity 20 plus the same 5 beyond it. The shrink
    // from 60 slots and 3 slack rows ends at exactly 50 rows.
    EXPECT_EQ(static_cast<int64_t>(after.size()),
              static_cast<int64_t>(b.size()) + c.sizeChangeRows * static_cast<int64_t>(l.rowWidth));
    // A smaller capacity means rows were compacted before shrinking. The old rows must then sit in
    // slots 0 onward in their original order, and the new row takes the slot after them.
    bool packed = c.newCapacity < c.capacity;
    if (packed) {
      // Compacted first: the rows in use are 0..n-1 in their old order.
      for (size_t i = 0; i < c.occupied.size(); i++) EXPECT_EQ(textIn(after, l, i, 1), std::to_string(c.occupied[i]));
      EXPECT_EQ(static_cast<int32_t>(c.occupied.size()), taken);
    } else {
      // The first never-used or free slot is taken.
      uint32_t expected = 0;
      while (std::find(c.occupied.begin(), c.occupied.end(), expected) != c.occupied.end()) expected++;
      EXPECT_EQ(taken, static_cast<int32_t>(expected));
    }
    // Whichever slot is taken is marked in use in the written file.
    EXPECT_EQ(rowStatus(after, l, taken), 10u);
  }
}

TEST_F(TableTest, NewUserDatabaseGrowsOnItsSecondRow) {
  ASSERT_TRUE(create(userTypes(), file()));
  ASSERT_TRUE(open(t, file()));
  // The first row fits without growth; the second triggers the step from 10 to 20 slots.
  EXPECT_EQ(TableAddRow(t), 0);  // an empty table never resizes
  EXPECT_EQ(t.rowCapacity, 10u);
  EXPECT_EQ(TableAddRow(t), 1);
  EXPECT_EQ(t.rowCapacity, 20u);
  for (int32_t row = 2; row < 5; row++) EXPECT_EQ(TableAddRow(t), row);
  TableClose(t);
  // 16924 = 1924 + 25 * 600, that is 20 slots plus 5 rows beyond them.
  EXPECT_EQ(readBytes(file()).size(), 16924u);
}

TEST_F(TableTest, RowStatusesAboveNineAreOccupiedButNotInUse) {
  // Statuses other than 0, 5 and 10 from a foreign file: 3 is neither free
  // for taking nor occupied; 12 is occupied but not counted as in use.
  Layout l = layoutOf({12});
  std::vector<uint8_t> b = tableImage(l, 10, 10);
  setRowStatus(b, l, 0, 3);
  setRowStatus(b, l, 1, 12);
  setRowStatus(b, l, 2, 10);
  writeBytes(file(), b);
  ASSERT_TRUE(open(t, file()));
  EXPECT_EQ(t.usedRows, 1u);
  EXPECT_EQ(TableAddRow(t), 3);  // grows first (free is 8), then skips rows 0..2
  EXPECT_EQ(t.rowCapacity, 20u);
  // The foreign status in slot 0 survives the growth.
  EXPECT_EQ(statusAt(0), 3u);
}

// ---- Compaction and sorting against the slot-by-slot algorithms -----------------

class TableOrderTest : public TableTest {
 protected:
  // A random table: statuses mostly 0, 5 and 10 with a few foreign ones,
  // names drawn from a small pool (so equal keys occur), random numbers and
  // random bytes in the notes.
  std::vector<uint8_t> randomTable(std::mt19937& random, const Layout& l, uint32_t capacity) {
    // The pool holds case pairs, an empty name, accented letters and digit strings, so the
    // collation meets mixed keys and equal keys must keep their order.
    static const char* names[] = {"Ann", "ann", "bob", "Bram", "\xC3\x89mile", "Zo\xC3\xAB", "Ned",
                                  "ned", "",    "Tobias", "rosa", "Rosa", "10", "9"};
    // Up to 3 slack rows follow the declared slots; compareRows checks them only through the file
    // size.
    std::vector<uint8_t> b = tableImage(l, capacity, capacity + random() % 4);
    // A weighted pool: 10 is drawn most often, and 3 and 12 stand for foreign statuses.
    static const uint32_t statuses[] = {0, 0, 5, 5, 10, 10, 10, 10, 10, 3, 12};
    for (uint32_t r = 0; r < capacity; r++) {
      setRowStatus(b, l, r, statuses[random() % std::size(statuses)]);
      setText(b, l, r, 1, names[random() % std::size(names)]);
      std::string notes;
      for (uint32_t i = random() % 20; i > 0; i--) notes += static_cast<char>('a' + random() % 26);
      setText(b, l, r, 2, notes);
      // One number in four lies between 0xFFFFFFF0 and 0xFFFFFFFF, which keys as a small negative
      // value (0xFFFFFFF0 as -16). The rest are 0 to 119.
      putWord(b, cellAt(l, r, 3), random() % 4 == 0 ? 0xFFFFFFF0u + random() % 16 : random() % 120);
    }
    return b;
  }

  void compareRows(const std::vector<uint8_t>& expected, const Layout& l, uint32_t capacity) {
    std::vector<uint8_t> actual = readBytes(file());
    ASSERT_EQ(actual.size(), expected.size());
    for (uint32_t r = 0; r < capacity; r++) {
      // Each declared slot is compared whole, status word included, so copies left in vacated
      // slots must match too.
      bool same = std::equal(actual.begin() + rowStart(l, r), actual.begin() + rowStart(l, r + 1),
                             expected.begin() + rowStart(l, r));
      EXPECT_TRUE(same) << "row " << r << ": status " << rowStatus(actual, l, r) << " '" << textIn(actual, l, r, 1)
                        << "', expected status " << rowStatus(expected, l, r) << " '" << textIn(expected, l, r, 1)
                        << "'";
    }
  }
};

TEST_F(TableOrderTest, CompactionEqualsMovingOneSlotAtATime) {
  Layout l = layoutOf({12, 13, 2});
  std::mt19937 random(2024);
  // 60 rounds with capacities from 1 to 70, drawn from a fixed seed so that a failing round
  // repeats.
  for (int round = 0; round < 60; round++) {
    SCOPED_TRACE(round);
    uint32_t capacity = 1 + random() % 70;
    std::vector<uint8_t> b = randomTable(random, l, capacity);
    writeBytes(file(), b);
    referenceCompact(b, l, capacity);
    ASSERT_TRUE(open(t, file()));
    bool inUse = t.usedRows > 0;
    // TableCompact returns 1 only when some row was in use, the same case in which the reference
    // does not return early.
    EXPECT_EQ(TableCompact(t), inUse ? 1 : 0);
    TableClose(t);
    compareRows(b, l, capacity);
  }
}

TEST_F(TableOrderTest, SortEqualsTheAdjacentSwapSort) {
  Layout l = layoutOf({12, 13, 2});
  std::mt19937 random(77);
  for (int round = 0; round < 60; round++) {
    SCOPED_TRACE(round);
    uint32_t capacity = 1 + random() % 70;
    uint32_t column = round % 3 == 2 ? 3 : 1;  // a numeric column sorts by its decimal text
    std::vector<uint8_t> b = randomTable(random, l, capacity);
    writeBytes(file(), b);
    referenceSort(b, l, capacity, column);
    ASSERT_TRUE(open(t, file()));
    // The engine sorts only with a row in use and more than two slots, matching referenceSort's
    // early return.
    bool sorts = t.usedRows > 0 && capacity > 2;
    EXPECT_EQ(TableSort(t, column), sorts ? 1 : 0);
    TableClose(t);
    compareRows(b, l, capacity);
  }
}

TEST_F(TableTest, SortAfterReleasingARowLeavesACopyInTheVacatedSlot) {
  ASSERT_TRUE(create(userTypes(), file()));
  ASSERT_TRUE(open(t, file()));
  for (const char* name : {"Eve", "Dan", "Cat", "Bob", "Al"}) {
    int32_t row = TableAddRow(t);
    textCopy(name, t.cellText);
    TablePutCell(t, row, 1);
  }
  // Releasing Cat in slot 2 leaves Eve, Dan, Bob and Al in slots 0, 1, 3 and 4. Sorting compacts
  // first: Bob moves to slot 2 and Al to slot 3, and slot 4 keeps Al's bytes under status 5. The
  // four rows in use are then sorted.
  ASSERT_EQ(TableSetRowStatus(t, 2, 5), 1);
  EXPECT_EQ(t.usedRows, 4u);
  ASSERT_EQ(TableSort(t, 1), 1);
  EXPECT_EQ(nameAt(0), "Al");
  EXPECT_EQ(nameAt(1), "Bob");
  EXPECT_EQ(nameAt(2), "Dan");
  EXPECT_EQ(nameAt(3), "Eve");
  for (uint32_t r = 0; r < 4; r++) EXPECT_EQ(statusAt(r), 10u);
  EXPECT_EQ(statusAt(4), 5u);
  EXPECT_EQ(nameAt(4), "Al");  // the row that moved out of slot 4
  EXPECT_EQ(t.usedRows, 4u);
}

TEST_F(TableTest, SortFollowsTheLocaleNotTheBytes) {
  struct Case {
    uint32_t column;
    std::vector<std::string> values;
    std::vector<std::string> sorted;
  } cases[] = {
      {1, {"bob", "Bram", "Ann"}, {"Ann", "bob", "Bram"}},
      {1, {"Zoe", "\xC3\x89mile", "eve"}, {"\xC3\x89mile", "eve", "Zoe"}},
      {2, {"9", "100", "10"}, {"10", "100", "9"}},  // numbers sort as text
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(create({12, 2}, file()));
    ASSERT_TRUE(open(t, file()));
    for (const std::string& v : c.values) {
      int32_t row = TableAddRow(t);
      textCopy(v.c_str(), t.cellText);
      // Both buffers are filled, so the same loop serves the text column 1 and the numeric column
      // 2.
      t.cellValue = textToInt(v.c_str());
      TablePutCell(t, row, c.column);
    }
    // Byte order would give "Ann", "Bram", "bob" and put "Zoe" before "Émile". The expected orders
    // ignore case and place É beside e. Numbers compare as decimal text, so 10 and 100 precede 9.
    ASSERT_EQ(TableSort(t, c.column), 1);
    for (uint32_t r = 0; r < c.sorted.size(); r++) {
      TableGetCell(t, r, c.column);
      std::string got = c.column == 1 ? std::string(t.cellText) : std::to_string(t.cellValue);
      EXPECT_EQ(got, c.sorted[r]);
    }
    TableClose(t);
  }
}

TEST_F(TableTest, SortNeedsMoreThanTwoSlots) {
  Layout l = layoutOf({12});
  // Two slots, both in use and out of order. With capacity 2, TableSort returns 0 and row 0 keeps
  // "b".
  std::vector<uint8_t> b = tableImage(l, 2, 2);
  setRowStatus(b, l, 0, 10);
  setRowStatus(b, l, 1, 10);
  setText(b, l, 0, 1, "b");
  setText(b, l, 1, 1, "a");
  writeBytes(file(), b);
  ASSERT_TRUE(open(t, file()));
  EXPECT_EQ(TableSort(t, 1), 0);
  EXPECT_EQ(nameAt(0), "b");
}

// ---- Searching ----------------------------------------------------------------------

TEST_F(TableTest, TextMatchRule) {
  // The matcher does not back up. In "planned" the first n matches, the second n fails against e,
  // and the scan resumes after that n, leaving only "ed". "aab" fails for "ab" the same way. [ and
  // { differ by 32 like a letter pair but do not fold.
  struct Case {
    const char* key;
    const char* text;
    bool found;
  } cases[] = {
      {"ned", "Ned", true},
      {"ned", "Nedra", true},
      {"ned", "Mr NED", true},
      {"ned", "planned", false},  // the second n fails and the scan goes on behind it
      {"ab", "aab", false},
      {"ab", "xaby", true},
      {"NED", "ned", true},       // the text's letters fold, which serves both directions
      {"", "anything", true},
      {"", "", true},
      {"x", "", false},
      {"[", "{", false},          // only letters fold
      {"\xC3\xA9", "Jos\xC3\xA9", true},
      {"\xC3\x89", "\xC3\xA9", false},  // bytes of 123 and above must be equal
      {"ed", "\xC3\xA9""ed", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " in " + c.text);
    // Each case builds a fresh one-row file, so only this text is searched.
    ASSERT_TRUE(create({12}, file()));
    ASSERT_TRUE(open(t, file()));
    ASSERT_EQ(TableAddRow(t), 0);
    textCopy(c.text, t.cellText);
    TablePutCell(t, 0, 1);
    textCopy(c.key, t.searchKey);
    // TableFindText returns the row of the match, here 0, or -1.
    EXPECT_EQ(TableFindText(t, 0), c.found ? 0 : -1);
    TableClose(t);
  }
}

TEST_F(TableTest, FindTextScansRowsInUseFromTheStartRow) {
  Layout l = layoutOf({12, 13, 2});
  std::vector<uint8_t> b = tableImage(l, 10, 10);
  struct Row {
    uint32_t status;
    const char* name;
    const char* notes;
    uint32_t number;
  } rows[] = {
      {10, "Ned", "", 0},          {10, "Nina", "likes Ned", 7}, {5, "Ned", "", 0},
      {10, "Rosa", "", 42},        {10, "Bram", "", 0},
  };
  // Row 2 is released and must be skipped. The numbers in column 3 are 0, 7, 0, 42 and 0.
  for (uint32_t r = 0; r < std::size(rows); r++) {
    setRowStatus(b, l, r, rows[r].status);
    setText(b, l, r, 1, rows[r].name);
    setText(b, l, r, 2, rows[r].notes);
    putWord(b, cellAt(l, r, 3), rows[r].number);
  }
  writeBytes(file(), b);
  ASSERT_TRUE(open(t, file()));
  // "7" from start row 2 misses row 1 because the scan begins at the start row. The key "42"
  // reaches row 3 only through its numeric cell.
  struct Case {
    const char* key;
    uint32_t start;
    int32_t row;
  } cases[] = {
      {"ned", 0, 0},   // row 0 itself is examined
      {"ned", 1, 1},   // found in the notes
      {"ned", 2, -1},  // row 2 is free
      {"42", 0, 3},    // a key with a number matches numeric cells
      {"7", 2, -1},
      {"0", 0, -1},    // 0 means "no number", though every row has zeros
      {"bram", 0, 4},
  };
  for (const Case& c : cases) {
    textCopy(c.key, t.searchKey);
    EXPECT_EQ(TableFindText(t, c.start), c.row) << c.key << " from " << c.start;
  }
}
