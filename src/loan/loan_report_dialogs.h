// The loan report's dialogs: the names and the output device asked for at the first P
// of a schedule screen, and the box that shows an output error. Each works on the
// report session and the loan form's QuitRequested and LastKey.
#pragma once

#include <cstdint>

// The names prompt, then the three names when they are to be printed.
void AskLoanNames();
// The choice of the printer or a disk file, the file's name and the overwrite
// question; the chosen output is opened, and a failure shown in the output error box.
void AskOutputDevice();
// The output error box; afterwards the session needs a device again.
void ShowOutputError(std::int16_t Code);
