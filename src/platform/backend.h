// What a backend provides to the platform layer. Exactly one backend is linked into
// a program: the terminal backend into zentavo, the headless backend into the tests
// and benchmarks.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/key_codes.h"

struct LocalDateTime {
  int year = 0, month = 0, day = 0, dayOfWeek = 0;
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

// True when the display is monochrome (mode 7); asked once when the program starts.
bool BackendIsMonochrome();
// Shows the screen memory, cursor and border; called each time the program waits.
void BackendPresent();
// Delivers the next key, waiting up to waitMs for one (0: no wait). shift tells
// whether Shift was held with it. A backend whose screen stands still may wait
// longer, until something comes, or while a clock is shown until its next second.
bool BackendNextKey(BiosKey& key, bool& shift, int waitMs);
// Whether input has already come that no key check has taken yet: more keys of a
// paste or of fast typing. Never waits.
bool BackendInputPending();
// Whether a clock that changes each second is on the screen (SetClockShown).
void BackendClockShown(bool shown);
// Whether the terminal tells Shift+Esc from Esc: it has shown that it reports Shift with
// Esc. Asked when the main screen is drawn; a terminal backend may wait a moment for the
// terminal's answers to its questions first.
bool BackendReportsShiftEsc();
void BackendBell();
void BackendSleep(int milliseconds);
// A count of milliseconds, 0 or more, that only goes forward, for timing what lasts a
// while.
long BackendMilliseconds();
LocalDateTime BackendNow();
// Memory available to a program started now, in kilobytes.
long BackendAvailableMemoryKb();
// Runs the user's shell interactively and takes the terminal back afterwards.
void BackendRunShell();
// Printer: BIOS-style status bits; a character sent to the print job (opened on the
// first character); the job ended. Write and close return false on failure.
std::uint8_t BackendPrinterStatus();
bool BackendPrinterWrite(std::string_view bytes);
bool BackendPrinterClose();
