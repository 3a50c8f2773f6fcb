// SPDX-License-Identifier: GPL-3.0-or-later
// Command ids of the main window: what the context menu, the keyboard
// shortcuts and the session worker send to the GUI thread's handleCommand.
#pragma once
#include <cstdint>

enum CommandId : uint32_t {
  cmdHelp = 2000,
  cmdOptions = 2001,
  cmdExit = 2002,
  cmdAbout = 2003,
  cmdDestroyWindow = 2012,
  cmdToggleTransparent = 2013,
  cmdToggleOnTop = 2014,
  cmdAddUser = 2015,
  cmdOpenUserDetails = 2018,
  cmdLevelFirst = 2210,  // + level 0..6
  cmdModeFirst = 2220,   // + mode 0..5
  cmdEditUser = 2300,
  cmdProgress = 2301,        // menu "Progress of " + user name; the P key
  cmdHistoryDamaged = 2302,  // the worker: the answer history was set aside (tell the tutor)
  cmdUserFirst = 3000,   // + user row; no upper bound
};
