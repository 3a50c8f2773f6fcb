// SPDX-License-Identifier: GPL-3.0-or-later
// The table file engine: the program's own fixed-record file format.
//
// A table file is a 1444-byte header, `columnCount` 8-byte column
// descriptors, then fixed-width rows that each open with a 4-byte status
// word (0 never used, 5 free, 10 in use). One TableState record describes one
// open file; values travel through its buffers cellValue, cellText and
// searchKey, not through arguments.
//
// Rows are numbered from 0, columns from 1. The caller owns the record and is
// responsible for serialising access to it (the program guards userTable with
// state.userTableLock for each whole sequence of calls).
//
// Files are untrusted: an open refuses any file whose header, descriptors or
// declared rows do not fit inside it, with 0 columns or 0 row slots, or with
// a cell lying outside its row; row and column arguments outside the table
// return the failure value. A table opened for writing holds an exclusive
// advisory lock on its file for as long as it stays open.
#pragma once
#include <cstdint>

constexpr uint32_t tableHeaderSize = 1444;
constexpr uint32_t tableStatusNeverUsed = 0;
constexpr uint32_t tableStatusFree = 5;
constexpr uint32_t tableStatusInUse = 10;

struct TableState {
  char path[600] = {};             // full path, set by the caller before create/open
  unsigned char* view = nullptr;   // base of the whole-file mapping (mapped access)
  int fileHandle = -1;             // descriptor, mapped or direct access; -1 when closed
  uint64_t mappedBytes = 0;        // size of the mapping, 0 in direct access
  uint32_t columnCount = 0;        // header word 1356
  uint32_t rowCapacity = 0;        // header word 1360
  uint32_t usedRows = 0;           // rows below rowCapacity whose status is 10
  uint32_t descriptorOffset = 0;   // always 1444 once open
  uint32_t dataOffset = 0;         // 1444 + 8 * columnCount
  uint32_t rowWidth = 0;           // 4 + sum of the cell widths
  uint32_t cellValue = 0;          // transfer word for numeric cells
  char cellText[1024] = {};        // transfer buffer for text cells
  char searchKey[1024] = {};       // key of TableFindText
  uint32_t writable = 0;           // 1: the next open is read-write; cleared by TableClose
  uint32_t bulk = 0;               // 1 while a multi-row operation runs
  // Kept by the engine (callers only read them):
  uint32_t directAccess = 0;       // 1 while open for plain reads/writes (TableCreate, TableOpenDirect)
  uint32_t readWrite = 0;          // 1 while the open descriptor (and mapping) allow writing
  uint32_t lockedElsewhere = 0;    // 1 when the last create/open failed because another
                                   // process holds the file's exclusive lock
  uint32_t refused = 0;            // 1 when the last open read the file and refused its
                                   // contents (not for a missing, unreadable or locked file)
  // Set by the caller, kept by the engine: a row whose record the caller
  // follows; TableCompact and TableSort move it with its record, and set it
  // to -1 when that row was not occupied. -1: nothing followed.
  int32_t trackedRow = -1;
};

int TableCreate(TableState& t);                    // descriptor, or -1
int TableSetColumnType(TableState& t, uint32_t column, uint32_t type);
int TableFinishColumns(TableState& t);
unsigned char* TableOpen(TableState& t);           // base of the view, or nullptr
int TableOpenDirect(TableState& t);                // descriptor, or -1
int TableClose(TableState& t);
int32_t TableGetCell(TableState& t, uint32_t row, uint32_t column);  // column type, or -1
int32_t TablePutCell(TableState& t, uint32_t row, uint32_t column);  // column type, or -1
int TableSetRowStatus(TableState& t, uint32_t row, uint32_t status);
int32_t TableAddRow(TableState& t);                // row, or -1
int TableResize(TableState& t);
int TableCompact(TableState& t);
// Compaction and sorting rearrange the rows in a copy of the file that
// replaces it atomically: a kill leaves the old or the new order, never a
// lost or doubled row. 0 (table unchanged) when the copy cannot be written.
int TableSort(TableState& t, uint32_t column);
// Flushes the page that holds one cell to disk: once it returns 1 the cell
// survives a power cut.
int TableSyncCell(TableState& t, uint32_t row, uint32_t column);
// 1 when the open table has exactly these column types with their cells
// packed in column order, a file size of whole rows that matches the
// declared capacity (plus slack rows), and row statuses only 0, 5 or 10.
int TableHasLayout(TableState& t, const uint32_t* types, uint32_t columnCount);
uint32_t TableCountRows(TableState& t);
int32_t TableFirstRow(TableState& t, uint32_t status, uint32_t startRow);
int32_t TableNextRow(TableState& t, int32_t row);
int32_t TableFindText(TableState& t, uint32_t startRow);
int TableCopyRow(TableState& t, uint32_t fromRow, uint32_t toRow);
bool tableIsOpen(const TableState& t);
