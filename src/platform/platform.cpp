// POSIX implementation of the platform layer (see platform.h).
//
// Overrides for tests (tick source, forced random failure) are process-wide
// atomics so that a test may change them while a worker thread runs.
#include "platform/platform.h"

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

int platformOpenFile(const char* path, int mode) {
  int flags = O_CLOEXEC;
  flags |= (mode & fileWrite) ? O_RDWR : O_RDONLY;
  if (mode & fileCreate) flags |= O_CREAT;
  if (mode & fileTruncate) flags |= O_TRUNC;
  int fd;
  do {
    fd = ::open(path, flags, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {  // folders and devices are not files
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

bool platformTruncate(int fd, uint64_t size) { return ftruncate(fd, static_cast<off_t>(size)) == 0; }

bool platformSync(int fd) { return fsync(fd) == 0; }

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

bool platformFlushMapping(void* base, size_t size) { return base != nullptr && msync(base, size, MS_SYNC) == 0; }

bool platformFileExists(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

bool platformRenameFile(const char* from, const char* to) { return rename(from, to) == 0; }

bool platformRemoveFile(const char* path) { return unlink(path) == 0; }

bool platformMakeFolder(const char* path) {
  if (mkdir(path, 0755) == 0) return true;
  struct stat st {};
  return errno == EEXIST && stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// Flushes the folder entry of a rename to disk as well, so that the new name
// survives a power cut and not just a process crash.
static void syncFolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string(".") : std::string(path.data(), slash + 1);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    fsync(fd);
    ::close(fd);
  }
}

// Creates a temporary file beside path, lets fill write it, flushes it to
// disk and renames it over path; the temporary file goes on any failure.
template <typename Fill>
static bool replaceFileAtomic(const char* path, Fill fill) {
  std::string temporary = std::string(path) + ".tmp-XXXXXX";
  int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = fill(fd) && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = rename(temporary.c_str(), path) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }
  syncFolderOf(path);
  return true;
}

bool platformWriteFileAtomic(const char* path, const void* data, size_t n) {
  return replaceFileAtomic(path, [&](int fd) { return platformWriteAt(fd, 0, data, n); });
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

bool platformCopyFileAtomic(const char* from, const char* to) {
  int in = platformOpenFile(from, fileRead);
  if (in < 0) return false;
  int64_t size = platformFileSize(in);
  bool ok = size >= 0 && replaceFileAtomic(to, [&](int out) { return copyContents(in, out, static_cast<uint64_t>(size)); });
  platformCloseFile(in);
  return ok;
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
