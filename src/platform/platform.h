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

bool platformFileExists(const char* path);
bool platformRenameFile(const char* from, const char* to);
bool platformRemoveFile(const char* path);
bool platformMakeFolder(const char* path);  // true also when it exists
// Writes data to a temporary file beside path, flushes it to disk and renames
// it over path: a crash leaves either the old or the new file, never a torn one.
bool platformWriteFileAtomic(const char* path, const void* data, size_t n);
// Copies from into to with the same safety as platformWriteFileAtomic; the
// bytes move inside the kernel (a reflink or copy_file_range) where it can.
bool platformCopyFileAtomic(const char* from, const char* to);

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
