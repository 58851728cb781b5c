// The keyboard as the BIOS and DOS present it: keys as (character, scan code) pairs.
// Which call delivers an extended key in one read and which in two, and which one a
// screen should use: see the table in input/console_services.h.
#pragma once

#include <cstdint>

#include "platform/key_codes.h"

// Bits of the shift flags for the left and right Shift keys.
inline constexpr std::uint8_t kShiftFlagBits = 0x03;

// Keystroke status (int 16h, 01h). With wait, a check that finds no key shows the
// screen and idles first: the backend waits up to 20 ms for input, longer once the
// screen stands still, so polling loops stay idle.
bool BiosKeyAvailable(bool wait = true);
// Said by a loop that shows a clock while it waits for a key: while one is shown,
// a check on a screen that stands still wakes when the wall clock reaches its next
// whole second, so that the clock changes on the second; otherwise it sleeps until
// a key, a resize or a signal comes.
void SetClockShown(bool shown);
// Whether a key is already there to be read, without waiting or showing the screen:
// in the type-ahead buffer, the scan code of a key read halfway, or input that has
// come (a paste, or keys typed faster than the program takes them).
bool KeyInputPending();
// Read keystroke (int 16h, 00h): waits for a key and takes it.
BiosKey BiosReadKey();
// Shift flags (int 16h, 02h) as they were with the last key read: bit 0 or 1 = Shift.
std::uint8_t BiosShiftFlags();
// Whether the keyboard tells Shift+Esc from Esc: the terminal has shown that it reports
// Shift with Esc. Where it has not, Ctrl+Q (read as Esc with Shift held) stands in.
bool ShiftEscReported();
// Direct console input (int 21h, 06h): no wait; an extended key comes in two calls,
// a 0 first (returned as false) and then its scan code.
bool DosDirectInput(std::uint8_t& ch);

// Empties the type-ahead buffer and the pending scan code.
void ResetKeyboard();

// Reads a key, waiting for one; an extended key reads as 0 and then, on the next
// call, its scan code (shared with DosDirectInput).
std::uint8_t DosReadKey();
