// SPDX-License-Identifier: GPL-3.0-or-later
// Sessions and the session worker. See session.cpp for the module's rules.
#pragma once
#include <cstdint>

// Starts the worker thread (sessionWorker); joinSessionWorker waits for it
// after drillExiting has made it leave its loop.
void startSessionWorker();
void joinSessionWorker();

// The worker thread: passes until drillState is drillExiting, then posts cmdExit,
// flushes and closes the user database and posts cmdDestroyWindow.
void sessionWorker();

// Records the answer of the current problem: session counters, the user's
// statistics cell, a session log line and the score texts. Worker thread.
void recordAnswer(bool correct);
// Puts the drill screen into its ready state for a new session.
void resetDrill();
// Clears the session counters and texts and begins a new session log.
void startSessionLog();
// Reloads userName and the statistics cell of userRow/mode/level and zeroes
// the session counts. A userRow that names no user in use becomes the first
// user's row.
void loadCurrentUser();
// Ends a session by count: summary line, the Results dialog (detailsTarget
// -3; blocks the calling worker until it closes), then resetDrill.
void finishSession();

// ---- Pieces of the worker, for tests -------------------------------------

// How the worker waits between passes: at most `milliseconds`, returning
// early when verdictEvent is set. Defaults to verdictEvent.wait. Tests
// replace it (before the worker starts) to drive time without sleeping.
extern bool (*workerWait)(uint32_t milliseconds);
// The worker's first step: zero the times, ready the drill state (an exit
// under way is kept) and read the tick count.
void sessionWorkerBegin();
// One pass: count the time since the last pass, act on the mailbox, ask for
// a repaint. Does not wait.
void sessionWorkerPass();
// The worker's last step, after its loop.
void sessionWorkerEnd();
