// The program's entry: creates every window once, in the fixed order, and runs the
// message loop.
#pragma once

#include "platform/Types.h"

// Runs the program with the command-line text (without the program's own name).
// Returns 0.
int WinMain(const String& commandline);

// Creates the 20 windows in their fixed order (the main window first).
void CreateProgramWindows();
