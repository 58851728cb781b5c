// The printer on the first parallel port (int 17h).
#pragma once

#include <cstdint>

namespace PrinterBits {
inline constexpr std::uint8_t IoError = 0x08, Selected = 0x10, OutOfPaper = 0x20, NotBusy = 0x80;
}

// Read status (17h, 02h).
std::uint8_t PrinterStatus();
// Print a character (17h, 00h); returns the status after the write.
std::uint8_t PrinterPrintChar(std::uint8_t ch);
// Ends the print job the characters went to; false when the job failed.
bool PrinterFinishJob();
