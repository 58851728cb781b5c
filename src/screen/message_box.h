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
