#include "cli/typed_value.h"

#include <cstddef>

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::string> WithoutThousandsCommas(std::string_view typed) {
  if (typed.find(',') == std::string_view::npos) return std::string(typed);
  std::string_view whole = typed;
  std::string_view rest;
  if (const std::size_t point = typed.find('.'); point != std::string_view::npos) {
    whole = typed.substr(0, point);
    rest = typed.substr(point);
  }
  if (rest.find(',') != std::string_view::npos) return std::nullopt;
  // A field that takes a minus sign takes it anywhere and moves it to the front.
  std::string sign;
  std::string unsignedWhole(whole);
  if (const std::size_t minus = unsignedWhole.find('-'); minus != std::string::npos) {
    sign = "-";
    unsignedWhole.erase(minus, 1);
  }
  // Groups of three digits after a first group of one to three.
  std::string digits;
  std::size_t groupLength = 0;
  bool firstGroup = true;
  for (const char c : unsignedWhole) {
    if (c == ',') {
      if (groupLength == 0 || (!firstGroup && groupLength != 3)) return std::nullopt;
      if (firstGroup && groupLength > 3) return std::nullopt;
      firstGroup = false;
      groupLength = 0;
      continue;
    }
    if (!IsDigit(c)) return std::nullopt;
    digits += c;
    ++groupLength;
  }
  if (groupLength != 3) return std::nullopt;
  return sign + digits + std::string(rest);
}

namespace {

// The longest run of nines after start that the field takes, as it shows it.
std::string LongestNines(const NumberFieldRules& rules, std::string nines) {
  nines += '9';
  TypedNumber read = ReadTypedNumber(rules, false, nines);
  std::string largest = read.Text;
  while (read.Taken == CharacterTaken::Typed && nines.size() < kTextLineMax) {
    largest = read.Text;
    nines += '9';
    read = ReadTypedNumber(rules, false, nines);
  }
  return largest;
}

}  // namespace

std::string LargestFieldValue(const NumberFieldRules& rules) {
  return LongestNines(rules, "");
}

std::string LowestFieldValue(const NumberFieldRules& rules) {
  return LongestNines(rules, "-");
}
