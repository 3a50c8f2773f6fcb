// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM and SIGHUP delivered to the GUI thread: the signal handler writes
// one byte into a pipe and a socket notifier on the other end calls back in
// the event loop, where anything may be done.
#pragma once

// Installs the handlers once per process; later calls replace the callback.
void installTerminationHandler(void (*onTerminate)());
