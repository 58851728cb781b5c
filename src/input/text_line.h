// A line of text in the PC character set, at most 80 characters: labels, messages,
// field texts and formatted amounts are held as such lines, help and box texts as
// blocks of them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

using TextLine = std::string;

inline constexpr std::size_t kTextLineMax = 80;

// The text cut to the 80 characters a line can hold.
inline TextLine CutToLine(TextLine text) {
  if (text.size() > kTextLineMax) text.resize(kTextLineMax);
  return text;
}

// Lines numbered from 1 (element 0 is line 1). In a message box line 1 is the title in
// the top of the frame, line 2 the title in the bottom of the frame, lines 3 on the body.
using TextBlock = std::vector<TextLine>;
