// The temporary exit to the command interpreter.
#pragma once

void RunDosShell();
