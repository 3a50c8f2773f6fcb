// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM and SIGHUP through a self-pipe (see termination.h).
#include "shell/platform/termination.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>

// The read end [0] is watched by the notifier and the handler writes to the write end [1]; -1
// means the pipe does not exist yet.
static int signalPipe[2] = {-1, -1};
static std::atomic<void (*)()> callback{nullptr};

// Async-signal-safe: one write, errno kept.
static void onSignal(int) {
  // write may change errno, so the interrupted code gets back the value it had.
  int saved = errno;
  char byte = 1;
  ssize_t written = ::write(signalPipe[1], &byte, 1);
  (void)written;
  errno = saved;
}

void installTerminationHandler(void (*onTerminate)()) {
  callback.store(onTerminate);
  // An existing pipe means the handlers are already installed, so a later call only swaps the
  // callback.
  if (signalPipe[0] >= 0) return;
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char buffer[32];
    // Drains every pending byte, and O_NONBLOCK ends the loop once the pipe is empty, so several
    // quick signals give one callback.
    while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
    }
    if (auto call = callback.load()) call();
  });
  struct sigaction action = {};
  action.sa_handler = &onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}
