// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the message loop and shutdown of the program.
//
// runApplication is the whole life of the process: the single-instance
// lock, startUp, the message loop, shutDown. Tests call the middle steps
// themselves (the lock is taken once per process).
#pragma once

// The process entry's body; returns the exit code: 0, also for a second
// instance, which ends at once without a window; 1 when start-up cannot go
// on (reportStartFailure has told the tutor why).
int runApplication(int argc, char** argv);

// After the instance lock, in this order: folders, stores (with the first-
// run welcome), the main window, the session log, the first session, the
// window placement, the mailbox, the worker, and the handlers that save the
// stores when the system ends the session. A store restored or set aside is
// reported in the message dialog. False when the stores can't be loaded:
// the program then ends (reportStartFailure, exit status 1).
bool startUp();
// One line on standard error, "Tallyfox cannot start: <file>: <reason>",
// and the same text in the message dialog (when a display is there).
void reportStartFailure();

// Runs the message loop until cmdDestroyWindow.
void runMessageLoop();

// After the loop: waits for the worker thread, saves both stores, frees the
// session log and the window.
void shutDown();

// The system ends the session (SIGTERM, SIGHUP): the exit protocol without
// a question; any open dialog is dismissed. The stores are saved by
// shutDown once the worker has ended.
void endSessionBySignal();

// The session manager asks for the data to be saved: both stores are saved
// at once and the program runs on with the user database reopened.
void commitDataRequested();

// Installs the shell's hooks into state.hooks.
void installCoreHooks();
