// The pop-up tape calculator: the window, its number entry and the state it keeps
// between openings (its arithmetic is in calculator_math.h).
#pragma once

#include <cstdint>

// The number entry of the calculator at the cursor: digits and one ".", right-aligned
// in MaxLen columns with commas, ended by Enter, Esc, "=", "+", "-", "*", "/", "%",
// "C", "c" or F1 to F7 and F9 (Extended); other keys are ignored without a sound. It
// opens on Value (empty for 0) and stores the number its text shows, Esc included;
// a value whose text did not fit and that was passed on untouched is kept as it was.
// The clock runs in the window's lower frame while it waits.
void EnterCalcNumber(double& Value, bool& Extended, bool& Escaped, std::uint8_t& Key, int MaxLen);

// The accumulator, the second number and the memory at 0, two decimals, no error.
void ResetCalculator();

// The tape calculator with its frame's top-left corner at (Left, Top), until Esc.
void ShowCalculator(std::uint8_t Left, std::uint8_t Top);
