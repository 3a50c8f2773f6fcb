// SPDX-License-Identifier: GPL-3.0-or-later
// The process-wide state record.
//
// Everything the two threads (the GUI thread and the session worker) share
// lives here, in one instance, `state`. The rules that keep it race-free:
//   - settings: shared words are read and written through settingGet/
//     settingSet (std::atomic_ref), so the block stays a byte-exact record;
//   - drill numbers and mailbox words are std::atomic;
//   - drill texts and the session log are guarded by drillTextLock, held
//     only for the copy in or out (painting copies them under it);
//   - userTable and its transfer buffers are guarded by userTableLock, held
//     for each whole sequence of engine calls (fill a buffer then put; get
//     then read the buffer). It is recursive so that storage operations can
//     nest (deleteUser sorts).
// Debug builds check these rules as the program runs (checked_lock.h and the
// helpers at the end of this file): a procedure that needs a lock asserts
// lockHeld, one that belongs to a thread asserts onGuiThread or
// offGuiThread, and the two locks are never held together.
// Windows and widgets are the shell's and are not part of this record.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/platform.h"
#include "format/settings_block.h"
#include "format/text.h"
#include "format/table.h"
#include "state/checked_lock.h"

constexpr uint32_t sessionLogCapacity = 10240000;  // bytes of the session log buffer
constexpr uint32_t sessionLogLimit = 10000000;     // answer lines stop at this length

// ---- Drill states: the word drillState ---------------------------------
//
// Transitions and the procedure that performs each:
//
//   ready    -> awaiting   [advanceProblem: a click or Enter]
//   awaiting -> awaiting   [generateProblem under automatic advance: the next problem]
//   awaiting -> ready      [the worker's after-answer step under manual advance;
//                           startSessionLog, through resetDrill]
//   any      -> exiting    [beginExit, the exit command]
//
// exiting is final: setDrillState and advanceProblem never move off it, so
// the worker, which checks it after every pass, always leaves its loop.
// Time is counted while the state is above drillReady.
enum DrillState : uint32_t {
  drillReady = 0,       // no problem awaits an answer: "Ready?" or an answered problem (manual advance)
  drillAwaiting = 5,    // a problem awaits its answer
  drillExiting = 666,   // the program is shutting down
};

// ---- Mailbox words: the word verdict --------------------------------------
//
// One request at a time; only the GUI thread posts (postRequest, after
// mailboxFreeEvent), and the worker takes and clears (sessionWorkerPass).
//
//   none -> correct|incorrect   [enterDigit, through postRequest]
//   correct|incorrect -> recorded  [sessionWorkerPass: recordAnswer]
//   correct|incorrect -> none   [sessionWorkerPass: the problem was withdrawn meanwhile]
//   recorded -> none            [sessionWorkerPass: the after-answer step]
//   none -> editUser|addUser    [postEditUserRequest, postRequest]
//   editUser|addUser -> dialogOpen  [markUserDetailsOpen, as the User Details dialog opens]
//   dialogOpen -> none          [the User Details dialog as it closes]
//   none -> refreshUser         [markUserDetailsClosed]
//   refreshUser -> none         [sessionWorkerPass: refreshUser]
//   recorded -> none            [the Results dialog's closing, or finishSession without one]
//
// Whenever the worker puts the word back to none it sets mailboxFreeEvent.
// dialogOpen and refreshUser are stored without waiting: the mailbox is
// still held by the editUser or addUser request that led to the dialog.
enum MailboxValue : uint32_t {
  verdictNone = 0,        // nothing pending
  verdictCorrect = 1,     // answer entry: the answer just typed was correct
  verdictIncorrect = 2,   // answer entry: it was incorrect
  requestEditUser = 3,    // cmdEditUser: show the current user's details (detailsTarget = userRow)
  requestAddUser = 5,     // cmdAddUser: add a user and show it
  requestRefreshUser = 7, // the user details dialog has closed: re-locate the current user
  verdictRecorded = 10,   // worker: answer recorded, the after-answer step is due
  requestDialogOpen = 999 // the user details dialog is open: the worker leaves the mailbox alone
};

// ---- What the User Details dialog shows: the word detailsTarget ------------
//
// A user row (0 and up) or one of these.
enum DetailsTarget : int32_t {
  detailsNone = -1,       // no user: the dialog shows empty fields (every user deleted)
  detailsAddFirst = -2,   // "Add User": add a user first, then show it
  detailsResults = -3,    // the Results dialog of a finished session (set by finishSession)
};

// What the core asks of the window side: the hooks the Qt shell (or a test)
// fills before the worker starts; a null hook does nothing. ("The shell"
// elsewhere means the Qt windows themselves, never this record.)
struct CoreHooks {
  void (*requestRepaint)();           // any thread: queued repaint of what changed on the drill screen
  void (*postCommand)(uint32_t id);   // any thread: queued handleCommand(id) on the GUI thread
  void (*openContextMenu)();          // GUI thread (M key, right click): the menu at the mouse cursor
  void (*runResultsDialog)();         // worker thread: Results dialog on the GUI thread, returns once closed
  int32_t (*askWelcome)();            // GUI thread, before any window: first-run message, returns 1 or 2
  void (*waitForMailbox)();           // GUI thread: wait until mailboxFreeEvent is set while keeping
                                      // a Results dialog usable (null: a plain blocking wait)
  void (*reportReadMeNotOpened)(const char* path);  // GUI thread: the desktop could not open the
                                      // read-me at path (null: nothing is shown)
  const char* (*translate)(const char* context, const char* text);
                                      // any thread: text in the user's language (UTF-8), valid until
                                      // the language changes; null: the English text itself
};

struct ProgramState {
  /* Settings */
  SettingsBlock settings;              // 1000-byte record; shared words via settingGet/settingSet

  /* Folders (written once by locateFolders on the GUI thread before the worker starts) */
  char programFolder[600];             // folder of the program file, ends with "/"; empty if unknown
  char dataFolder[600];                // folder of the settings file and user database, ends with "/"

  /* Drill state: numbers (std::atomic; which thread writes is noted per field) */
  std::atomic<uint32_t> drillState;    // DrillState (table above; drillExiting is final);
                                       //   GUI (click, Enter, menu, exit) and worker (advance, reset)
  std::atomic<uint32_t> firstOperand;  // operand a of the last problem (the base for Squ); generateProblem
  std::atomic<uint32_t> secondOperand; // operand b of the last problem; generateProblem
  std::atomic<uint32_t> expectedAnswer;   // 0..998001, answer of the current problem; generateProblem
  std::atomic<uint32_t> problemTime;   // ms since the problem was shown; worker adds, generateProblem zeroes
  std::atomic<uint32_t> sessionTime;   // ms of the running session; worker adds, startSessionLog zeroes
  std::atomic<uint32_t> sessionAnswered;  // answers recorded this session; worker (recordAnswer)
  std::atomic<uint32_t> sessionCorrect;   // of them correct and not slow; worker (recordAnswer)
  std::atomic<uint32_t> cellAnswered;  // 0..65535, lifetime answers of user/mode/level (low half of the
                                       //   cell); loadCurrentUser (either thread), recordAnswer (worker)
  std::atomic<uint32_t> cellCorrect;   // 0..65535, lifetime correct-in-time answers (high half); the same

  /* Drill state: texts (guarded by drillTextLock; written by either thread, painted by the GUI) */
  CheckedLock<std::mutex> drillTextLock;  // held only while a text is copied in or out; never nested
                                       //   with userTableLock
  char problemText[300];               // the problem, or "Ready?"
  char spokenProblem[300];             // problemText in words for speech ("7 plus 5"); generateProblem,
                                       //   resetDrill
  char answerText[64];                 // "= " and the digits typed, or "Click screen to start"
  char feedbackText[64];               // empty or the verdict
  char modeCaption[64];                // type name, blank, range caption
  char userName[100];                  // current user's name
  char sessionScoreText[64];           // "C of N (P%)" of the running session
  char lifetimeScoreText[64];          // the same for the user's lifetime in this type and range
  std::unique_ptr<char[]> sessionLog;  // sessionLogCapacity bytes, allocated at start-up by the GUI thread;
                                       //   written by the worker and resetDrill, read by the Results dialog
  uint32_t sessionLogLength;           // characters in sessionLog, < sessionLogCapacity

  /* Mailbox */
  std::atomic<uint32_t> verdict;       // MailboxValue (table above); GUI posts (after mailboxFreeEvent),
                                       //   worker takes and clears
  std::atomic<int32_t> detailsTarget;  // user row to show, or a DetailsTarget; GUI (edit request,
                                       //   dialog) and worker (add request, session end)
  Event verdictEvent;                  // wakes the worker; reset by the worker on every pass
  Event mailboxFreeEvent;              // set while the mailbox may take a request

  /* User database (guarded by userTableLock) */
  CheckedLock<std::recursive_mutex> userTableLock;  // held for each whole sequence of engine calls
  TableState userTable;                // "TALY.lbf", open from loadStorage to saveStorage

  /* Dialog guards (GUI thread only) */
  uint32_t optionsOpen;                // 1 while the Options dialog shows
  uint32_t aboutOpen;                  // 1 while the about box shows

  /* Shell */
  CoreHooks hooks;                    // set by the shell before the worker starts

  /* Threads (for the debug checks only) */
  std::atomic<std::thread::id> guiThread;  // the GUI thread, recorded by markGuiThread at start-up;
                                           //   none where a test plays both sides on one thread
};

extern ProgramState state;

// Puts the record back into its start-of-process state (zero settings,
// closed table, empty texts, events clear); the session log is freed. The
// table must already be closed. Used by tests between cases.
void resetProgramState();

// ---- Small helpers over the record ---------------------------------------

// Asks the shell for a repaint of the drill screen; safe from any thread.
inline void requestRepaint() {
  if (state.hooks.requestRepaint) state.hooks.requestRepaint();
}

// Posts a command to the main window; safe from any thread.
inline void postCommand(uint32_t id) {
  if (state.hooks.postCommand) state.hooks.postCommand(id);
}

// A text the user reads, in the user's language: every English text the
// core shows goes through here with the context it is translated in. The
// build's translation scan (lupdate) collects the calls with two literal
// arguments; texts kept in tables are marked with markText, which collects
// them without translating, and go through localText where they are used.
inline const char* localText(const char* context, const char* text) {
  return state.hooks.translate ? state.hooks.translate(context, text) : text;
}
constexpr const char* markText(const char* /*context*/, const char* text) { return text; }

// Opens the context menu at the mouse cursor; GUI thread.
inline void openContextMenu() {
  if (state.hooks.openContextMenu) state.hooks.openContextMenu();
}

// Replaces a drill text under drillTextLock, cut to the field's size
// without splitting a character.
template <size_t N>
inline void drillTextSet(char (&field)[N], const char* text) {
  std::lock_guard g(state.drillTextLock);
  textFit(text, field, N - 1);
}

// Copies a drill text out under drillTextLock.
template <size_t N>
inline void drillTextGet(const char (&field)[N], char (&out)[N]) {
  std::lock_guard g(state.drillTextLock);
  copyBytes(field, out, N);
}

// ---- Checked invariants (assert; debug builds only) -----------------------

constexpr bool isDrillState(uint32_t value) {
  return value == drillReady || value == drillAwaiting || value == drillExiting;
}

constexpr bool isMailboxValue(uint32_t value) {
  switch (value) {
    case verdictNone: case verdictCorrect: case verdictIncorrect: case requestEditUser: case requestAddUser:
    case requestRefreshUser: case verdictRecorded: case requestDialogOpen:
      return true;
    default:
      return false;
  }
}

// Records the calling thread as the GUI thread (start-up, before the worker).
inline void markGuiThread() { state.guiThread.store(std::this_thread::get_id()); }

// For a procedure of the GUI thread: true on it, or when none is recorded.
inline bool onGuiThread() {
  const std::thread::id gui = state.guiThread.load();
  return gui == std::thread::id() || gui == std::this_thread::get_id();
}

// For a procedure of the worker side: true off the GUI thread, or when none
// is recorded.
inline bool offGuiThread() {
  const std::thread::id gui = state.guiThread.load();
  return gui == std::thread::id() || gui != std::this_thread::get_id();
}
