// Code page 437, the PC character set, and its Unicode equivalents.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

char32_t Cp437ToUnicode(std::uint8_t code);
// Code page 437 code of a Unicode character; false when it has none.
bool UnicodeToCp437(char32_t ch, std::uint8_t& code);
// Text of PC bytes as UTF-8, and back (characters without a code become '?').
std::string Cp437ToUtf8(std::string_view pcText);
std::string Utf8ToCp437(std::string_view utf8);
