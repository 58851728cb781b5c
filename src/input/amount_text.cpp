#include "input/amount_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::uint8_t kMaxDecimals = 24;

// 10^d for the decimals that AppendFixedPoint works out in whole numbers of 64 bits.
constexpr std::array<std::uint64_t, 4> kPowersOfTen = {1, 10, 100, 1000};

// Magnitude x 10^decimals rounded to a whole number, halves to even, exactly. A double is
// a whole mantissa below 2^53 times 2^-shift; below 2^53 the shift is not negative, so
// with up to three decimals the product mantissa x 10^decimals stays below 2^63 and the
// rounding is that of its division by 2^shift. Nothing for a magnitude (or decimals)
// outside that.
std::optional<std::uint64_t> ScaledExactly(double magnitude, std::uint8_t decimals) {
  if (decimals >= kPowersOfTen.size() || !(magnitude < 0x1p53)) return std::nullopt;
  // The 52 bits of the fraction, with the leading 1 of a normal number, and the biased
  // exponent above them (0 for a subnormal number, whose scale is that of exponent 1).
  constexpr int kFractionBits = 52;
  constexpr int kExponentBias = 1023;
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> kFractionBits);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << kFractionBits) - 1);
  if (biased != 0) mantissa |= std::uint64_t{1} << kFractionBits;
  const int shift = kExponentBias + kFractionBits - std::max(biased, 1);
  const std::uint64_t product = mantissa * kPowersOfTen[decimals];
  if (shift == 0) return product;
  if (shift >= 64) return 0;  // the product is below half of 2^shift
  const std::uint64_t whole = product >> shift;
  const std::uint64_t rest = product & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
}

// The fixed-point text by the standard library, for the values AppendFixedPoint does not
// work out itself; without the minus sign of a value that shows as zero.
void AppendLibraryFixedPoint(std::string& out, double value, std::uint8_t decimals) {
  // The largest double has 309 whole digits.
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  if (!text.empty() && text.front() == '-' &&
      text.find_first_of("123456789") == std::string_view::npos) {
    text.remove_prefix(1);  // -0.00 shows as 0.00
  }
  out += text;
}

// The fixed-point text, padded to Width and not cut, so that the commas can still be
// placed from its end.
std::string FixedText(double value, std::uint8_t width, std::uint8_t decimals) {
  std::string text;
  AppendFixedPoint(text, value, decimals);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

void AppendFixedPoint(std::string& Out, double Value, std::uint8_t Decimals) {
  Decimals = std::min(Decimals, kMaxDecimals);
  const std::optional<std::uint64_t> scaled = ScaledExactly(std::fabs(Value), Decimals);
  if (!scaled) {
    AppendLibraryFixedPoint(Out, Value, Decimals);
    return;
  }
  // The digits after enough zeros that one stands before the point, the point moved in
  // before the last Decimals of them, the sign before all.
  std::array<char, 32> text{};
  text.fill('0');
  char* const first = text.data() + Decimals + 2;
  char* last = std::to_chars(first, text.data() + text.size() - 1, *scaled).ptr;
  char* begin = std::min(first, last - Decimals - 1);
  if (Decimals > 0) {
    std::copy_backward(last - Decimals, last, last + 1);
    *(last - Decimals) = '.';
    ++last;
  }
  if (*scaled != 0 && std::signbit(Value)) *--begin = '-';
  Out.append(begin, last);
}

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

std::size_t ThousandsCommaCount(std::size_t Digits) {
  return Digits > 3 ? (Digits - 1) / 3 : 0;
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
