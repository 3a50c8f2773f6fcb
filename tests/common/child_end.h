// SPDX-License-Identifier: GPL-3.0-or-later
// How a forked child ended, for the kill tests: a child that a fault hook
// may kill either runs to its end (exits) or dies of SIGKILL.
#pragma once
#include <sys/types.h>
#include <sys/wait.h>

#include <csignal>

struct ChildEnd {
  bool exited = false;  // ran to its end; exitStatus says how
  int exitStatus = -1;
  bool killed = false;  // died of SIGKILL
};

// Waits for the child and tells how it ended.
inline ChildEnd waitForChild(pid_t child) {
  int status = 0;
  ChildEnd end;
  if (waitpid(child, &status, 0) != child) return end;
  end.exited = WIFEXITED(status);
  if (end.exited) end.exitStatus = WEXITSTATUS(status);
  end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return end;
}
