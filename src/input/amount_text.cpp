#include "input/amount_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

namespace {

constexpr std::uint8_t kMaxDecimals = 24;

// The fixed-point text, padded to Width and not cut, so that the commas can still be
// placed from its end.
std::string FixedText(double value, std::uint8_t width, std::uint8_t decimals) {
  decimals = std::min(decimals, kMaxDecimals);
  // The largest double has 309 whole digits.
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  std::string text(buffer.data(), result.ptr);
  if (!text.empty() && text.front() == '-' &&
      text.find_first_of("123456789") == std::string::npos) {
    text.erase(0, 1);  // -0.00 shows as 0.00
  }
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

TextLine FixedPointText(double Value, std::uint8_t Width, std::uint8_t Decimals) {
  return CutToLine(FixedText(Value, Width, Decimals));
}

TextLine FormatAmount(double Value, std::uint8_t Width, std::uint8_t Decimals) {
  Decimals = std::min(Decimals, kMaxDecimals);
  std::string text = FixedText(Value, Width, Decimals);
  // Position (from 1) of the third digit left of the decimal point, or of the end.
  long p = static_cast<long>(text.size()) - (Decimals == 0 ? 2 : Decimals + 3);
  int inserted = 0;
  while (p > 1 && text[static_cast<std::size_t>(p - 2)] != ' ' &&
         text[static_cast<std::size_t>(p - 2)] != '-') {
    text.insert(static_cast<std::size_t>(p - 1), 1, ',');
    ++inserted;
    p -= 3;
  }
  for (int i = 0; i < inserted && !text.empty() && text.front() == ' '; ++i)
    text.erase(0, 1);
  return CutToLine(std::move(text));
}

TextLine InsertCommas(std::string_view Text) {
  std::string text(Text);
  const auto minus = text.find('-');
  const bool negative = minus != std::string::npos;
  if (negative) text.erase(minus, 1);
  std::erase(text, ',');
  const auto point = text.find('.');
  // Position (from 1) of the third digit left of the decimal point, or of the end.
  long p = point == std::string::npos ? static_cast<long>(text.size()) - 2
                                      : static_cast<long>(point) - 2;
  while (p > 1 && text[static_cast<std::size_t>(p - 2)] != ' ') {
    text.insert(static_cast<std::size_t>(p - 1), 1, ',');
    p -= 3;
  }
  if (negative) text.insert(0, 1, '-');
  return CutToLine(std::move(text));
}

TextLine RemoveCommas(std::string_view Text) {
  std::string text(Text);
  std::erase(text, ',');
  return CutToLine(std::move(text));
}

void StripSpaces(TextLine& Text) {
  std::erase(Text, ' ');
}

TextLine UpperCaseText(std::string_view Text) {
  std::string text(Text);
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return CutToLine(std::move(text));
}
