// Screen memory of the text display and the BIOS data that describes it.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;
inline constexpr std::size_t kScreenBytes = std::size_t{kScreenRows} * kScreenCols * 2;

inline constexpr std::uint8_t kColorTextMode = 3;
inline constexpr std::uint8_t kMonoTextMode = 7;

// Cursor shapes: start line in the high byte, end line in the low byte; bit 5 of the
// start line hides the cursor.
inline constexpr std::uint16_t kColorCursorShape = 0x0607;
inline constexpr std::uint16_t kMonoCursorShape = 0x0B0C;
inline constexpr std::uint16_t kCursorHiddenBit = 0x2000;

// Cells of two bytes, character code (code page 437) then attribute, row by row.
std::uint8_t* ScreenMemory();
std::uint8_t* ScreenCell(int row, int col);  // 1-based screen position
std::uint8_t CellChar(int row, int col);     // 1-based screen position
std::uint8_t CellAttr(int row, int col);

// BIOS data area: video mode, column and row counts, cursor of page 0, border.
std::uint8_t BiosVideoMode();
void SetBiosVideoMode(std::uint8_t mode);
std::uint8_t BiosColumns();                              // 0040:004A
std::uint8_t BiosRowsLessOne();                          // 0040:0084
std::uint8_t BiosActivePage();                           // 0040:0062, always 0 here
std::uint8_t BiosCursorRow();                            // 0-based
std::uint8_t BiosCursorCol();                            // 0-based
void SetBiosCursor(std::uint8_t row, std::uint8_t col);  // 0-based
std::uint16_t BiosCursorShape();
void SetBiosCursorShape(std::uint16_t shape);
bool BiosCursorShown();
std::uint8_t BiosBorderColor();
void SetBiosBorderColor(std::uint8_t colour);
std::uint8_t BiosModelByte();  // machine model byte (F000:FFFE)

// Back to a blank screen in mode 3 (or 7), cursor home, black border.
void ResetVideoMemory(bool monochrome);
