// SPDX-License-Identifier: GPL-3.0-or-later
// The mailbox: one request word, `verdict`, guarded by two manual-reset
// events, plus `detailsTarget` for the user details dialog.
//
// Protocol:
//   - mailboxFreeEvent is set while the mailbox may take a request. Only the
//     GUI thread posts: it waits for the event, resets it, stores the
//     request and sets verdictEvent to wake the worker. So at most one
//     request is pending at a time.
//   - The worker takes a request on its next pass and, whenever it puts
//     verdict back to 0, sets mailboxFreeEvent.
//   - An answer moves 0 -> 1|2 -> 10 -> 0; a user request 0 -> 3|5 -> 999
//     (dialog open) -> 0 (dialog closing) -> 7 -> 0 (worker, after the user
//     refresh). 999 and 7 are stored without waiting: the mailbox is still
//     held by the 3 or 5 that led to the dialog.
// verdict and detailsTarget are atomics; the events order the hand-over.
#include "drill/mailbox.h"

#include <cassert>

#include "state/state.h"

void initMailbox() {
  state.verdict.store(verdictNone);
  state.verdictEvent.reset();
  state.mailboxFreeEvent.set();
}

// Waits until the mailbox is free and takes it. The shell's wait keeps a
// Results dialog usable meanwhile; without a shell (tests) it is a plain wait.
static void takeMailbox() {
  if (state.hooks.waitForMailbox)
    state.hooks.waitForMailbox();
  else
    state.mailboxFreeEvent.waitForever();
  state.mailboxFreeEvent.reset();
  // A free mailbox holds no word (the shell's wait also gives up once the
  // window is gone, which happens only after the exit began).
  assert(state.verdict.load() == verdictNone || state.drillState.load() == drillExiting);
}

// Only these words are posted; the others are the worker's or the dialog's.
[[maybe_unused]] static bool isPostedRequest(uint32_t request) {
  return request == verdictCorrect || request == verdictIncorrect || request == requestEditUser ||
         request == requestAddUser || request == requestRefreshUser;
}

static void deliver(uint32_t request) {
  assert(onGuiThread());
  assert(isPostedRequest(request));
  state.verdict.store(request);
  state.verdictEvent.set();
}

void postRequest(uint32_t request) {
  takeMailbox();
  deliver(request);
}

void postEditUserRequest() {
  takeMailbox();
  state.detailsTarget.store(static_cast<int32_t>(settingGet(state.settings.userRow)));
  deliver(requestEditUser);
}

void markUserDetailsOpen() {
  assert(onGuiThread());
  assert(state.verdict.load() == requestEditUser || state.verdict.load() == requestAddUser);
  state.verdict.store(requestDialogOpen);
}

void markUserDetailsClosed() { deliver(requestRefreshUser); }
