// A line of text in the PC character set, at most 80 characters: labels, messages,
// field texts and formatted amounts are held as such lines.
#pragma once

#include <cstddef>
#include <string>

using TextLine = std::string;

inline constexpr std::size_t kTextLineMax = 80;

// The text cut to the 80 characters a line can hold.
inline TextLine CutToLine(TextLine text) {
  if (text.size() > kTextLineMax) text.resize(kTextLineMax);
  return text;
}
