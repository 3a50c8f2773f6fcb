// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX implementation of the platform layer (see platform.h).
//
// Overrides for tests (tick source, forced random failure) are process-wide
// atomics so that a test may change them while a worker thread runs.
#include "platform/platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

// ---- Time and random numbers --------------------------------------------

static std::atomic<uint32_t (*)()> tickSource{nullptr};
static std::atomic<bool> randomFails{false};

uint32_t platformTickCount() {
  if (auto source = tickSource.load()) return source();
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);
}

void platformSetTickSource(uint32_t (*source)()) { tickSource.store(source); }

static std::atomic<int64_t (*)()> wallClockSource{nullptr};

int64_t platformWallClock() {
  if (auto source = wallClockSource.load()) return source();
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int32_t platformUtcOffset(int64_t wallClockMs) {
  time_t seconds = static_cast<time_t>(wallClockMs / 1000);
  tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<int32_t>(local.tm_gmtoff);
}

void platformSetWallClockSource(int64_t (*source)()) { wallClockSource.store(source); }

bool platformRandomBytes(void* buf, size_t n) {
  if (randomFails.load()) return false;
  unsigned char* p = static_cast<unsigned char*>(buf);
  while (n > 0) {
    ssize_t got = getrandom(p, n, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += got;
    n -= static_cast<size_t>(got);
  }
  return true;
}

void platformForceRandomFailure(bool fail) { randomFails.store(fail); }

// ---- Manual-reset event -------------------------------------------------

void Event::set() {
  {
    std::lock_guard<std::mutex> g(lock_);
    signalled_ = true;
  }
  changed_.notify_all();
}

void Event::reset() {
  std::lock_guard<std::mutex> g(lock_);
  signalled_ = false;
}

bool Event::isSet() {
  std::lock_guard<std::mutex> g(lock_);
  return signalled_;
}

bool Event::wait(uint32_t milliseconds) {
  std::unique_lock<std::mutex> g(lock_);
  return changed_.wait_for(g, std::chrono::milliseconds(milliseconds), [this] { return signalled_; });
}

void Event::waitForever() {
  std::unique_lock<std::mutex> g(lock_);
  changed_.wait(g, [this] { return signalled_; });
}

// ---- Files --------------------------------------------------------------

// ---- Fault injection ----------------------------------------------------

static std::atomic<bool (*)(FaultStep)> faultHook{nullptr};

void platformSetFaultHook(bool (*hook)(FaultStep step)) { faultHook.store(hook); }

// True when a test wants this step to fail; errno then reads "no space".
static bool faultAt(FaultStep step) {
  auto hook = faultHook.load();
  if (hook == nullptr || !hook(step)) return false;
  errno = ENOSPC;
  return true;
}

constexpr mode_t newFileMode = 0666;  // masked by the umask at creation

// Opened with O_NONBLOCK so that a FIFO in a file's place cannot hang the
// open; anything but a regular file is refused, and the descriptor of a
// regular file is put back into blocking mode.
int platformOpenFile(const char* path, int mode) {
  int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  flags |= (mode & fileWrite) ? O_RDWR : O_RDONLY;
  if (mode & fileCreate) flags |= O_CREAT;
  if ((mode & fileTruncate) && faultAt(faultTruncate)) return -1;
  int fd;
  do {
    fd = ::open(path, flags, newFileMode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {  // folders, FIFOs and devices are not files
    ::close(fd);
    return -1;
  }
  int status = fcntl(fd, F_GETFL);
  if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0 ||
      ((mode & fileTruncate) && ftruncate(fd, 0) != 0)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void platformCloseFile(int fd) {
  if (fd >= 0) ::close(fd);
}

int64_t platformFileSize(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool platformReadAt(int fd, uint64_t offset, void* buf, size_t n) {
  unsigned char* p = static_cast<unsigned char*>(buf);
  while (n > 0) {
    ssize_t got = pread(fd, p, n, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    p += got;
    offset += static_cast<uint64_t>(got);
    n -= static_cast<size_t>(got);
  }
  return true;
}

bool platformWriteAt(int fd, uint64_t offset, const void* buf, size_t n) {
  if (faultAt(faultWrite)) return false;
  const unsigned char* p = static_cast<const unsigned char*>(buf);
  while (n > 0) {
    ssize_t put = pwrite(fd, p, n, static_cast<off_t>(offset));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    p += put;
    offset += static_cast<uint64_t>(put);
    n -= static_cast<size_t>(put);
  }
  return true;
}

bool platformWriteZeros(int fd, uint64_t offset, uint64_t n) {
  static const unsigned char zeros[65536] = {};
  while (n > 0) {
    size_t chunk = n < sizeof zeros ? static_cast<size_t>(n) : sizeof zeros;
    if (!platformWriteAt(fd, offset, zeros, chunk)) return false;
    offset += chunk;
    n -= chunk;
  }
  return true;
}

bool platformTruncate(int fd, uint64_t size) {
  return !faultAt(faultTruncate) && ftruncate(fd, static_cast<off_t>(size)) == 0;
}

bool platformSync(int fd) { return !faultAt(faultSync) && fsync(fd) == 0; }

bool platformLockFile(int fd) {
  int r;
  do {
    r = flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  return r == 0;
}

bool platformSetModifiedNow(int fd) {
  timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;  // last access stays
  times[1].tv_sec = 0;
  times[1].tv_nsec = UTIME_NOW;
  return futimens(fd, times) == 0;
}

void* platformMapFile(int fd, size_t size, bool writable) {
  if (size == 0) return nullptr;
  int prot = PROT_READ | (writable ? PROT_WRITE : 0);
  void* base = mmap(nullptr, size, prot, MAP_SHARED, fd, 0);
  return base == MAP_FAILED ? nullptr : base;
}

void platformUnmapFile(void* base, size_t size) {
  if (base != nullptr) munmap(base, size);
}

bool platformFlushMapping(void* base, size_t size) {
  return base != nullptr && !faultAt(faultSync) && msync(base, size, MS_SYNC) == 0;
}

bool platformFlushMappedRange(void* base, size_t offset, size_t n) {
  if (base == nullptr || faultAt(faultSync)) return false;
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  size_t first = offset / page * page;
  size_t end = offset + n;
  return msync(static_cast<char*>(base) + first, end - first, MS_SYNC) == 0;
}

bool platformFileExists(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

PathKind platformPathKind(const char* path) {
  struct stat st {};
  if (lstat(path, &st) != 0) return errno == ENOENT || errno == ENOTDIR ? pathMissing : pathOther;
  if (S_ISLNK(st.st_mode) && stat(path, &st) != 0) return pathOther;  // a link to nothing is not missing
  return S_ISREG(st.st_mode) ? pathRegularFile : pathOther;
}

bool platformRenameFile(const char* from, const char* to) { return !faultAt(faultRename) && rename(from, to) == 0; }

bool platformLinkFile(const char* from, const char* to) { return !faultAt(faultLink) && link(from, to) == 0; }

bool platformRemoveFile(const char* path) { return unlink(path) == 0; }

bool platformMakeFolder(const char* path) {
  if (mkdir(path, 0777) == 0) return true;  // the umask narrows it
  struct stat st {};
  return errno == EEXIST && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

void platformSyncFolderOf(const char* path) {
  std::string text = path;
  size_t slash = text.rfind('/');
  std::string folder = slash == std::string::npos ? std::string(".") : text.substr(0, slash + 1);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    ::close(fd);
  }
}

constexpr const char* temporaryMarker = ".tmp-";

// A fresh temporary name beside path: "<path>.tmp-<pid>-<n>", which
// platformRemoveStrayTemporaries recognises.
static std::string temporaryName(const char* path) {
  static std::atomic<uint32_t> serial{0};
  return std::string(path) + temporaryMarker + std::to_string(getpid()) + "-" + std::to_string(serial.fetch_add(1));
}

// Creates "<path>.tmp-<pid>-<n>" exclusively with mode 0666, so that the
// umask applies as to any new file. -1 when no name could be taken.
static int createTemporaryFile(const char* path, std::string& name) {
  if (faultAt(faultCreate)) return -1;
  for (int attempt = 0; attempt < 100; attempt++) {
    name = temporaryName(path);
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, newFileMode);
    if (fd >= 0) return fd;
    if (errno != EEXIST && errno != EINTR) return -1;
  }
  return -1;
}

// The permission bits a file written over `path` gets: those of the file it
// replaces, or, for a new name, those the umask left on the temporary
// file; narrowed to `limit` (a copy is never more readable than its source).
static bool applyMode(int fd, const char* path, mode_t limit) {
  struct stat existing {}, created {};
  if (fstat(fd, &created) != 0) return false;
  mode_t mode = created.st_mode & 0777;
  if (stat(path, &existing) == 0 && S_ISREG(existing.st_mode)) mode = existing.st_mode & 0777;
  mode &= limit;
  return (created.st_mode & 0777) == mode || fchmod(fd, mode) == 0;
}

// Writes, sets the mode and flushes the temporary file; on failure it is
// closed and removed.
static int fillTemporary(const char* path, const void* data, size_t n, mode_t limit, std::string& name) {
  int fd = createTemporaryFile(path, name);
  if (fd < 0) return -1;
  if ((n == 0 || platformWriteAt(fd, 0, data, n)) && applyMode(fd, path, limit) && platformSync(fd)) return fd;
  ::close(fd);
  unlink(name.c_str());
  return -1;
}

static bool copyName(const std::string& name, char* out) {
  if (name.size() + 1 > temporaryCapacity) return false;
  std::memcpy(out, name.c_str(), name.size() + 1);
  return true;
}

int platformCreateTemporary(const char* path, const void* data, size_t n, char* temporary) {
  std::string name;
  int fd = fillTemporary(path, data, n, 0777, name);
  if (fd < 0) return -1;
  if (!copyName(name, temporary)) {
    ::close(fd);
    unlink(name.c_str());
    return -1;
  }
  return fd;
}

// The second half of every atomic replace: closes the flushed temporary
// file `fd` named `name` and renames it over path; on failure it is removed.
static bool renameIntoPlace(int fd, const std::string& name, const char* path, FolderSync sync) {
  bool ok = ::close(fd) == 0 && platformRenameFile(name.c_str(), path);
  if (!ok) {
    unlink(name.c_str());
    return false;
  }
  if (sync == syncFolder) platformSyncFolderOf(path);
  return true;
}

static bool writeAtomic(const char* path, const void* data, size_t n, mode_t limit, FolderSync sync) {
  std::string name;
  int fd = fillTemporary(path, data, n, limit, name);
  return fd >= 0 && renameIntoPlace(fd, name, path, sync);
}

bool platformWriteFileAtomic(const char* path, const void* data, size_t n, FolderSync sync) {
  return writeAtomic(path, data, n, 0777, sync);
}

// Opens a regular file to copy from; its size and permission bits come
// with it. -1 when it cannot be read.
static int openSource(const char* from, uint64_t& size, mode_t& mode) {
  int fd = platformOpenFile(from, fileRead);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    platformCloseFile(fd);
    return -1;
  }
  size = static_cast<uint64_t>(st.st_size);
  mode = st.st_mode & 0777;
  return fd;
}

// Copies bytes [from, size) of in to the same offsets of out through a user
// buffer: the last resort when the kernel cannot copy between the two.
static bool copyThroughBuffer(int in, int out, uint64_t from, uint64_t size) {
  constexpr size_t chunk = 1 << 20;
  std::unique_ptr<char[]> buffer(new char[chunk]);
  for (uint64_t at = from; at < size;) {
    size_t n = static_cast<size_t>(std::min<uint64_t>(chunk, size - at));
    if (!platformReadAt(in, at, buffer.get(), n) || !platformWriteAt(out, at, buffer.get(), n)) return false;
    at += n;
  }
  return true;
}

// Copies the first size bytes of in into the empty file out, cheapest first:
// a reflink, where the file system can share the extents (btrfs, XFS); else
// copy_file_range, which moves the bytes inside the kernel (and lets a
// network file system copy on the server); else read and write. A source
// that turns out shorter than size fails the copy, as a short read does.
static bool copyContents(int in, int out, uint64_t size) {
  if (faultAt(faultWrite)) return false;
  if (size == 0) return true;
  if (ioctl(out, FICLONE, in) == 0) {  // the whole file: cut what grew since size was taken
    int64_t cloned = platformFileSize(out);
    return cloned >= static_cast<int64_t>(size) && platformTruncate(out, size);
  }
  uint64_t done = 0;
  while (done < size) {
    loff_t inAt = static_cast<loff_t>(done), outAt = static_cast<loff_t>(done);
    ssize_t n = copy_file_range(in, &inAt, out, &outAt, static_cast<size_t>(size - done), 0);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) return false;  // the source ended early
    if (n < 0) break;          // not between these two files: copy by hand
    done += static_cast<uint64_t>(n);
  }
  return copyThroughBuffer(in, out, done, size);
}

// Copies from into a new temporary file beside `to`, with to's mode
// narrowed to from's, flushed to disk. -1 on failure, leaving nothing behind.
static int copyToNewTemporary(const char* from, const char* to, std::string& name) {
  uint64_t size = 0;
  mode_t mode = 0;
  int in = openSource(from, size, mode);
  if (in < 0) return -1;
  int out = createTemporaryFile(to, name);
  bool ok = out >= 0 && copyContents(in, out, size) && applyMode(out, to, mode) && platformSync(out);
  platformCloseFile(in);
  if (ok) return out;
  if (out >= 0) {
    ::close(out);
    unlink(name.c_str());
  }
  return -1;
}

bool platformCopyFileAtomic(const char* from, const char* to, FolderSync sync) {
  std::string name;
  int fd = copyToNewTemporary(from, to, name);
  return fd >= 0 && renameIntoPlace(fd, name, to, sync);
}

bool platformLinkOver(const char* from, const char* to, FolderSync sync) {
  struct stat source {}, replaced {};
  if (stat(from, &source) != 0 || lstat(to, &replaced) != 0 || !S_ISREG(source.st_mode) ||
      !S_ISREG(replaced.st_mode) || (source.st_mode & 07777) != (replaced.st_mode & 07777))
    return false;
  for (int attempt = 0; attempt < 100; attempt++) {
    const std::string name = temporaryName(to);
    if (!platformLinkFile(from, name.c_str())) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (platformRenameFile(name.c_str(), to)) {
      if (sync == syncFolder) platformSyncFolderOf(to);
      return true;
    }
    unlink(name.c_str());
    return false;
  }
  return false;
}

bool platformCopyToTemporary(const char* from, const char* to, char* temporary) {
  std::string name;
  int fd = copyToNewTemporary(from, to, name);
  if (fd < 0) return false;
  bool ok = ::close(fd) == 0 && copyName(name, temporary);
  if (!ok) unlink(name.c_str());
  return ok;
}

uint32_t platformRemoveStrayTemporaries(const char* path) {
  std::string text = path;
  size_t slash = text.rfind('/');
  std::string folder = slash == std::string::npos ? std::string(".") : text.substr(0, slash + 1);
  std::string prefix = (slash == std::string::npos ? text : text.substr(slash + 1)) + temporaryMarker;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return 0;
  uint32_t removed = 0;
  while (dirent* entry = readdir(dir)) {
    if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
    std::string name = folder + (folder.back() == '/' ? "" : "/") + entry->d_name;
    struct stat st {};
    if (lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(name.c_str()) == 0) removed++;
  }
  closedir(dir);
  return removed;
}

// ---- Process and folders ------------------------------------------------

bool platformExecutablePath(char* out, size_t capacity) {
  char resolved[PATH_MAX];
  if (realpath("/proc/self/exe", resolved) == nullptr) return false;
  size_t n = std::strlen(resolved);
  if (n + 1 > capacity) return false;
  std::memcpy(out, resolved, n + 1);
  return true;
}

static bool readSysfsFlag(const std::string& file) {
  FILE* f = std::fopen(file.c_str(), "re");
  if (f == nullptr) return false;
  int c = std::fgetc(f);
  std::fclose(f);
  return c == '1';
}

bool platformIsRemovable(const char* path) {
  struct stat st {};
  if (stat(path, &st) != 0) return false;
  std::string device = "/sys/dev/block/" + std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
  char resolved[PATH_MAX];
  if (realpath(device.c_str(), resolved) == nullptr) return false;
  std::string node = resolved;
  // A partition has no "removable" of its own: its parent disk answers.
  if (access((node + "/partition").c_str(), F_OK) == 0) node = node.substr(0, node.find_last_of('/'));
  return readSysfsFlag(node + "/removable");
}

static bool copyFolderText(const std::string& folder, char* out, size_t capacity) {
  std::string text = folder;
  if (text.empty() || text.back() != '/') text += '/';
  if (text.size() + 1 > capacity) return false;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return true;
}

bool platformDataHome(char* out, size_t capacity) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return copyFolderText(xdg, out, capacity);
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == 0) return false;
  return copyFolderText(std::string(home) + "/.local/share", out, capacity);
}

bool platformTakeInstanceLock() {
  std::string path;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/')
    path = std::string(runtime) + "/Tallyfox.exe.lock";
  else
    path = "/tmp/Tallyfox.exe." + std::to_string(getuid()) + ".lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return true;  // no place for a lock: run rather than refuse to start
  if (!platformLockFile(fd)) {
    ::close(fd);
    return false;
  }
  return true;  // the descriptor stays open, and the lock held, until exit
}

// ---- Shell --------------------------------------------------------------

static std::atomic<bool (*)(const char*)> urlOpener{nullptr};

bool platformOpenUrl(const char* url) {
  auto opener = urlOpener.load();
  return opener != nullptr && opener(url);
}

void platformSetUrlOpener(bool (*opener)(const char* url)) { urlOpener.store(opener); }
