// SPDX-License-Identifier: GPL-3.0-or-later
// The table file engine: creating, opening, reading, writing, compacting,
// sorting, searching and resizing files of the table format (table.h).
//
// What this module owns and keeps true:
//   - An open table is either mapped (view != nullptr: the whole file is one
//     MAP_SHARED view of mappedBytes bytes) or in direct access (view ==
//     nullptr, directAccess == 1: plain pread/pwrite on fileHandle, used while
//     a file is created and by TableOpenDirect). Cell, row and search
//     operations need the mapping; in direct access they fail like on a
//     closed table.
//   - Every layout number of an open table was checked against the file size
//     when it was opened (checkHeader, checkDescriptors): columnCount >= 1,
//     rowCapacity >= 1, the descriptors lie inside the file, dataOffset +
//     rowCapacity * rowWidth <= mappedBytes, and every cell lies inside its
//     row behind the status word. So a row below rowCapacity and a column in
//     1..columnCount address bytes inside the mapping, and nothing else is
//     ever addressed. All offset arithmetic is done in 64 bits.
//   - No address into the view survives a call: TableAddRow may remap, and
//     TableCompact and TableSort replace the file (and its descriptor, with
//     the lock taken on the new file before it takes the name).
//   - A table opened for writing holds flock(LOCK_EX) on its descriptor. A
//     resize keeps the descriptor (and so the lock): it unmaps, writes or
//     cuts through the descriptor, and maps the file again.
//   - Writes go only through a read-write descriptor and mapping; on a table
//     opened read-only every writing operation returns its failure value.
//
// Cost: a cell access is one address computation and one copy. Row scans
// are linear. TableCompact is O(rows) and TableSort O(n log n) comparisons
// plus O(rows) row moves, and each that moves a row writes and flushes a
// copy of the whole file (sorts follow the User Details dialog and
// deletions only, so this is rare); both leave exactly the rows, order and statuses
// that the slot-by-slot compaction (each move shifts one row in use one slot
// toward the front, restarting from row 0) and the adjacent-swap bubble sort
// would leave, including the copies left behind in vacated slots.
#include "format/table.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <numeric>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "format/text.h"

static_assert(sizeof(TableState::cellText) == 1024);

// Header offsets (all words 32-bit little-endian).
constexpr uint32_t offsetColumnCount = 1356;
constexpr uint32_t offsetRowCapacity = 1360;
constexpr uint32_t descriptorSize = 8;
constexpr uint32_t newFileZeroBytes = 5000;  // zero block written after the header
constexpr uint32_t newFileRows = 15;         // empty rows written by TableFinishColumns
constexpr uint32_t newFileCapacity = 10;     // row slots a new file declares
constexpr uint32_t resizeStep = 10;
constexpr uint32_t textLimit = sizeof(TableState::cellText) - 1;  // longest text the buffers carry
// Largest column count whose descriptor table still ends below 2^32.
constexpr uint32_t maxColumnCount = (UINT32_MAX - tableHeaderSize) / descriptorSize;

static uint32_t load32(const unsigned char* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

static void store32(unsigned char* p, uint32_t v) { std::memcpy(p, &v, 4); }

// Cell width of a column type. Types 0..9 are numeric, 10 and above text;
// types the format does not list are 64 bytes wide.
static uint32_t columnWidth(uint32_t type) {
  static const uint32_t widths[16] = {1, 2, 4, 8, 16, 64, 64, 64, 64, 64, 4, 16, 64, 300, 1000, 5000};
  return type < 16 ? widths[type] : 64;
}

static bool isTextType(uint32_t type) { return type >= 10; }

// A column type as the result of a cell operation (types beyond INT32_MAX
// would read as failures; no real file has them).
static int32_t typeResult(uint32_t type) { return type > INT32_MAX ? INT32_MAX : static_cast<int32_t>(type); }

bool tableIsOpen(const TableState& t) { return t.fileHandle >= 0; }

static bool isMapped(const TableState& t) { return t.view != nullptr; }

static bool isMappedWritable(const TableState& t) { return t.view != nullptr && t.readWrite != 0; }

// ---- Layout checks --------------------------------------------------------

struct Layout {
  uint32_t columnCount;
  uint32_t rowCapacity;
  uint32_t dataOffset;
  uint32_t rowWidth;
};

// Checks the 1444-byte header of a file of fileSize bytes: magic, version,
// a column count and capacity of at least 1, and a descriptor table that
// ends inside the file.
static bool checkHeader(const unsigned char* header, uint64_t fileSize, Layout& l) {
  if (fileSize < tableHeaderSize) return false;
  if (std::memcmp(header, "DATA", 4) != 0 || std::memcmp(header + 4, "1000", 4) != 0) return false;
  l.columnCount = load32(header + offsetColumnCount);
  l.rowCapacity = load32(header + offsetRowCapacity);
  if (l.columnCount == 0 || l.rowCapacity == 0 || l.columnCount > maxColumnCount) return false;
  uint64_t dataOffset = tableHeaderSize + uint64_t{descriptorSize} * l.columnCount;
  if (dataOffset > fileSize) return false;
  l.dataOffset = static_cast<uint32_t>(dataOffset);
  return true;
}

// Checks the descriptor table (columnCount entries): the row width fits in
// 32 bits, the declared rows fit in the file, and every cell lies inside its
// row behind the status word.
static bool checkDescriptors(const unsigned char* descriptors, uint64_t fileSize, Layout& l) {
  uint64_t rowWidth = 4;
  for (uint32_t n = 0; n < l.columnCount; n++) rowWidth += columnWidth(load32(descriptors + 8ull * n));
  uint64_t room = fileSize - l.dataOffset;
  if (rowWidth > room || l.dataOffset + rowWidth > UINT32_MAX) return false;
  if (l.rowCapacity > room / rowWidth) return false;
  l.rowWidth = static_cast<uint32_t>(rowWidth);
  uint64_t rowEnd = uint64_t{l.dataOffset} + rowWidth;
  for (uint32_t n = 0; n < l.columnCount; n++) {
    uint64_t cell = load32(descriptors + 8ull * n + 4);
    uint64_t width = columnWidth(load32(descriptors + 8ull * n));
    if (cell < uint64_t{l.dataOffset} + 4 || cell + width > rowEnd) return false;
  }
  return true;
}

static void adoptLayout(TableState& t, const Layout& l) {
  t.columnCount = l.columnCount;
  t.rowCapacity = l.rowCapacity;
  t.descriptorOffset = tableHeaderSize;
  t.dataOffset = l.dataOffset;
  t.rowWidth = l.rowWidth;
}

// ---- Addresses inside the mapping -----------------------------------------

static unsigned char* rowAt(const TableState& t, uint32_t row) {
  return t.view + t.dataOffset + uint64_t{row} * t.rowWidth;
}

static uint32_t statusOf(const TableState& t, uint32_t row) { return load32(rowAt(t, row)); }

static void setStatus(TableState& t, uint32_t row, uint32_t status) { store32(rowAt(t, row), status); }

struct Cell {
  unsigned char* at;
  uint32_t type;
  uint32_t width;
};

// Finds the cell (row, column) of a mapped table. False for a row or column
// outside the table, or a descriptor that no longer keeps its cell inside
// the row (only possible when another process rewrote the header).
static bool locateCell(const TableState& t, uint32_t row, uint32_t column, Cell& c) {
  if (!isMapped(t) || row >= t.rowCapacity || column == 0 || column > t.columnCount) return false;
  const unsigned char* d = t.view + tableHeaderSize + uint64_t{descriptorSize} * (column - 1);
  c.type = load32(d);
  c.width = columnWidth(c.type);
  uint64_t offset = load32(d + 4);
  if (offset < uint64_t{t.dataOffset} + 4 || offset + c.width > uint64_t{t.dataOffset} + t.rowWidth) return false;
  c.at = t.view + offset + uint64_t{row} * t.rowWidth;
  return true;
}

// Reads a cell into cellValue or cellText. A text cell gives its first
// width - 1 bytes (at most the 1023 the buffer holds), then a zero.
static void readCell(TableState& t, const Cell& c) {
  if (!isTextType(c.type)) {
    if (c.width == 1)
      t.cellValue = c.at[0];
    else if (c.width == 2)
      t.cellValue = static_cast<uint32_t>(c.at[0]) | static_cast<uint32_t>(c.at[1]) << 8;
    else
      t.cellValue = load32(c.at);
    return;
  }
  uint32_t n = std::min(c.width - 1, textLimit);
  std::memcpy(t.cellText, c.at, n);
  t.cellText[n] = 0;
}

// Writes cellValue or cellText into a cell. A text write copies the first
// width - 1 bytes of cellText (at most 1023); when the text is longer than
// that, it is cut before the character the cut would split. The cell's last
// byte is always 0 and cellText is left empty.
static void writeCell(TableState& t, const Cell& c) {
  if (!isTextType(c.type)) {
    if (c.width == 1) {
      c.at[0] = static_cast<unsigned char>(t.cellValue);
    } else if (c.width == 2) {
      c.at[0] = static_cast<unsigned char>(t.cellValue);
      c.at[1] = static_cast<unsigned char>(t.cellValue >> 8);
    } else {
      store32(c.at, t.cellValue);
    }
    return;
  }
  uint32_t n = std::min(c.width - 1, textLimit);
  std::memcpy(c.at, t.cellText, n);
  if (std::memchr(t.cellText, 0, n) == nullptr) {
    // The text fills the whole cell (or more): terminate it, stepping back
    // over continuation bytes (10xxxxxx) when the text goes on past the cut.
    uint32_t cut = n;
    if (t.cellText[n] != 0)
      while (cut > 0 && (static_cast<unsigned char>(t.cellText[cut]) & 0xC0) == 0x80) cut--;
    c.at[cut] = 0;
  }
  c.at[c.width - 1] = 0;
  t.cellText[0] = 0;
}

// ---- Opening and closing --------------------------------------------------

// Opens the file at path for reading, or for reading and writing under an
// exclusive lock. -1 on failure; lockedElsewhere tells a lock conflict.
static int openLocked(TableState& t, bool readWrite, int extraMode) {
  int fd = platformOpenFile(t.path, (readWrite ? fileWrite : fileRead) | extraMode);
  if (fd < 0) return -1;
  if (readWrite && !platformLockFile(fd)) {
    platformCloseFile(fd);
    t.lockedElsewhere = 1;
    return -1;
  }
  return fd;
}

// Maps the whole file behind t.fileHandle and checks its layout. On success
// the table is mapped with the file's layout and a fresh usedRows; on
// failure the mapping is released (the descriptor stays with the caller),
// and `refused` tells whether the contents were at fault.
static bool mapAndCheck(TableState& t, bool readWrite) {
  int64_t size = platformFileSize(t.fileHandle);
  if (size < 0) return false;
  if (size < static_cast<int64_t>(tableHeaderSize)) {
    t.refused = 1;
    return false;
  }
  uint64_t bytes = static_cast<uint64_t>(size);
  void* base = platformMapFile(t.fileHandle, static_cast<size_t>(bytes), readWrite);
  if (base == nullptr) return false;
  unsigned char* image = static_cast<unsigned char*>(base);
  Layout l{};
  if (!checkHeader(image, bytes, l) || !checkDescriptors(image + tableHeaderSize, bytes, l)) {
    platformUnmapFile(base, static_cast<size_t>(bytes));
    t.refused = 1;
    return false;
  }
  adoptLayout(t, l);
  t.view = image;
  t.mappedBytes = bytes;
  t.readWrite = readWrite ? 1 : 0;
  t.directAccess = 0;
  TableCountRows(t);
  return true;
}

// The start of every open and create: an open table is closed first (which
// clears writable, so a reopen is read-only unless the caller sets it
// again), and the failure reasons of the last attempt are forgotten.
static void beginOpen(TableState& t) {
  if (tableIsOpen(t)) TableClose(t);
  t.lockedElsewhere = 0;
  t.refused = 0;
}

// Takes fd as the table's descriptor in direct access (no mapping).
static void adoptDirect(TableState& t, int fd, bool readWrite) {
  t.fileHandle = fd;
  t.view = nullptr;
  t.mappedBytes = 0;
  t.directAccess = 1;
  t.readWrite = readWrite ? 1 : 0;
}

unsigned char* TableOpen(TableState& t) {
  beginOpen(t);
  bool readWrite = t.writable != 0;
  int fd = openLocked(t, readWrite, 0);
  if (fd < 0) return nullptr;
  t.fileHandle = fd;
  if (!mapAndCheck(t, readWrite)) {
    platformCloseFile(fd);
    t.fileHandle = -1;
    return nullptr;
  }
  return t.view;
}

// Reads and checks the layout through the descriptor: 1 accepted, 0 the
// contents refused, -1 the file could not be read.
static int readLayout(int fd, Layout& l) {
  int64_t size = platformFileSize(fd);
  if (size < 0) return -1;
  uint64_t bytes = static_cast<uint64_t>(size);
  if (bytes < tableHeaderSize) return 0;
  unsigned char header[tableHeaderSize];
  if (!platformReadAt(fd, 0, header, sizeof header)) return -1;
  if (!checkHeader(header, bytes, l)) return 0;
  std::vector<unsigned char> descriptors(uint64_t{descriptorSize} * l.columnCount);
  if (!platformReadAt(fd, tableHeaderSize, descriptors.data(), descriptors.size())) return -1;
  return checkDescriptors(descriptors.data(), bytes, l) ? 1 : 0;
}

int TableOpenDirect(TableState& t) {
  beginOpen(t);
  bool readWrite = t.writable != 0;
  int fd = openLocked(t, readWrite, 0);
  if (fd < 0) return -1;
  Layout l{};
  int verdict = readLayout(fd, l);
  if (verdict != 1) {
    if (verdict == 0) t.refused = 1;
    platformCloseFile(fd);
    return -1;
  }
  adoptLayout(t, l);
  adoptDirect(t, fd, readWrite);
  return fd;  // usedRows is not recounted in direct access
}

int TableClose(TableState& t) {
  if (t.view != nullptr) {
    // The mapping is flushed to disk before it goes, so a closed table is on
    // disk and not only in the page cache.
    if (t.readWrite) platformFlushMapping(t.view, static_cast<size_t>(t.mappedBytes));
    platformUnmapFile(t.view, static_cast<size_t>(t.mappedBytes));
  }
  if (t.fileHandle >= 0) platformCloseFile(t.fileHandle);
  t.view = nullptr;
  t.fileHandle = -1;
  t.mappedBytes = 0;
  t.directAccess = 0;
  t.readWrite = 0;
  t.writable = 0;
  return 0;
}

// ---- Creating a file ------------------------------------------------------

int TableCreate(TableState& t) {
  beginOpen(t);
  if (t.columnCount == 0 || t.columnCount > maxColumnCount) return -1;
  // Opened without truncation so that a file another process holds locked is
  // left alone; it is emptied only once the lock is ours.
  int fd = openLocked(t, true, fileCreate);
  if (fd < 0) return -1;

  // Header, 1444 bytes (32-bit little-endian words):
  //      0  "DATA1000"            magic and version
  //      8  600 zero bytes        title (300) and reserved (300)
  //    608  1                     format word
  //    612  64 zero bytes, 676: 0, 680: 64 zero bytes, 744: 0, 748: 0
  //    752  600 zero bytes
  //   1352  2                     format word
  //   1356  columnCount
  //   1360  10                    row capacity
  //   1364  2                     format word
  //   1368  64 zero bytes, 1432: 0, 1436: 0, 1440: 0
  // followed by 5000 zero bytes (offsets 1444 to 6443).
  std::vector<unsigned char> image(tableHeaderSize + newFileZeroBytes, 0);
  std::memcpy(image.data(), "DATA1000", 8);
  store32(&image[608], 1);
  store32(&image[1352], 2);
  store32(&image[offsetColumnCount], t.columnCount);
  store32(&image[offsetRowCapacity], newFileCapacity);
  store32(&image[1364], 2);
  if (!platformTruncate(fd, 0) || !platformWriteAt(fd, 0, image.data(), image.size())) {
    platformCloseFile(fd);
    return -1;
  }
  adoptDirect(t, fd, true);
  t.writable = 1;
  t.rowCapacity = newFileCapacity;
  t.usedRows = 0;
  t.descriptorOffset = tableHeaderSize;
  t.dataOffset = tableHeaderSize + descriptorSize * t.columnCount;
  t.rowWidth = 0;
  return fd;
}

static bool isCreating(const TableState& t) { return tableIsOpen(t) && t.directAccess && t.readWrite; }

int TableSetColumnType(TableState& t, uint32_t column, uint32_t type) {
  if (!isCreating(t) || column == 0 || column > t.columnCount) return 0;
  unsigned char entry[descriptorSize];
  store32(entry, type);
  store32(entry + 4, 0);  // the cell offset is filled in by TableFinishColumns
  platformWriteAt(t.fileHandle, tableHeaderSize + uint64_t{descriptorSize} * (column - 1), entry, sizeof entry);
  return 1;
}

int TableFinishColumns(TableState& t) {
  if (!isCreating(t)) return 0;
  // Descriptors that were never typed and lie past the end of the file read
  // as type 0.
  std::vector<unsigned char> descriptors(uint64_t{descriptorSize} * t.columnCount, 0);
  int64_t size = platformFileSize(t.fileHandle);
  uint64_t present = size > static_cast<int64_t>(tableHeaderSize) ? static_cast<uint64_t>(size) - tableHeaderSize : 0;
  platformReadAt(t.fileHandle, tableHeaderSize, descriptors.data(), std::min<uint64_t>(present, descriptors.size()));
  uint64_t rowWidth = 4;
  uint64_t offset = uint64_t{t.dataOffset} + 4;
  for (uint32_t n = 0; n < t.columnCount; n++) {
    uint32_t width = columnWidth(load32(&descriptors[8ull * n]));
    if (offset > UINT32_MAX) return 0;
    store32(&descriptors[8ull * n + 4], static_cast<uint32_t>(offset));
    rowWidth += width;
    offset += width;
  }
  if (uint64_t{t.dataOffset} + rowWidth > UINT32_MAX) return 0;
  t.rowWidth = static_cast<uint32_t>(rowWidth);
  platformWriteAt(t.fileHandle, tableHeaderSize, descriptors.data(), descriptors.size());
  platformWriteZeros(t.fileHandle, t.dataOffset, uint64_t{newFileRows} * t.rowWidth);
  return 1;
}

// ---- Cells and rows -------------------------------------------------------

int32_t TableGetCell(TableState& t, uint32_t row, uint32_t column) {
  Cell c;
  if (t.usedRows == 0 || !locateCell(t, row, column, c)) return -1;
  readCell(t, c);
  return typeResult(c.type);
}

int32_t TablePutCell(TableState& t, uint32_t row, uint32_t column) {
  Cell c;
  if (t.usedRows == 0 || !t.readWrite || !locateCell(t, row, column, c)) return -1;
  writeCell(t, c);
  return typeResult(c.type);
}

uint32_t TableCountRows(TableState& t) {
  if (!tableIsOpen(t)) return 0;
  if (!isMapped(t)) return t.usedRows;
  uint32_t used = 0;
  for (uint32_t r = 0; r < t.rowCapacity; r++)
    if (statusOf(t, r) == tableStatusInUse) used++;
  t.usedRows = used;
  return used;
}

int TableSetRowStatus(TableState& t, uint32_t row, uint32_t status) {
  if (!isMappedWritable(t) || row >= t.rowCapacity) return 0;
  if (status != tableStatusNeverUsed && status != tableStatusFree && status != tableStatusInUse) return 0;
  setStatus(t, row, status);
  if (!t.bulk) TableCountRows(t);
  return 1;
}

int TableCopyRow(TableState& t, uint32_t fromRow, uint32_t toRow) {
  if (!isMappedWritable(t) || fromRow >= t.rowCapacity || toRow >= t.rowCapacity) return 0;
  if (fromRow != toRow) std::memcpy(rowAt(t, toRow), rowAt(t, fromRow), t.rowWidth);
  if (!t.bulk) TableCountRows(t);
  return 1;
}

int32_t TableFirstRow(TableState& t, uint32_t status, uint32_t startRow) {
  if (!isMapped(t) || t.usedRows == 0) return -1;
  for (uint32_t r = startRow; r < t.rowCapacity; r++)
    if (statusOf(t, r) == status) return static_cast<int32_t>(r);
  return -1;
}

int32_t TableNextRow(TableState& t, int32_t row) {
  if (!isMapped(t) || t.usedRows == 0 || row < 0) return row;
  for (uint32_t r = static_cast<uint32_t>(row) + 1; r < t.rowCapacity; r++)
    if (statusOf(t, r) == tableStatusInUse) return static_cast<int32_t>(r);
  return row;
}

// ---- Taking rows and resizing ---------------------------------------------

static uint32_t countOccupied(const TableState& t) {
  uint32_t occupied = 0;
  for (uint32_t r = 0; r < t.rowCapacity; r++)
    if (statusOf(t, r) > 9) occupied++;
  return occupied;
}

// A resize drops the mapping, changes the file through the descriptor (which
// keeps the lock), then maps it again; when that fails the table ends closed.
static void dropMapping(TableState& t) {
  platformUnmapFile(t.view, static_cast<size_t>(t.mappedBytes));
  t.view = nullptr;
  t.mappedBytes = 0;
}

static void mapAgain(TableState& t) {
  if (!mapAndCheck(t, true)) TableClose(t);
}

// Appends step zero rows at the physical end of the file, then raises the
// capacity word. A failed append is cut back, leaving the file as it was.
static void growTable(TableState& t, uint32_t occupied) {
  uint32_t step = occupied / 16 > resizeStep ? occupied / 16 : resizeStep;
  int64_t size = platformFileSize(t.fileHandle);
  if (size < 0 || t.rowCapacity > UINT32_MAX - step) return;
  uint64_t end = static_cast<uint64_t>(size);
  if (!platformWriteZeros(t.fileHandle, end, uint64_t{step} * t.rowWidth)) {
    platformTruncate(t.fileHandle, end);
    return;
  }
  unsigned char word[4];
  store32(word, t.rowCapacity + step);
  platformWriteAt(t.fileHandle, offsetRowCapacity, word, 4);
  dropMapping(t);
  mapAgain(t);
}

// Compacts, lowers the capacity word by 10, then cuts the file behind the
// last declared row (slack rows go too). The word is written first, so a
// failed cut leaves only slack rows behind.
static void shrinkTable(TableState& t) {
  if (!TableCompact(t)) return;  // rows not packed: a cut could drop one
  uint32_t capacity = t.rowCapacity - resizeStep;
  unsigned char word[4];
  store32(word, capacity);
  if (!platformWriteAt(t.fileHandle, offsetRowCapacity, word, 4)) return;
  dropMapping(t);
  platformTruncate(t.fileHandle, t.dataOffset + uint64_t{capacity} * t.rowWidth);
  mapAgain(t);
}

int TableResize(TableState& t) {
  if (!tableIsOpen(t) || t.usedRows == 0) return 0;
  if (!isMappedWritable(t)) return 1;  // only a mapped, writable table changes size
  uint32_t occupied = countOccupied(t);
  uint32_t free = t.rowCapacity - occupied;
  uint32_t percent = static_cast<uint32_t>(uint64_t{occupied} * 100 / t.rowCapacity);
  if (percent > 90 || free < 10)
    growTable(t, occupied);
  else if (percent < 70 && t.rowCapacity > 50)
    shrinkTable(t);
  return tableIsOpen(t) ? 1 : 0;
}

int32_t TableAddRow(TableState& t) {
  if (!tableIsOpen(t) || t.writable == 0) return -1;
  TableResize(t);  // the fill ratio is taken before the row
  if (!isMappedWritable(t)) return -1;
  int32_t taken = -1;
  for (uint32_t r = 0; r < t.rowCapacity; r++) {
    uint32_t status = statusOf(t, r);
    if (status == tableStatusNeverUsed || status == tableStatusFree) {
      setStatus(t, r, tableStatusInUse);  // the row's cells are left as they were
      taken = static_cast<int32_t>(r);
      break;
    }
  }
  if (!t.bulk) TableCountRows(t);
  return taken;
}

// ---- Compaction and sorting -----------------------------------------------
//
// Rows are never moved inside the open file: a kill halfway through a move
// would leave one record twice and another lost. The rows are rearranged in
// a copy of the file, which is written beside it, flushed, locked and
// renamed over it; a kill at any instant leaves the old file or the new one
// whole (an interrupted temporary file is removed by the next start).

// Packs the rows whose status is above 9 at the front of the image t.view
// points at, in their order. The result equals that of moving one row at a
// time one slot forward: every slot from the new end up to the last row's
// old place was vacated at last by that last row, so it holds a copy of the
// last row under status 5; slots behind it are untouched. tracked follows
// its record (-1 when that row is not occupied).
static void compactRows(TableState& t, int64_t& tracked) {
  uint32_t next = 0;
  int64_t last = -1, moved = -1;
  for (uint32_t r = 0; r < t.rowCapacity; r++) {
    if (statusOf(t, r) <= 9) continue;
    if (r != next) std::memcpy(rowAt(t, next), rowAt(t, r), t.rowWidth);
    if (tracked == r) moved = next;
    last = r;
    next++;
  }
  for (int64_t s = next; s <= last; s++) {
    uint32_t slot = static_cast<uint32_t>(s);
    std::memcpy(rowAt(t, slot), rowAt(t, next - 1), t.rowWidth);
    setStatus(t, slot, tableStatusFree);
  }
  tracked = moved;
}

// Compacts, then sorts the occupied rows by one column (see TableSort) in
// the image t.view points at. False when no scratch memory was to be had.
static bool sortRows(TableState& t, uint32_t column, int64_t& tracked) {
  compactRows(t, tracked);
  std::unique_ptr<unsigned char[]> scratch(new (std::nothrow) unsigned char[t.rowWidth]());
  if (!scratch) return false;
  uint32_t count = 0;  // after compaction the occupied rows are 0..count-1
  while (count < t.rowCapacity && statusOf(t, count) > 9) count++;
  std::vector<std::string> keys(count);
  for (uint32_t r = 0; r < count; r++) {
    Cell c;
    if (!locateCell(t, r, column, c)) break;
    readCell(t, c);
    if (isTextType(c.type)) {
      keys[r] = t.cellText;
    } else {
      char number[16];
      intToText(static_cast<int32_t>(t.cellValue), number);
      keys[r] = number;
    }
  }
  std::vector<uint32_t> order(count);
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return platformCollate(keys[a].c_str(), keys[b].c_str()) < 0; });
  for (uint32_t i = 0; i < count; i++)
    if (tracked >= 0 && order[i] == tracked) {
      tracked = i;
      break;
    }

  // Row i takes old row order[i]: walk each cycle of the permutation once,
  // parking its first row in the scratch row.
  std::vector<bool> placed(count, false);
  for (uint32_t start = 0; start < count; start++) {
    if (placed[start] || order[start] == start) continue;
    std::memcpy(scratch.get(), rowAt(t, start), t.rowWidth);
    uint32_t slot = start;
    for (;;) {
      placed[slot] = true;
      uint32_t from = order[slot];
      if (from == start) {
        std::memcpy(rowAt(t, slot), scratch.get(), t.rowWidth);
        break;
      }
      std::memcpy(rowAt(t, slot), rowAt(t, from), t.rowWidth);
      slot = from;
    }
  }
  return true;
}

// Puts `image` (the whole file, rearranged) in place of the open file: a
// temporary file beside it, flushed and locked, renamed over it; then the
// table maps the new file. False, with the open file untouched and still
// mapped, when any step fails (a full disk, say). If the new file cannot be
// mapped the table ends closed, as after a failed resize.
static bool replaceFile(TableState& t, const std::vector<unsigned char>& image) {
  char temporary[temporaryCapacity];
  int fd = platformCreateTemporary(t.path, image.data(), image.size(), temporary);
  if (fd < 0) return false;
  if (!platformLockFile(fd) || !platformRenameFile(temporary, t.path)) {
    platformCloseFile(fd);
    platformRemoveFile(temporary);
    return false;
  }
  platformSyncFolderOf(t.path);
  dropMapping(t);
  platformCloseFile(t.fileHandle);
  t.fileHandle = fd;
  mapAgain(t);
  return tableIsOpen(t);
}

enum class Rearrangement { compact, sort };

// Runs a compaction or a sort on a copy of the file and replaces the file
// with it; when no row moved, nothing is written. trackedRow follows its
// record once the new file is in place.
static bool rearrange(TableState& t, Rearrangement what, uint32_t column) {
  std::vector<unsigned char> image(t.view, t.view + t.mappedBytes);
  unsigned char* mapped = t.view;
  int64_t tracked = t.trackedRow;
  t.view = image.data();  // the row procedures work on the copy
  bool ok = true;
  if (what == Rearrangement::compact)
    compactRows(t, tracked);
  else
    ok = sortRows(t, column, tracked);
  t.view = mapped;
  if (!ok) return false;
  if (std::memcmp(image.data(), mapped, image.size()) != 0 && !replaceFile(t, image)) return false;
  t.trackedRow = static_cast<int32_t>(tracked);
  return true;
}

int TableCompact(TableState& t) {
  if (!isMappedWritable(t) || t.usedRows == 0) return 0;
  if (!rearrange(t, Rearrangement::compact, 0)) return 0;
  TableCountRows(t);
  return 1;
}

// Sorts the rows in use by one column, ascending under the user's collation,
// equal keys keeping their order. A numeric column sorts by the decimal text
// of its signed value (so 10 comes before 9). cellText or cellValue holds the
// key of the last row read.
int TableSort(TableState& t, uint32_t column) {
  if (!isMappedWritable(t) || t.rowCapacity <= 2 || column == 0 || column > t.columnCount || t.usedRows == 0)
    return 0;
  if (!rearrange(t, Rearrangement::sort, column)) return 0;
  return tableIsOpen(t) ? 1 : 0;
}

int TableSyncCell(TableState& t, uint32_t row, uint32_t column) {
  Cell c;
  if (!isMappedWritable(t) || !locateCell(t, row, column, c)) return 0;
  return platformFlushMappedRange(t.view, static_cast<size_t>(c.at - t.view), c.width) ? 1 : 0;
}

// ---- The layout a caller expects --------------------------------------------

int TableHasLayout(TableState& t, const uint32_t* types, uint32_t columnCount) {
  if (!isMapped(t) || t.columnCount != columnCount) return 0;
  uint64_t offset = uint64_t{t.dataOffset} + 4;
  for (uint32_t n = 0; n < columnCount; n++) {
    const unsigned char* d = t.view + tableHeaderSize + uint64_t{descriptorSize} * n;
    if (load32(d) != types[n] || load32(d + 4) != offset) return 0;
    offset += columnWidth(types[n]);
  }
  // The file holds whole rows: the declared ones, plus at most the slack a
  // new file carries and a shrink whose cut failed leaves behind.
  uint64_t room = t.mappedBytes - t.dataOffset;
  if (room % t.rowWidth != 0) return 0;
  uint64_t rows = room / t.rowWidth;
  constexpr uint32_t slackLimit = (newFileRows - newFileCapacity) + resizeStep;
  if (rows < t.rowCapacity || rows > uint64_t{t.rowCapacity} + slackLimit) return 0;
  // Declared rows hold 0, 5 or 10; slack rows never hold a record (a row in
  // use there would mean the capacity word lost some of them).
  for (uint64_t r = 0; r < rows; r++) {
    uint32_t status = load32(t.view + t.dataOffset + r * t.rowWidth);
    bool known = status == tableStatusNeverUsed || status == tableStatusFree || status == tableStatusInUse;
    if (!known || (r >= t.rowCapacity && status == tableStatusInUse)) return 0;
  }
  return 1;
}

// ---- Searching ------------------------------------------------------------

// The key matches anywhere in the text; the text's letters A-Z and a-z are
// folded to the other case before a second comparison, so letters match in
// either case; bytes of 123 and above must be equal. After a partial match
// fails the scan goes on behind the failing character without stepping back
// ('ab' is not found in 'aab'). An empty key matches every text.
static bool textMatches(const char* text, const char* key) {
  const unsigned char* tp = reinterpret_cast<const unsigned char*>(text);
  const unsigned char* kp = reinterpret_cast<const unsigned char*>(key);
  uint32_t k = 0;
  uint32_t i = 0;
  for (;;) {
    if (kp[k] == 0) return true;
    unsigned char ch = tp[i];
    if (ch == kp[k]) {
      k++;
      i++;
      continue;
    }
    if (ch >= 123) {
      i++;
      k = 0;
      continue;
    }
    unsigned char folded = ch >= 97 ? static_cast<unsigned char>(ch - 32)
                                    : (ch >= 65 && ch <= 90 ? static_cast<unsigned char>(ch + 32) : ch);
    if (folded == 0) return false;
    if (folded == kp[k]) {
      k++;
    } else {
      k = 0;
    }
    i++;
  }
}

int32_t TableFindText(TableState& t, uint32_t startRow) {
  if (!isMapped(t) || t.usedRows == 0) return -1;
  char key[sizeof t.searchKey];
  std::memcpy(key, t.searchKey, sizeof key - 1);
  key[sizeof key - 1] = 0;
  uint32_t number = textToInt(key);
  bool keyHasNumber = number != 0 && number != UINT32_MAX;  // 0 and -1 mean "no number"
  for (uint32_t r = startRow; r < t.rowCapacity; r++) {
    if (statusOf(t, r) != tableStatusInUse) continue;
    for (uint32_t column = t.columnCount; column >= 1; column--) {
      Cell c;
      if (!locateCell(t, r, column, c)) continue;
      readCell(t, c);
      if (isTextType(c.type) ? textMatches(t.cellText, key) : keyHasNumber && t.cellValue == number)
        return static_cast<int32_t>(r);
    }
  }
  return -1;
}
