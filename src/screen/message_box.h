// The framed box that shows every help text and error message and waits for a key.
#pragma once

#include <cstdint>

#include "input/text_line.h"

// Shows lines 1 to LineCount of Block in a double-framed box covering Rows rows and Cols
// columns from (Top, Left), frame included, and waits for any key. With Beep the box has
// a shadow on its left and the warning sounds; without, it grows out of its centre.
// Afterwards the screen, the cursor and its visibility are as they were and the next
// window opens plain.
void ShowMessageBox(const TextBlock& Block, std::uint8_t Top, std::uint8_t Left, std::uint8_t Rows,
                    std::uint8_t Cols, std::int16_t LineCount, bool Beep);

// Where a box stands: its frame's top row and left column, its rows and columns, and
// the last line of its block it shows.
struct BoxPlace {
  std::uint8_t top = 1;
  std::uint8_t left = 1;
  std::uint8_t rows = 0;
  std::uint8_t cols = 0;
  std::int16_t lineCount = 0;
};

// ShowMessageBox at Place.
inline void ShowMessageBox(const TextBlock& Block, const BoxPlace& Place, bool Beep) {
  ShowMessageBox(Block, Place.top, Place.left, Place.rows, Place.cols, Place.lineCount, Beep);
}
