// SPDX-License-Identifier: GPL-3.0-or-later
// The one instance of the shell's own state (see shell_state.h).
#include "shell/app/shell_state.h"

ShellState shell;

void beginShellRun() {
  shell.mainWindow = nullptr;
  shell.resultsDialog = nullptr;
  shell.mainLoop = nullptr;
  shell.windowDestroyed = false;
  shell.exitUnderWay.store(false);
}
