// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's own state: everything the Qt windows side keeps between events,
// in one instance, `shell`. ("The shell" means the windows; the core reaches
// them only through state.hooks.)
//
// Lifetimes: "run" fields are put back by beginShellRun at the start of each
// startUp (tests run the program many times in one process); "process"
// fields keep their value for the whole process. Fields are the GUI thread's
// unless their comment names the worker too.
#pragma once
#include <atomic>
#include <cstdint>
#include <semaphore>

class MainWindow;
class QEventLoop;
class TemplateDialog;

struct ShellState {
  /* The windows (GUI thread; run) */
  MainWindow* mainWindow = nullptr;         // made by startUp, deleted by shutDown
  TemplateDialog* resultsDialog = nullptr;  // the open Results dialog, or null
  QEventLoop* mainLoop = nullptr;           // the program's message loop, while runMessageLoop runs
  bool windowDestroyed = false;             // cmdDestroyWindow has run

  /* Exit and the Results dialog (shared with the worker's hooks) */
  std::atomic<bool> exitUnderWay{false};    // run: set once the exit is confirmed (or the system ends the
                                            //   session); from then on no Results dialog opens; the worker reads it
  std::binary_semaphore resultsClosed{0};   // process: released on the GUI thread as a Results dialog closes (or
                                            //   cannot open), acquired by the worker waiting in runResultsDialog
  std::atomic<uint32_t> currentRun{0};      // process: bumped by installCoreHooks; a queued command of an earlier
                                            //   run is dropped

  /* Start-up and shutdown (GUI thread) */
  bool workerRunning = false;               // process: startUp started the worker, shutDown has not joined it
  bool terminationPending = false;          // process: a termination signal came before the main window existed;
                                            //   startUp acts on it once start-up is complete
  bool sessionHandlerInstalled = false;     // process: the session manager's save request is connected
};

extern ShellState shell;

// Puts the run fields back to their start values (startUp, before anything).
void beginShellRun();
