// The framed box that shows every help text and error message and waits for a key.
#pragma once

#include <cstdint>
#include <vector>

#include "input/text_line.h"

// Lines numbered from 1 (element 0 is line 1). In a message box line 1 is the title in
// the top of the frame, line 2 the title in the bottom of the frame, lines 3 on the body.
using TextBlock = std::vector<TextLine>;

// Shows lines 1 to LineCount of Block in a double-framed box covering Rows rows and Cols
// columns from (Top, Left), frame included, and waits for any key. With Beep the box has
// a shadow on its left and the warning sounds; without, it grows out of its centre.
// Afterwards the screen, the cursor and its visibility are as they were and the next
// window opens plain.
void ShowMessageBox(const TextBlock& Block, std::uint8_t Top, std::uint8_t Left, std::uint8_t Rows,
                    std::uint8_t Cols, std::int16_t LineCount, bool Beep);
