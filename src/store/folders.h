// SPDX-License-Identifier: GPL-3.0-or-later
// The program's two folders and its read-me document.
//
// programFolder is the folder of the program file; dataFolder is where the
// settings file and the user database live: programFolder itself, unless the
// marker "DefSet.txt" stands beside the program and the program does not run
// from a removable drive, in which case it is the per-user folder
// <data home>/Corvanix/Tallyfox/ (created when used). Both texts end with
// "/" when not empty. They are decided once, at start-up, before the
// settings are read, and never change afterwards.
#pragma once

// Fills state.programFolder and state.dataFolder (see above).
void locateFolders();
// Asks the desktop to open the read-me in the user's language beside the
// program, else programFolder + "ReadMe.htm" (an absolute local path
// whenever programFolder is known). When the desktop cannot open it (no
// program for it, no such file), the shell is told, with the path, through
// state.hooks.reportReadMeNotOpened.
void openReadMe();

// Test hook: replaces what locateFolders asks the platform. programFolder
// (ending with "/") stands for the program's folder, dataHome (ending with
// "/") for the per-user data home; nullptr asks the platform. removable is
// 1 or 0 to force the removable-drive answer, -1 to ask the platform.
void setFolderOverrides(const char* programFolder, const char* dataHome, int removable);
void clearFolderOverrides();
