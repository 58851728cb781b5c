#include "cli/shown_value.h"

#include <array>
#include <cstdint>

namespace {

// The length of the UTF-8 sequence that starts text[at], or 0 where none does
// (a stray continuation byte, an overlong or surrogate form, a cut sequence).
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  std::size_t length = 0;
  std::uint32_t least = 0;  // the smallest code point of that length
  std::uint32_t code = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    least = 0x80;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    least = 0x800;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    least = 0x10000;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<std::uint8_t>(text[at + k]);
    if ((next & 0xC0u) != 0x80) return 0;
    code = (code << 6) | (next & 0x3Fu);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < least || code > 0x10FFFF || surrogate) return 0;
  return length;
}

std::string ByteEscape(std::uint8_t byte) {
  constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                         '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  return {'\\', 'x', kHex[byte >> 4], kHex[byte & 0x0Fu]};
}

// The escape of a control character of ASCII, or of backslash.
std::string AsciiEscape(char c) {
  switch (c) {
    case '\x1b':
      return "\\e";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    case '\\':
      return "\\\\";
    default:
      return ByteEscape(static_cast<std::uint8_t>(c));
  }
}

bool IsAsciiControl(char c) {
  const auto byte = static_cast<std::uint8_t>(c);
  return byte < 0x20 || byte == 0x7F || c == '\\';
}

}  // namespace

std::string ShownValue(std::string_view text) {
  std::string shown;
  std::size_t characters = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    if (characters == kShownValueMax) return shown + "...";
    const std::size_t length = SequenceLength(text, at);
    if (length == 0) {
      shown += ByteEscape(static_cast<std::uint8_t>(text[at]));
      ++at;
    } else if (length == 1) {
      shown += IsAsciiControl(text[at]) ? AsciiEscape(text[at]) : std::string(1, text[at]);
      ++at;
    } else {
      // U+0080 to U+009F are the C1 controls, which some terminals obey.
      const bool c1 = static_cast<std::uint8_t>(text[at]) == 0xC2 &&
                      static_cast<std::uint8_t>(text[at + 1]) < 0xA0;
      if (c1) {
        shown += ByteEscape(0xC2) + ByteEscape(static_cast<std::uint8_t>(text[at + 1]));
      } else {
        shown += text.substr(at, length);
      }
      at += length;
    }
    ++characters;
  }
  return shown;
}

std::string QuotedValue(std::string_view text) {
  return "'" + ShownValue(text) + "'";
}
