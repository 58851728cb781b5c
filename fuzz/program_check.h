// The whole program under arbitrary keys: the bytes of an input become keys, the
// program runs headless from its entry on them, and what must always hold is checked.
// Used by the libFuzzer target and by the replay of kept inputs in the tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The most keys one input gives the program; later bytes are not used.
inline constexpr std::size_t kMaxFuzzKeys = 400;

// Runs the program on the input. Empty when everything held; otherwise what failed,
// with the screen it failed on.
//
// The first byte chooses the run's conditions (bit 0 a monochrome display, bit 1 no
// settings file, bit 2 a settings file of the next four bytes, bit 3 a printer that
// is not ready, bit 4 a printer whose writes fail, bit 5 a New Year's Eve start);
// every later byte is one key of ProgramKeyOfByte.
//
// Checked after every input: the program ended only by Shift+Esc (or ran out of
// keys), and then with a black border and the cursor shown; no "nan", "inf" or exponent notation on
// the screen whenever it waited for a key; the heap within its budget; the settings file absent or
// four bytes long; no file in the working directory but the settings file and the report files
// named in the report's file name field; and whenever the main menu waited, the screen exactly as a
// fresh start in the same colours draws it with the bar on that item.
std::string CheckProgramInput(std::span<const std::uint8_t> data);

// After CheckProgramInput: the screen the run stopped on, as text, and the files
// left in its working directory.
std::string LastRunScreen();
std::string LastRunFiles();

// One key (or a pause) of the fuzz input, as the terminal can deliver it.
struct ProgramKey {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
  bool shift = false;
  long waitMs = 0;  // a pause of this many milliseconds instead of a key
};
ProgramKey ProgramKeyOfByte(std::uint8_t byte);
// The input byte that gives the key named as in key scripts ("F1", "Down",
// "ShiftEsc", "Wait 1000", or one character); -1 when no byte does.
int ProgramByteOfKey(const std::string& name);
