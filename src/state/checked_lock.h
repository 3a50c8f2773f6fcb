// SPDX-License-Identifier: GPL-3.0-or-later
// Locks that know who holds them, for the debug checks of the state record.
//
// std::mutex and std::recursive_mutex cannot say whether the calling thread
// holds them. CheckedLock wraps one and, in builds with assertions (no
// NDEBUG), keeps beside it the owning thread and the depth of its holds, so
// that a procedure can state its precondition as
// assert(lockHeld(state.userTableLock)). It also checks the record's lock
// order: its locks are never nested, so a thread that takes one of them while
// it holds another fails an assertion (a per-thread count of the record's
// locks held). Taking the same recursive lock again is not nesting.
//
// The owner word is an atomic written only by the holder (set on the first
// hold, cleared before the last release), so another thread reads either
// "none" or a thread that is not itself; depth is touched only by the holder.
// In a release build (NDEBUG) a CheckedLock is the bare mutex.
#pragma once
#include <atomic>
#include <cassert>
#include <cstdint>
#include <thread>

#ifndef NDEBUG
// How many of the record's locks the calling thread holds (0 or 1).
inline uint32_t& recordLocksHeldHere() {
  thread_local uint32_t held = 0;
  return held;
}
#endif

template <class Mutex>
class CheckedLock {
 public:
  void lock() {
    mutex_.lock();
    entered();
  }
  bool try_lock() {
    if (!mutex_.try_lock()) return false;
    entered();
    return true;
  }
  void unlock() {
    leaving();
    mutex_.unlock();
  }
  // True when the calling thread holds the lock (always true without checks).
  bool heldHere() const {
#ifndef NDEBUG
    return owner_.load(std::memory_order_relaxed) == std::this_thread::get_id();
#else
    return true;
#endif
  }

 private:
#ifndef NDEBUG
  void entered() {
    if (depth_++ > 0) return;
    assert(recordLocksHeldHere() == 0 && "the record's locks are never nested");
    recordLocksHeldHere()++;
    owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  }
  void leaving() {
    assert(heldHere() && "released by a thread that does not hold it");
    if (--depth_ > 0) return;
    owner_.store(std::thread::id(), std::memory_order_relaxed);
    recordLocksHeldHere()--;
  }
  std::atomic<std::thread::id> owner_{};  // the holder, or none
  uint32_t depth_ = 0;                    // holds by the owner (recursive locks)
#else
  void entered() {}
  void leaving() {}
#endif
  Mutex mutex_;
};

// assert(lockHeld(state.userTableLock)): the caller holds the lock.
template <class Mutex>
inline bool lockHeld(const CheckedLock<Mutex>& lock) {
  return lock.heldHere();
}
