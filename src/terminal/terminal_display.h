// Showing the screen memory on the terminal (BackendPresent and its helpers).
#pragma once

// The terminal is smaller than 80 x 25: a notice is shown and keys are held.
bool TerminalTooSmall();
// Whether a present has drawn anything since the last key check that found no key
// (the idle wait sleeps longer when nothing did), and the mark of such a check.
bool ScreenChangedSinceEmptyCheck();
void NoteEmptyCheck();
