// The printer on the first parallel port (int 17h), and the report output PRN that
// goes to it as one print job from its opening to its closing.
#pragma once

#include <cstdint>
#include <string_view>

namespace PrinterBits {
inline constexpr std::uint8_t IoError = 0x08, Selected = 0x10, OutOfPaper = 0x20, NotBusy = 0x80;
}

// Read status (17h, 02h). A write that failed shows as an I/O error until its job
// has ended.
std::uint8_t PrinterStatus();
// Print a character (17h, 00h); returns the status after the write.
std::uint8_t PrinterPrintChar(std::uint8_t ch);
// Ends the print job the characters went to; false when the job failed. While the
// PRN output is open the characters belong to its job, which goes on.
bool PrinterFinishJob();

// The PRN output: opened, written (each call one write to the job, a line or a
// page, never a character at a time) and closed; false when the job failed.
void PrinterOpenOutput();
bool PrinterWriteOutput(std::string_view bytes);
bool PrinterCloseOutput();
bool PrinterOutputOpen();
// No PRN output and no failure pending, as at start-up; a job left open is ended.
void ResetPrinter();
