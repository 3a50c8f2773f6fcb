// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzz seeds with the program's own code (not a fuzz target; the
// build does not compile it). From the repository root, after a build:
//   c++ -std=c++20 -Isrc fuzz/seeds/make_seeds.cc build/asan/libtallyfox_{store,state,format,platform}.a \
//       -fsanitize=address,undefined -licuuc -licui18n -o /tmp/make_seeds && /tmp/make_seeds fuzz/seeds
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "store/storage.h"
#include "format/table.h"
#include "state/state.h"

static std::string out;

static void copyOut(const std::string& from, const std::string& to) {
  std::filesystem::create_directories(std::filesystem::path(to).parent_path());
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

// A small table of every column kind with three rows, one of them free, cut
// to its declared rows so the seed stays small.
static void smallTable(const std::string& folder) {
  TableState t;
  std::string path = folder + "small.lbf";
  std::strcpy(t.path, path.c_str());
  const uint32_t types[] = {12, 1, 10, 2, 0};
  t.columnCount = 5;
  TableCreate(t);
  for (uint32_t c = 0; c < 5; c++) TableSetColumnType(t, c + 1, types[c]);
  TableFinishColumns(t);
  TableClose(t);
  t.writable = 1;
  TableOpen(t);
  const char* names[] = {"bob", "Bram", "Ann"};
  for (uint32_t i = 0; i < 3; i++) {
    int32_t row = TableAddRow(t);
    std::strcpy(t.cellText, names[i]);
    TablePutCell(t, row, 1);
    t.cellValue = 10 - 3 * i;
    TablePutCell(t, row, 2);
    TablePutCell(t, row, 4);
  }
  TableSetRowStatus(t, 1, tableStatusFree);
  uint64_t declared = t.dataOffset + uint64_t{t.rowCapacity} * t.rowWidth;
  TableClose(t);
  std::filesystem::resize_file(path, declared);
  copyOut(path, out + "/table_fuzz/small_table");
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  out = argv[1];
  std::string folder = std::filesystem::temp_directory_path() / "tallyfox-seeds/";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::strcpy(state.programFolder, folder.c_str());
  std::strcpy(state.dataFolder, folder.c_str());

  // The user database with its five default users, and the settings file
  // of a first start.
  loadStorage();
  saveStorage();
  copyOut(folder + "TALY.lbf", out + "/table_fuzz/user_database");
  copyOut(folder + "dTallyfox.dat", out + "/settings_fuzz/first_start");
  smallTable(folder);

  // Settings with the older header, and a short one.
  FILE* f = std::fopen((folder + "dTallyfox.dat").c_str(), "rb");
  char bytes[1008];
  size_t n = std::fread(bytes, 1, sizeof bytes, f);
  std::fclose(f);
  std::memcpy(bytes, "DIVO1000", 8);
  bytes[8 + 20] = 7;  // level 7
  f = std::fopen((out + "/settings_fuzz/divo_level7").c_str(), "wb");
  std::fwrite(bytes, 1, n, f);
  std::fclose(f);
  f = std::fopen((out + "/settings_fuzz/short").c_str(), "wb");
  std::fwrite(bytes, 1, 40, f);
  std::fclose(f);
  std::filesystem::remove_all(folder);
  return 0;
}
