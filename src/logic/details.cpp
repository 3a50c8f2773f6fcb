// SPDX-License-Identifier: GPL-3.0-or-later
// User Details dialog logic; see details.h for the contract.
//
// The answer history follows the users: each rename, deletion and new user
// is reported to it (historyUser*) right after the change.
//
// Invariant kept by every operation: detailsTarget is either detailsNone or a row in
// use (0 <= row < usedRows), and view.selected equals it.
#include "logic/details.h"

#include <cassert>
#include <memory>

#include "drill/mailbox.h"
#include "drill/report.h"
#include "store/history.h"
#include "store/storage.h"
#include "format/text.h"
#include "state/state.h"

using TableGuard = std::lock_guard<decltype(state.userTableLock)>;

// Every table call here goes through this: the caller holds userTableLock.
static TableState& users() {
  assert(lockHeld(state.userTableLock));
  return state.userTable;
}

static bool isUserRow(int32_t row) { return row >= 0 && static_cast<uint32_t>(row) < users().usedRows; }

bool detailsUserShown() {
  TableGuard g(state.userTableLock);
  return isUserRow(state.detailsTarget.load());
}

static std::string readText(uint32_t row, uint32_t column) {
  if (TableGetCell(users(), row, column) < 0) return std::string();
  return std::string(users().cellText);
}

static void writeText(uint32_t row, uint32_t column, const std::string& text, uint32_t limit) {
  textFit(text.c_str(), users().cellText, limit);
  TablePutCell(users(), row, column);
}

// Show(row): select it, report and grade, notes. The text field takes the
// list item's text, as selecting an item does.
static void show(DetailsView& view, int32_t row) {
  state.detailsTarget.store(row);
  view.selected = row;
  if (!isUserRow(row)) {
    view.selected = -1;
    state.detailsTarget.store(detailsNone);
    view.nameField.clear();
    view.notes.clear();
    view.report.clear();
    view.levelGrade.clear();
    return;
  }
  auto report = std::make_unique<char[]>(resultsReportCapacity);
  uint32_t points = buildResultsReport(static_cast<uint32_t>(row), report.get());
  view.report = report.get();
  char grade[64];
  levelAndGrade(grade, points);
  view.levelGrade = grade;
  view.notes = readText(static_cast<uint32_t>(row), userColumnNotes);
  view.storedNotes = view.notes;
  view.storedName = readText(static_cast<uint32_t>(row), userColumnName);
  view.nameField = static_cast<size_t>(row) < view.listItems.size() ? view.listItems[static_cast<size_t>(row)]
                                                                    : view.storedName;
}

// Save: name field and notes into the shown user's row, each only when it
// differs from what is stored. The list item shows the saved name at once.
static void save(DetailsView& view) {
  int32_t row = state.detailsTarget.load();
  if (!isUserRow(row)) return;
  if (view.nameField != view.storedName) {
    const std::string oldName = readText(static_cast<uint32_t>(row), userColumnName);
    writeText(static_cast<uint32_t>(row), userColumnName, view.nameField, detailsNameLimit);
    historyUserRenamed(oldName.c_str(), readText(static_cast<uint32_t>(row), userColumnName).c_str());
  }
  if (view.notes != view.storedNotes)
    writeText(static_cast<uint32_t>(row), userColumnNotes, view.notes, detailsNotesLimit);
  if (static_cast<size_t>(row) < view.listItems.size())
    view.listItems[static_cast<size_t>(row)] = readText(static_cast<uint32_t>(row), userColumnName);
}

static void fill(DetailsView& view) {
  view.listItems.clear();
  view.listRebuilt = true;
  for (int32_t row = firstUser(); row >= 0;) {
    view.listItems.push_back(readText(static_cast<uint32_t>(row), userColumnName));
    int32_t next = nextUser(row);
    if (next == row) break;
    row = next;
  }
}

// New row: a free row named "New User", empty notes, zero statistics. False
// (and nothing changed) when no row can be taken.
static bool newRow() {
  int32_t row = TableAddRow(users());
  if (row < 0) return false;
  state.detailsTarget.store(row);
  writeText(static_cast<uint32_t>(row), userColumnName, localText("Details", "New User"), detailsNameLimit);
  writeText(static_cast<uint32_t>(row), userColumnNotes, "", detailsNotesLimit);
  for (uint32_t column = userColumnFirstStatistic; column <= userColumnCount; column++) {
    users().cellValue = 0;
    TablePutCell(users(), static_cast<uint32_t>(row), column);
  }
  historyUserAdded("New User");
  return true;
}

void detailsOpen(DetailsView& view) {
  TableGuard g(state.userTableLock);
  view.listRebuilt = false;
  if (state.detailsTarget.load() == detailsAddFirst && !newRow())
    state.detailsTarget.store(static_cast<int32_t>(settingGet(state.settings.userRow)));
  fill(view);
  show(view, state.detailsTarget.load());
}

// ">" (+1) and "<" (-1): nothing unless both the shown row and its
// neighbour are users.
static void step(DetailsView& view, int32_t delta) {
  TableGuard g(state.userTableLock);
  view.listRebuilt = false;
  int32_t row = state.detailsTarget.load();
  if (!isUserRow(row) || !isUserRow(row + delta)) return;
  save(view);
  show(view, row + delta);
}

void detailsNext(DetailsView& view) { step(view, +1); }

void detailsPrevious(DetailsView& view) { step(view, -1); }

void detailsChoose(DetailsView& view, int32_t index) {
  TableGuard g(state.userTableLock);
  view.listRebuilt = false;
  save(view);
  show(view, isUserRow(index) ? index : -1);
}

void detailsNewUser(DetailsView& view) {
  TableGuard g(state.userTableLock);
  view.listRebuilt = false;
  save(view);
  if (!newRow()) return;
  fill(view);
  show(view, state.detailsTarget.load());
}

void detailsDelete(DetailsView& view) {
  TableGuard g(state.userTableLock);
  view.listRebuilt = false;
  int32_t row = state.detailsTarget.load();
  if (!isUserRow(row)) return;
  const std::string name = readText(static_cast<uint32_t>(row), userColumnName);
  deleteUser(static_cast<uint32_t>(row));
  historyUserDeleted(name.c_str());
  int32_t last = static_cast<int32_t>(users().usedRows) - 1;
  if (row > last) row = last;  // -1 when the last user is gone
  fill(view);
  show(view, row);
}

const char* detailsDeleteQuestion() {
  // English; the message dialog shows it in the user's language.
  return historyExists()
             ? markText("Message", "Delete this user? This cannot be undone. The user's answer history is deleted too.")
             : markText("Message", "Delete this user? This cannot be undone.");
}

void detailsClose(DetailsView& view, bool saveShown) {
  assert(onGuiThread());
  {
    TableGuard g(state.userTableLock);
    if (saveShown) save(view);
  }
  state.verdict.store(verdictNone);
}
