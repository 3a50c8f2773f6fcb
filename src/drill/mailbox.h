// SPDX-License-Identifier: GPL-3.0-or-later
// The mailbox between the GUI thread and the session worker.
// See mailbox.cpp for the protocol; the words are MailboxValue (state/state.h).
#pragma once
#include <cstdint>

#include "state/state.h"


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
