// The mailbox between the GUI thread and the session worker.
// See mailbox.cpp for the protocol.
#pragma once
#include <cstdint>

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

// Empties the mailbox: verdict 0, verdictEvent clear, mailboxFreeEvent set.
void initMailbox();
// Waits until the mailbox is free (state.hooks.waitForMailbox when set,
// else a plain wait), takes it, stores the request and wakes the worker.
// GUI thread.
void postRequest(uint32_t request);
// postRequest(3) with detailsTarget = userRow stored once the mailbox is taken.
void postEditUserRequest();
// verdict = 999, without waiting: the mailbox is held by the 3 or 5 request.
void markUserDetailsOpen();
// verdict = 7 and wake the worker, which re-locates the user and frees the mailbox.
void markUserDetailsClosed();
