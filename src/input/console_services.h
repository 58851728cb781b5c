// Keyboard, cursor, display, printer and speaker services used by every screen.
//
// Reading keys. Every call takes keys from the one type-ahead buffer, where a key is a
// character and a scan code; an extended key (a function or cursor key) has character 0.
// The calls differ in whether they wait for a key, and in how an extended key comes:
//
//   ReadKeyPress    BIOS keystroke status and read  no wait  one read: Extended, Key = scan
//   BiosReadKey     BIOS read keystroke             waits    one read: ch 0 and the scan
//   PollKey         DOS direct console input        no wait  two reads: false, then the scan
//   ReadConsoleKey  the console's read-a-key        waits    two reads: 0, then the scan
//     (DosReadKey)
//
// Scan is the key's scan code. BiosReadKey and DosReadKey are in platform/keyboard.h,
// ReadConsoleKey in platform/console.h. The two-read calls share the pending scan code,
// so they may be mixed. A check that finds no key first shows the screen and idles
// briefly (once the screen stands still the terminal sleeps until input, a resize or a
// signal, or the next second of a clock shown), so a loop that asks until a key comes
// does not spin; FlushKeyboard never waits.
//
// A new screen reads its keys with ReadKeyPress, called until it reports one: F3 and "="
// stay apart, and no key needs a second read. PollKey serves the waits for any key and the
// loops that compare codes alone, where a function key's second byte is what counts. A
// screen that only waits calls WaitKeyPress or WaitPolledKey; a screen with work to do
// between the checks (the desk tools' clocks) writes its own loop over ReadKeyPress.
#pragma once

#include <cstdint>

// A key as the program sees it: the character, or the scan code when Extended.
struct KeyPress {
  std::uint8_t Key = 0;
  bool Extended = false;
};

// False at once when no key is waiting, leaving Key and Extended unchanged.
bool ReadKeyPress(std::uint8_t& Key, bool& Extended);
// Direct console input without waiting; an extended key arrives in two calls.
bool PollKey(std::uint8_t& Key);
// ReadKeyPress asked until it reports a key.
void WaitKeyPress(std::uint8_t& Key, bool& Extended);
// PollKey asked until it reports a key: its character, or an extended key's scan code.
std::uint8_t WaitPolledKey();
// Drops the keys typed ahead, without waiting.
void FlushKeyboard();

bool IsMonochrome();
void SetCursorVisible(bool On);
bool CursorIsVisible();
void SetBorderColor(std::uint8_t Color);

bool PrinterReady();
void PrinterFormFeed();
std::int16_t PrinterErrorCode();

// The warning: one tone of the speaker (Tone), as long as its two tones played twice.
void WarningBeep();

// Normal colours taken from the current text attribute; SetHighlight swaps them, and
// while it is on the text written marks the focus point (platform/focus.h).
void CaptureTextColors();
void SetHighlight(bool On);
