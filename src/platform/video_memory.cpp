/*
 * Holds a text screen and its BIOS settings in two static objects. The pointers from ScreenMemory
 * and ScreenCell lead into the same buffer that CellChar and CellAttr read, so a byte stored
 * through them shows in the next read. The buffer starts as zero bytes, so blank cells exist only
 * after ResetVideoMemory.
 */
#include "platform/video_memory.h"

#include <array>

namespace {

std::array<std::uint8_t, kScreenBytes> screen{};

struct BiosVideoData {
  std::uint8_t mode = kColorTextMode;
  std::uint8_t cursorRow = 0;
  std::uint8_t cursorCol = 0;
  std::uint16_t cursorShape = kColorCursorShape;
  std::uint8_t border = 0;
};
BiosVideoData bios;

// Positions are 1-based and not checked: row 2, column 3 gives (1 * 80 + 2) * 2 = 164, and the
// last cell, 25 and 80, gives 3998 with its attribute at 3999.
std::size_t CellOffset(int row, int col) {
  return (static_cast<std::size_t>(row - 1) * kScreenCols + static_cast<std::size_t>(col - 1)) * 2;
}

}  // namespace

std::uint8_t* ScreenMemory() {
  return screen.data();
}

std::uint8_t* ScreenCell(int row, int col) {
  return screen.data() + CellOffset(row, col);
}

std::uint8_t CellChar(int row, int col) {
  return screen[CellOffset(row, col)];
}
std::uint8_t CellAttr(int row, int col) {
  return screen[CellOffset(row, col) + 1];
}

std::uint8_t BiosVideoMode() {
  return bios.mode;
}
void SetBiosVideoMode(std::uint8_t mode) {
  bios.mode = mode;
}
std::uint8_t BiosColumns() {
  return kScreenCols;
}
std::uint8_t BiosRowsLessOne() {
  return kScreenRows - 1;
}
std::uint8_t BiosActivePage() {
  return 0;
}
std::uint8_t BiosCursorRow() {
  return bios.cursorRow;
}
std::uint8_t BiosCursorCol() {
  return bios.cursorCol;
}

// Unlike the cell functions this counts from 0, so row 30 is stored as 24.
void SetBiosCursor(std::uint8_t row, std::uint8_t col) {
  // The hardware keeps the cursor on the screen whatever it is told.
  bios.cursorRow = row < kScreenRows ? row : kScreenRows - 1;
  bios.cursorCol = col < kScreenCols ? col : kScreenCols - 1;
}

std::uint16_t BiosCursorShape() {
  return bios.cursorShape;
}
void SetBiosCursorShape(std::uint16_t shape) {
  bios.cursorShape = shape;
}
bool BiosCursorShown() {
  return (bios.cursorShape & kCursorHiddenBit) == 0;
}
std::uint8_t BiosBorderColor() {
  return bios.border;
}
void SetBiosBorderColor(std::uint8_t colour) {
  bios.border = colour;
}

// An AT-class machine, as every PC since has reported itself.
std::uint8_t BiosModelByte() {
  return 0xFC;
}

void ResetVideoMemory(bool monochrome) {
  for (std::size_t i = 0; i < kScreenBytes; i += 2) {
    screen[i] = ' ';
    screen[i + 1] = 0x07;
  }
  // This must come before the two lines below, since it puts back the colour defaults along with
  // the cursor and border.
  bios = BiosVideoData{};
  bios.mode = monochrome ? kMonoTextMode : kColorTextMode;
  bios.cursorShape = monochrome ? kMonoCursorShape : kColorCursorShape;
}
