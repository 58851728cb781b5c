// Showing the screen memory on the terminal (BackendPresent and its helpers).
#pragma once

// Blinking text (attribute bit 7) shown steady and in bold, as --no-blink asks; the
// environment variable ZENTAVO_NO_BLINK set to a non-empty value asks the same. Set
// before the terminal starts.
void ShowBlinkingTextSteady(bool steady);

// The terminal is smaller than 80 x 24: a notice is shown instead of the screen, and
// what is typed is dropped (Ctrl+Q ends the program).
bool TerminalTooSmall();
// Whether a present has drawn anything since the last key check that found no key
// (the idle wait sleeps longer when nothing did), and the mark of such a check.
bool ScreenChangedSinceEmptyCheck();
void NoteEmptyCheck();
