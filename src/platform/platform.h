// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer: everything the core asks of the operating system.
//
// The core (every folder below shell/) includes no POSIX or Qt header; it calls
// these procedures instead. The implementation is POSIX and ICU
// (platform.cpp, collate.cpp); the shell installs the few services that need
// the toolkit (opening a URL) through the setter below.
//
// Conventions: paths are zero-terminated UTF-8; folder texts end with "/".
// File handles are plain descriptors, -1 when none. Procedures that can fail
// return false (or -1 / nullptr) and leave errno-free state: callers only
// need the yes/no answer.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

// ---- Time and random numbers --------------------------------------------

// Milliseconds of CLOCK_MONOTONIC, modulo 2^32 (wraps after ~49.7 days).
uint32_t platformTickCount();
// Tests replace the tick source; nullptr restores the real clock.
void platformSetTickSource(uint32_t (*source)());
// Wall-clock time: milliseconds since 1970-01-01 00:00 UTC (CLOCK_REALTIME),
// and the local time zone's offset from UTC at that instant, in seconds.
int64_t platformWallClock();
int32_t platformUtcOffset(int64_t wallClockMs);
// Tests replace the wall clock; nullptr restores the real one.
void platformSetWallClockSource(int64_t (*source)());

// Fills buf from the kernel's random source (getrandom). False when the
// source is unavailable, or when a test has forced failure.
bool platformRandomBytes(void* buf, size_t n);
void platformForceRandomFailure(bool fail);

// ---- Manual-reset event -------------------------------------------------

// A manual-reset event: once set it stays set, waking every waiter, until
// reset. wait() returns true when the event was set, false on time-out.
class Event {
 public:
  void set();
  void reset();
  bool isSet();
  bool wait(uint32_t milliseconds);
  void waitForever();

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool signalled_ = false;
};

// ---- Files --------------------------------------------------------------

enum FileMode : int {
  fileRead = 1,
  fileWrite = 2,      // read and write
  fileCreate = 4,     // create when missing
  fileTruncate = 8,   // cut to 0 bytes on open
};

// Opens a file without blocking (a FIFO or device in its place can never
// hang the caller) and refuses anything but a regular file. A created file
// gets mode 0666 masked by the umask.
int platformOpenFile(const char* path, int mode);
void platformCloseFile(int fd);
int64_t platformFileSize(int fd);  // -1 on failure
// Whole reads and writes at an offset; false when fewer bytes moved.
bool platformReadAt(int fd, uint64_t offset, void* buf, size_t n);
bool platformWriteAt(int fd, uint64_t offset, const void* buf, size_t n);
bool platformWriteZeros(int fd, uint64_t offset, uint64_t n);
bool platformTruncate(int fd, uint64_t size);
bool platformSync(int fd);
// Exclusive advisory lock (flock, non-blocking); false when another open
// file description holds it. Released when the descriptor is closed.
bool platformLockFile(int fd);
bool platformSetModifiedNow(int fd);

// Maps the whole file (MAP_SHARED). nullptr on failure.
void* platformMapFile(int fd, size_t size, bool writable);
void platformUnmapFile(void* base, size_t size);
bool platformFlushMapping(void* base, size_t size);

bool platformFileExists(const char* path);  // a regular file is there
// What stands at a path (without following a final symbolic link's target
// kind being anything but what stat reports).
enum PathKind : int { pathMissing = 0, pathRegularFile = 1, pathOther = 2 };
PathKind platformPathKind(const char* path);
// Hard-links `to` to the file at `from` (both names then show the same
// file); false where the file system has no links or `to` exists.
bool platformLinkFile(const char* from, const char* to);
bool platformRenameFile(const char* from, const char* to);
bool platformRemoveFile(const char* path);
bool platformMakeFolder(const char* path);  // true also when it exists
// Whether an atomic replace flushes its folder entry itself. Several
// replaces in one folder may leave it to the caller, who then calls
// platformSyncFolderOf once after the last: the renames are atomic either
// way, and one flush makes them all durable.
enum FolderSync : int { syncFolder = 0, folderSyncedByCaller = 1 };
// Writes data to a temporary file beside path, flushes it to disk and renames
// it over path: a crash leaves either the old or the new file, never a torn one.
// The new file keeps the mode of the file it replaces; a new name gets 0666
// masked by the umask.
bool platformWriteFileAtomic(const char* path, const void* data, size_t n, FolderSync sync = syncFolder);
// Copies from into to by way of a temporary file; `to` is never more
// readable than `from` (its mode is the replaced file's, or the umask's,
// narrowed to from's).
// The bytes move inside the kernel (a reflink or copy_file_range) where it
// can.
bool platformCopyFileAtomic(const char* from, const char* to, FolderSync sync = syncFolder);
// Makes `to` a second name of the file at `from`, replacing the file `to`
// named, atomically (a link under a temporary name, renamed over `to`). No
// bytes are copied or flushed: meant for a file that is only ever replaced,
// never changed in place. Done only where the result is what a copy would
// give: `to` is a regular file with from's permission bits. False otherwise,
// or where the file system has no hard links; the caller copies instead, and
// nothing is left behind.
bool platformLinkOver(const char* from, const char* to, FolderSync sync = syncFolder);
// The first half of an atomic copy: writes from's bytes into a new temporary
// file beside `to` (named "<to>.tmp-..."), mode as above, flushed to disk.
// temporary (temporaryCapacity bytes) receives its path. The caller renames
// it into place or removes it.
constexpr size_t temporaryCapacity = 700;
bool platformCopyToTemporary(const char* from, const char* to, char* temporary);
// Writes data into a new temporary file beside path (mode as above) and
// returns it open for reading and writing, flushed to disk; the caller
// locks it, renames it over path with platformRenameFile (then flushes the
// folder with platformSyncFolderOf) or removes it. -1 on failure (nothing
// left behind).
int platformCreateTemporary(const char* path, const void* data, size_t n, char* temporary);
// Flushes the folder entry of a rename of path to disk.
void platformSyncFolderOf(const char* path);
// Removes the temporary files an interrupted atomic write left beside path
// ("<path>.tmp-*"). Returns how many were removed.
uint32_t platformRemoveStrayTemporaries(const char* path);
// Flushes the pages of a mapping that hold bytes [offset, offset + n) to
// disk (msync of the touched pages only).
bool platformFlushMappedRange(void* base, size_t offset, size_t n);

// ---- Fault injection (tests) ---------------------------------------------

// Every write, cut, sync, rename, link and temporary-file creation above
// first asks the fault hook (when one is set) with its step; a hook that
// answers true makes that step fail as a full disk would (ENOSPC), before it
// changes anything. A kill test's hook ends the process at a chosen step
// instead. nullptr removes the hook.
enum FaultStep : int { faultWrite, faultTruncate, faultSync, faultRename, faultLink, faultCreate };
void platformSetFaultHook(bool (*hook)(FaultStep step));

// ---- Process and folders ------------------------------------------------

// Real path of the running executable (/proc/self/exe).
bool platformExecutablePath(char* out, size_t capacity);
// True when the block device that holds path reports removable = 1.
bool platformIsRemovable(const char* path);
// $XDG_DATA_HOME, else $HOME/.local/share; with a trailing "/".
bool platformDataHome(char* out, size_t capacity);
// Takes the single-instance lock "Tallyfox.exe.lock" in $XDG_RUNTIME_DIR (or
// /tmp with the user id in the name) for the life of the process. False when
// another process holds it.
bool platformTakeInstanceLock();

// ---- Texts --------------------------------------------------------------

// Compares two UTF-8 texts under the user's collation (ICU); the root
// collation when the locale is C/POSIX or unset. <0, 0, >0 like strcmp.
int platformCollate(const char* a, const char* b);

// ---- Shell --------------------------------------------------------------

// Opens a file, folder or link (file:, mailto:, https:) with the desktop's
// default action. The shell installs the opener; without one nothing opens
// and the result is false. The answer is only informative.
bool platformOpenUrl(const char* url);
void platformSetUrlOpener(bool (*opener)(const char* url));
