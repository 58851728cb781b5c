// The temporary exit to the command interpreter (F6 in the main menu).
#pragma once

#include <string>

// Hides the main window, tells how much memory is free and how to come back, runs the
// user's command interpreter, then shows the main window again as it was.
void RunDosShell();

// The memory line the shell's screen starts with: whole kilobytes free less two.
std::string FreeMemoryText();
