/*
 * Turns an error number into the sentence shown to the user by searching a fixed table, with one
 * general sentence for numbers the table lacks.
 */
#include "input/io_error_text.h"

#include <array>
#include <string_view>

namespace {

struct IoErrorRow {
  int code;
  std::string_view text;
};

// The size must equal the number of rows: a larger one would add rows with code 0 and empty text,
// and code 0 would then give a blank message.
constexpr std::array<IoErrorRow, 29> IoErrorTexts{{
    {2, "File Not Found."},
    {3, "Path Not Found."},
    {5, "File Access Denied."},
    {6, "Invalid File Handle."},
    {12, "Invalid File Access Code."},
    {15, "Invalid Drive Number."},
    {16, "Cannot Remove Current Directory."},
    {17, "Cannot Rename Across Drives."},
    {100, "Disk Read Error."},
    {101, "Disk Write Error."},
    {102, "File Not Assigned."},
    {103, "File Not Opened."},
    {104, "File Not Open For Input."},
    {105, "File Not Open For Output."},
    {106, "Invalid Numeric Format."},
    {150, "Disk Is Write-Protected."},
    {151, "Unknown Unit."},
    {152, "Drive Not Ready."},
    {153, "Unknown Command."},
    {154, "CRC Error In Data."},
    {155, "Bad Drive Request Structure Length."},
    {156, "Disk Seek Error."},
    {157, "Unknown Media Type."},
    {158, "Sector Not Found."},
    {159, "Printer Out Of Paper"},
    {160, "Device Write Fault."},
    {161, "Device Read Fault."},
    {162, "Hardware Failure."},
    {255, "Control-C User Break"},
}};

constexpr std::string_view kUnknownIoError = "Unknown I/O Error.";

}  // namespace

TextLine IoErrorText(int Code) {
  // The first matching row wins, so a second row with the same code would never be shown.
  for (const IoErrorRow& row : IoErrorTexts) {
    if (row.code == Code) return TextLine(row.text);
  }
  // Code 0 ends here too, so a 0 from PrinterErrorCode must be tested before asking for its text.
  return TextLine(kUnknownIoError);
}
