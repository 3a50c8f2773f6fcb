// The context menu and the command handler of the main window.
//
// Every action of the menu, the close box, the keyboard shortcuts and the
// session worker reaches the GUI thread as a command id (state/commands.h)
// and is carried out by handleCommand. The menu is rebuilt from nothing each
// time it opens; the choice is posted as a command, not returned.
#pragma once
#include <cstdint>

#include "state/commands.h"

class MainWindow;
class QEventLoop;
class TemplateDialog;

// The shell's own state: the windows and the exit protocol. GUI thread only,
// except exitUnderWay, which the worker's hooks read.
struct ShellState {
  MainWindow* mainWindow = nullptr;
  TemplateDialog* resultsDialog = nullptr;  // the open Results dialog, or null
  QEventLoop* mainLoop = nullptr;           // the program's message loop, when it runs
  bool windowDestroyed = false;             // cmdDestroyWindow has run
};
extern ShellState shell;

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
