// What a message shows of a value someone typed: never a byte that the terminal would
// act on, and never more than a line's worth.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most characters of a value a message shows; a longer one is cut and ends in "...".
inline constexpr std::size_t kShownValueMax = 40;

// Text as a message may print it: each character of valid UTF-8 that prints stands as
// it is; control characters and bytes that are not UTF-8 are written as escapes (\e,
// \n, \r, \t, \\ and \xNN for the rest, C1 controls byte by byte), and after
// kShownValueMax characters the rest is replaced by "...".
std::string ShownValue(std::string_view text);

// ShownValue between single quotes.
std::string QuotedValue(std::string_view text);
