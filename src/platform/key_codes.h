// The codes a key comes as: the BIOS's (character, scan code) pair, the scan codes of
// the extended keys and the character codes the program acts on.
#pragma once

#include <cstdint>

// A key as the BIOS delivers it; ch is 0 for function and cursor keys.
struct BiosKey {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
};

// Scan codes of the extended keys.
namespace Scan {
inline constexpr std::uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65,
                              F8 = 66, F9 = 67, F10 = 68, F11 = 133, F12 = 134;
inline constexpr std::uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79,
                              Down = 80, PgDn = 81, Insert = 82, Delete = 83;
}  // namespace Scan

// Character codes the program acts on.
namespace Char {
inline constexpr std::uint8_t Backspace = 8, Tab = 9, Enter = 13, CtrlX = 24, Esc = 27,
                              CtrlBackspace = 127;
}  // namespace Char
