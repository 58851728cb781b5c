// Control of the headless backend: scripted keys, counted time, the screen read back,
// and recorders for the bell, the printer and the command interpreter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/heap.h"
#include "platform/key_codes.h"
#include "platform/printer.h"

struct HeadlessOptions {
  bool monochrome = false;
  // The keyboard tells Shift+Esc from Esc, as the PC's did.
  bool reportsShiftEsc = true;
  std::size_t heapBudget = kHeapBudget;
  LocalDateTime start{2026, 12, 22, 2, 10, 30, 0, 0};  // a Tuesday morning
  // Ready: not busy, selected.
  std::uint8_t printerStatus = PrinterBits::NotBusy | PrinterBits::Selected;
  bool printerFails = false;  // writes to the print job fail
  long availableMemoryKb = 600;
};

// Thrown when the program waits for a key and the script has none left.
struct ScriptExhausted {};

// Fresh screen memory, BIOS data, console, keyboard, heap, clock and recorders.
void HeadlessReset(const HeadlessOptions& options = {});

// The extended keys a key script names, with their scan codes. The fuzz check numbers
// its input bytes in this order.
struct ExtendedKeyName {
  std::string_view name;
  std::uint8_t scan;
};
inline constexpr std::array<ExtendedKeyName, 22> kExtendedKeyNames = {{
    {"F1", Scan::F1},       {"F2", Scan::F2},      {"F3", Scan::F3},     {"F4", Scan::F4},
    {"F5", Scan::F5},       {"F6", Scan::F6},      {"F7", Scan::F7},     {"F8", Scan::F8},
    {"F9", Scan::F9},       {"F10", Scan::F10},    {"F11", Scan::F11},   {"F12", Scan::F12},
    {"Home", Scan::Home},   {"Up", Scan::Up},      {"PgUp", Scan::PgUp}, {"Left", Scan::Left},
    {"Right", Scan::Right}, {"End", Scan::End},    {"Down", Scan::Down}, {"PgDn", Scan::PgDn},
    {"Ins", Scan::Insert},  {"Del", Scan::Delete},
}};

// Appends a key script (fuzz_seed reads the keys of the fuzz input by the same names).
// Plain characters are typed as they stand (UTF-8, taken as code page 437; a "}"
// outside braces too); braces name keys and actions:
//   {Enter} {Esc} {Tab} {Bksp} {CtrlBksp} {Space}
//   {ShiftEsc}   Esc with Shift held (the program's end in the main menu)
//   {F1}..{F12} {Home} {Up} {PgUp} {Left} {Right} {End} {Down} {PgDn} {Ins} {Del}
//                the extended keys of kExtendedKeyNames
//   {Ctrl+Q}     a control character: Ctrl and a capital letter A to Z
//   {Scan 48}    an extended key by its scan code, 0 to 255 (this one has the code of
//                "0" and is not "0": what compares codes alone cannot tell them apart)
//   {Down*3}     any of the keys above three times ({Ctrl+Q*2}, {Scan 48*2});
//                {Ahead} before it marks the first alone
//   {Wait 500}   500 ms of counted time pass with no key: the program's timed waits
//                use it up, each taking at most what it waits for
//   {Snap}       the screen is recorded when the program next waits for a key
//   {Ahead}      the next key is typed ahead: a check that does not wait finds it, so
//                a keyboard flush drops it (without, a key comes only to a wait)
//   {{           a literal "{"
// Throws std::invalid_argument on an unknown name, a bad number or an unclosed "{".
void HeadlessQueueKeys(std::string_view script);
bool HeadlessScriptDone();  // every key and wait of the script has been used
// A key or a wait appended to the script directly, without script notation.
void HeadlessQueueKey(BiosKey key, bool shift = false);
void HeadlessQueueWait(long ms);
// The keys the program has taken from the script in this run.
std::size_t HeadlessKeysTaken();
// Called each time the program waits for a key (a check that may wait), before the
// script's next event is taken: the fuzz target checks the screen there. A hook may
// throw ScriptExhausted to end the run as if the script had run out. HeadlessReset
// clears it.
using HeadlessWaitHook = void (*)();
void HeadlessSetWaitHook(HeadlessWaitHook hook);

// A screen image: 25 rows of 80 characters and attributes, with the cursor.
struct ScreenImage {
  std::string chars;  // kScreenRows * kScreenCols PC bytes
  std::string attrs;  // the same count of attribute bytes
  int cursorRow = 1, cursorCol = 1;
  bool cursorShown = true;
  std::uint8_t border = 0;
};
ScreenImage HeadlessScreen();
const std::vector<ScreenImage>& HeadlessSnapshots();
// The screen's text as 25 lines of UTF-8, each followed by a newline.
std::string ScreenText(const ScreenImage& image);
// One row (1-based) as UTF-8.
std::string ScreenRowText(const ScreenImage& image, int row);
// len cells of a row from col (both 1-based) as UTF-8.
std::string ScreenTextAt(const ScreenImage& image, int row, int col, int len);
std::uint8_t ScreenAttrAt(const ScreenImage& image, int row, int col);

int HeadlessBellCount();
long HeadlessElapsedMs();
const std::string& HeadlessPrinterOutput();  // bytes sent to print jobs
int HeadlessPrintJobs();                     // jobs ended
int HeadlessShellRuns();
// Whether the program waited for a key after the script ran out, and the screen at
// that moment, taken before the run unwound.
bool HeadlessScriptExhausted();
const ScreenImage& HeadlessExhaustedScreen();
// Whether the program said that a clock is on the screen: while it waits for a key,
// the state at that wait (a run that stops there keeps it).
bool HeadlessClockShown();
// The screen as it was when the command interpreter last started.
const ScreenImage& HeadlessShellScreen();
void HeadlessSetPrinterStatus(std::uint8_t status);
// The next print job's end fails although its writes went through, as when lp ends
// with an error after reading its text.
void HeadlessFailNextPrintJobEnd();
