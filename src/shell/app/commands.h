// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu and the command handler of the main window.
//
// Every action of the menu, the close box, the keyboard shortcuts and the
// session worker reaches the GUI thread as a command id (state/commands.h)
// and is carried out by handleCommand. The menu is rebuilt from nothing each
// time it opens; the choice is posted as a command, not returned.
#pragma once
#include <cstdint>

#include "shell/app/shell_state.h"
#include "state/commands.h"

// Set when the user has confirmed an exit (or the system ends the session);
// from then on a Results dialog is not opened.
bool exitUnderWay();
void setExitUnderWay(bool value);

// Builds and shows the context menu with its right edge at the mouse cursor.
void showContextMenu();

// Carries out one command (ids not listed are ignored).
void handleCommand(uint32_t id);

// The exit protocol without its question: records the placement, closes a
// Results dialog on screen, sets drillState to drillExiting and wakes the worker.
void beginExit();
