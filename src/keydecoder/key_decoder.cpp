#include "keydecoder/key_decoder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/cp437.h"

namespace {

constexpr std::uint8_t kBel = 7;
constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kCan = 24, kSub = 26;  // they cancel a control string
constexpr std::uint8_t kCtrlQ = 17;
constexpr std::uint8_t kBackTabScan = 15;  // Shift+Tab
constexpr std::uint8_t kCtrlAtScan = 3;    // Ctrl+@ (a zero byte)

// Scan codes of Alt+A .. Alt+Z and of Alt+1 .. Alt+9, Alt+0.
constexpr std::array<std::uint8_t, 26> kAltLetterScans = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                          36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                          31, 20, 22, 47, 17, 45, 21, 44};
constexpr std::uint8_t kAltOneScan = 120, kAltZeroScan = 129;

DecodedKey CharKey(std::size_t consumed, std::uint8_t ch, bool shift = false) {
  return DecodedKey{DecodeStatus::Key, consumed, BiosKey{ch, 0}, shift};
}

DecodedKey ExtendedKey(std::size_t consumed, std::uint8_t scan, bool shift = false) {
  return DecodedKey{DecodeStatus::Key, consumed, BiosKey{0, scan}, shift};
}

DecodedKey NoKey(std::size_t consumed, SequenceRest rest = SequenceRest::None) {
  DecodedKey d{DecodeStatus::NoKey, consumed, {}, false};
  d.rest = rest;
  return d;
}

DecodedKey NeedMore() {
  return DecodedKey{};
}

DecodedKey LoneEsc() {
  return CharKey(1, kEsc);
}

// xterm's modifier parameter is 1 plus the sum of Shift 1, Alt 2, Ctrl 4, Meta 8.
bool ModShift(int mod) {
  return mod > 1 && ((mod - 1) & 1) != 0;
}
bool ModAlt(int mod) {
  return mod > 1 && ((mod - 1) & (2 | 8)) != 0;
}
bool ModCtrl(int mod) {
  return mod > 1 && ((mod - 1) & 4) != 0;
}

bool IsAsciiLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char32_t c) {
  return c >= '0' && c <= '9';
}

std::optional<DecodedKey> AltKey(std::size_t consumed, char32_t c) {
  if (IsAsciiLetter(c)) {
    const std::size_t index = (c | 0x20) - 'a';
    return ExtendedKey(consumed, kAltLetterScans[index]);
  }
  if (IsAsciiDigit(c)) {
    const auto scan = c == '0' ? kAltZeroScan : static_cast<std::uint8_t>(kAltOneScan + (c - '1'));
    return ExtendedKey(consumed, scan);
  }
  return std::nullopt;
}

// An ASCII byte as the PC key it stands for.
DecodedKey AsciiKey(std::size_t consumed, std::uint8_t byte, bool shift = false) {
  switch (byte) {
    case 0:
      return ExtendedKey(consumed, kCtrlAtScan, shift);
    case 8:
    case 127:
      return CharKey(consumed, Char::Backspace, shift);
    case kCtrlQ:  // the stand-in for Shift+Esc on terminals that cannot report it
      return CharKey(consumed, kEsc, true);
    default:
      return CharKey(consumed, byte, shift);
  }
}

// A typed character above ASCII: its code page 437 code when it has one above
// 127; the glyphs of the control codes (a typed "←" is not Esc) and characters
// without a code arrive as the untypeable code.
DecodedKey WideCharKey(std::size_t consumed, char32_t c, bool shift = false) {
  std::uint8_t code = 0;
  if (!UnicodeToCp437(c, code) || code < 128) code = kUntypeableChar;
  return CharKey(consumed, code, shift);
}

// The two ways a terminal reports a key by its character code and modifiers.
enum class KeyReport {
  OtherKeys,  // xterm's modifyOtherKeys: CSI 27 ; modifier ; code ~
  CsiU,       // CSI code ; modifier u (the progressive keyboard protocol, tmux)
};

// The control character that Ctrl with a printable ASCII key types in the terminals'
// usual encoding: "@" to "_" and "`" to "~" lose bits 5 and 6, and on a US keyboard the
// blank and "2" type 0, "3" to "7" type 27 to 31, "8" types 127 and "/" types 31.
std::optional<std::uint8_t> ControlCode(char32_t c) {
  if (c >= 0x40 && c < 0x7F) return static_cast<std::uint8_t>(c & 0x1F);
  if (c >= '3' && c <= '7') return static_cast<std::uint8_t>(27 + (c - '3'));
  switch (c) {
    case ' ':
    case '2':
      return 0;
    case '/':
      return 31;
    case '8':
      return 127;
    default:
      return std::nullopt;
  }
}

// Keys of the numeric keypad that the progressive keyboard protocol reports by codes
// of their own when they type no character (Num Lock off); the rest stay no key.
struct KeypadCode {
  long code;
  BiosKey key;
};
constexpr std::array<KeypadCode, 11> kKeypadCodes = {{
    {57414, {Char::Enter, 0}},
    {57417, {0, Scan::Left}},
    {57418, {0, Scan::Right}},
    {57419, {0, Scan::Up}},
    {57420, {0, Scan::Down}},
    {57421, {0, Scan::PgUp}},
    {57422, {0, Scan::PgDn}},
    {57423, {0, Scan::Home}},
    {57424, {0, Scan::End}},
    {57425, {0, Scan::Insert}},
    {57426, {0, Scan::Delete}},
}};

// A key reported by its character code and modifiers. Each report gives the code the
// same key types where the terminal does not report it: Ctrl makes the usual control
// characters, xterm's Alt sets the character's eighth bit (its eightBitInput), and Alt
// with a letter or digit in the CSI-u form gives the PC's Alt code.
DecodedKey CodepointKey(std::size_t consumed, long code, int mod, KeyReport report) {
  const bool shift = ModShift(mod);
  if (code < 1 || code > 0x10FFFF) return NoKey(consumed);  // no key reports code 0
  if (report == KeyReport::CsiU) {
    for (const KeypadCode& key : kKeypadCodes) {
      if (key.code == code) {
        return DecodedKey{DecodeStatus::Key, consumed, key.key, shift};
      }
    }
  }
  if (code >= 0xE000 && code <= 0xF8FF) return NoKey(consumed);
  auto c = static_cast<char32_t>(code);
  if (c == Char::Tab && shift) return ExtendedKey(consumed, kBackTabScan, true);
  if (report == KeyReport::OtherKeys && ModAlt(mod) && c < 0x80) {
    if (ModCtrl(mod)) c = ControlCode(c).value_or(c);
    return WideCharKey(consumed, c | 0x80, shift);
  }
  if (c == kEsc) return CharKey(consumed, kEsc, shift);
  if (c == 127) {  // Ctrl+Backspace: the PC's 127, or the terminal's own ^H under CSI-u
    if (!ModCtrl(mod)) return CharKey(consumed, Char::Backspace);
    return CharKey(consumed, report == KeyReport::CsiU ? Char::Backspace : Char::CtrlBackspace);
  }
  if (ModAlt(mod)) {
    if (auto alt = AltKey(consumed, c)) return *alt;
  }
  if (ModCtrl(mod)) {
    if (auto control = ControlCode(c)) return AsciiKey(consumed, *control, shift);
  }
  if (c < 0x80) return AsciiKey(consumed, static_cast<std::uint8_t>(c), shift);
  return WideCharKey(consumed, c, shift);
}

struct NamedKey {
  long name;  // the number before '~', or the final letter
  std::uint8_t scan;
};

// Keys of the form CSI number ~ (vt220, xterm; 7 and 8 are rxvt's Home and End).
constexpr std::array<NamedKey, 20> kTildeKeys = {{
    {1, Scan::Home}, {7, Scan::Home}, {2, Scan::Insert}, {3, Scan::Delete}, {4, Scan::End},
    {8, Scan::End},  {5, Scan::PgUp}, {6, Scan::PgDn},   {11, Scan::F1},    {12, Scan::F2},
    {13, Scan::F3},  {14, Scan::F4},  {15, Scan::F5},    {17, Scan::F6},    {18, Scan::F7},
    {19, Scan::F8},  {20, Scan::F9},  {21, Scan::F10},   {23, Scan::F11},   {24, Scan::F12},
}};

// Keys named by the final letter of CSI or SS3 sequences.
constexpr std::array<NamedKey, 10> kLetterKeys = {{
    {'A', Scan::Up},
    {'B', Scan::Down},
    {'C', Scan::Right},
    {'D', Scan::Left},
    {'H', Scan::Home},
    {'F', Scan::End},
    {'P', Scan::F1},
    {'Q', Scan::F2},
    {'R', Scan::F3},
    {'S', Scan::F4},
}};

template <std::size_t N>
std::optional<std::uint8_t> FindKey(const std::array<NamedKey, N>& table, long name) {
  for (const NamedKey& key : table) {
    if (key.name == name) return key.scan;
  }
  return std::nullopt;
}

std::optional<std::uint8_t> TildeKeyScan(long number) {
  return FindKey(kTildeKeys, number);
}
std::optional<std::uint8_t> LetterKeyScan(std::uint8_t final) {
  return FindKey(kLetterKeys, final);
}

// rxvt's shifted (CSI) and control (SS3) cursor keys: lower-case a to d.
std::optional<std::uint8_t> RxvtArrowScan(std::uint8_t final) {
  if (final >= 'a' && final <= 'd') return LetterKeyScan(static_cast<std::uint8_t>(final - 0x20));
  return std::nullopt;
}

// Keys of the numeric keypad in application mode (SS3 letter).
std::optional<std::uint8_t> KeypadChar(std::uint8_t final) {
  if (final == 'M') return Char::Enter;
  if (final == 'X') return '=';
  if (final >= 'j' && final <= 'y') {
    constexpr std::string_view kChars = "*+,-./0123456789";
    return static_cast<std::uint8_t>(kChars[final - 'j']);
  }
  return std::nullopt;
}

// Parameters of a CSI sequence: numbers split by ';', each cut at its first ':'.
// Empty parameters are -1.
std::vector<long> SplitParams(std::string_view text) {
  std::vector<long> params;
  long value = -1;
  bool inSub = false;
  for (char c : text) {
    if (c == ';') {
      params.push_back(value);
      value = -1;
      inSub = false;
    } else if (c == ':') {
      inSub = true;
    } else if (!inSub && c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 0x7FFFFFFF) value = 0x7FFFFFFF;
    }
  }
  params.push_back(value);
  return params;
}

long Param(const std::vector<long>& params, std::size_t i, long fallback) {
  return i < params.size() && params[i] >= 0 ? params[i] : fallback;
}

int Modifier(const std::vector<long>& params, std::size_t i) {
  const long mod = Param(params, i, 1);
  return mod > 255 ? 1 : static_cast<int>(mod);
}

// ESC [ ... : parameters 0x30-0x3F, intermediates 0x20-0x2F, a final 0x40-0x7E.
DecodedKey DecodeCsi(std::string_view bytes, bool complete) {
  if (bytes.size() < 3) return complete ? LoneEsc() : NeedMore();
  const auto third = static_cast<std::uint8_t>(bytes[2]);
  if (third == '[') {  // the Linux console's F1 to F5: ESC [ [ A .. E
    if (bytes.size() < 4) return complete ? LoneEsc() : NeedMore();
    const auto letter = static_cast<std::uint8_t>(bytes[3]);
    if (letter >= 'A' && letter <= 'E') {
      return ExtendedKey(4, static_cast<std::uint8_t>(Scan::F1 + (letter - 'A')));
    }
    return NoKey(4);
  }
  if (third == 'M') {  // an X10 mouse report: CSI M and three bytes of any value
    constexpr std::size_t kMouseReportBytes = 6;
    if (bytes.size() >= kMouseReportBytes) return NoKey(kMouseReportBytes);
    return complete ? NoKey(bytes.size()) : NeedMore();
  }
  const std::size_t limit = std::min(bytes.size(), kMaxSequenceBytes);
  std::size_t i = 2;
  while (i < limit && static_cast<std::uint8_t>(bytes[i]) >= 0x30 &&
         static_cast<std::uint8_t>(bytes[i]) <= 0x3F) {
    ++i;
  }
  const std::size_t paramEnd = i;
  const std::string_view paramText = bytes.substr(2, paramEnd - 2);
  const bool privateMarker = !paramText.empty() && paramText[0] >= '<';
  // rxvt ends shifted editing keys with '$' (CSI 2 $), otherwise an intermediate; the
  // answer to a mode request (CSI mode ; value $ y) has two parameters.
  if (i < limit && bytes[i] == '$' && !privateMarker && paramEnd > 2 &&
      paramText.find(';') == std::string_view::npos) {
    const auto params = SplitParams(paramText);
    if (auto scan = TildeKeyScan(Param(params, 0, 0))) return ExtendedKey(i + 1, *scan, true);
    return NoKey(i + 1);
  }
  while (i < limit && static_cast<std::uint8_t>(bytes[i]) >= 0x20 &&
         static_cast<std::uint8_t>(bytes[i]) <= 0x2F) {
    ++i;
  }
  if (i == kMaxSequenceBytes) return NoKey(i, SequenceRest::Parameters);
  if (i >= bytes.size()) return complete ? LoneEsc() : NeedMore();
  const auto final = static_cast<std::uint8_t>(bytes[i]);
  if (final < 0x40 || final > 0x7E) return NoKey(i);  // broken: drop what came so far
  const std::size_t consumed = i + 1;
  if (final == 'u' && paramText.starts_with('?') && i == paramEnd) {
    DecodedKey reply = NoKey(consumed);
    reply.keyboardFlagsReply = true;
    return reply;
  }
  if (final == 'm' && paramText.starts_with('>') && i == paramEnd) {
    const auto params = SplitParams(paramText.substr(1));
    DecodedKey reply = NoKey(consumed);
    reply.otherKeysReply = Param(params, 0, -1) == 4 && Param(params, 1, 0) >= 2;
    return reply;
  }
  if (final == 'c' && paramText.starts_with('?') && i == paramEnd) {
    DecodedKey reply = NoKey(consumed);
    reply.deviceAttributesReply = true;
    return reply;
  }
  if (privateMarker || i != paramEnd) return NoKey(consumed);  // reports, not keys

  const auto params = SplitParams(paramText);
  switch (final) {
    case '~':
    case '^':
    case '@': {
      const long number = Param(params, 0, 0);
      if (final == '~' && number == 27 && params.size() >= 3) {
        return CodepointKey(consumed, Param(params, 2, -1), Modifier(params, 1),
                            KeyReport::OtherKeys);
      }
      const bool shift = final == '@' || (final == '~' && ModShift(Modifier(params, 1)));
      if (auto scan = TildeKeyScan(number)) return ExtendedKey(consumed, *scan, shift);
      return NoKey(consumed);
    }
    case 'u':
      return CodepointKey(consumed, Param(params, 0, -1), Modifier(params, 1), KeyReport::CsiU);
    case 'Z':
      return ExtendedKey(consumed, kBackTabScan, true);
    default:
      break;
  }
  // CSI row ; column R reports the cursor's place; F3 with modifiers is CSI 1 ; mod R
  // (which a report on row 1 cannot be told from).
  if (final == 'R' && Param(params, 0, 1) != 1) return NoKey(consumed);
  if (auto scan = LetterKeyScan(final)) {
    return ExtendedKey(consumed, *scan, ModShift(Modifier(params, 1)));
  }
  if (auto scan = RxvtArrowScan(final)) return ExtendedKey(consumed, *scan, true);
  return NoKey(consumed);
}

// ESC O [modifier digits] final.
DecodedKey DecodeSs3(std::string_view bytes, bool complete) {
  const std::size_t limit = std::min(bytes.size(), kMaxSequenceBytes);
  std::size_t i = 2;
  int mod = 0;
  while (i < limit && IsAsciiDigit(static_cast<unsigned char>(bytes[i]))) {
    mod = mod * 10 + (bytes[i] - '0');
    if (mod > 255) mod = 255;
    ++i;
  }
  if (i == kMaxSequenceBytes) return NoKey(i, SequenceRest::Parameters);
  if (i >= bytes.size()) return complete ? LoneEsc() : NeedMore();
  const auto final = static_cast<std::uint8_t>(bytes[i]);
  const std::size_t consumed = i + 1;
  if (auto scan = LetterKeyScan(final)) return ExtendedKey(consumed, *scan, ModShift(mod));
  if (auto scan = RxvtArrowScan(final)) return ExtendedKey(consumed, *scan);
  if (auto ch = KeypadChar(final)) return CharKey(consumed, *ch, ModShift(mod));
  if (final < 0x20 || final == 0x7F) return NoKey(i);
  return NoKey(consumed);
}

// The rest of an escape sequence too long to hold, dropped: parameter and intermediate
// bytes, up to and with its final byte. Any other byte ends it before itself.
DecodedKey SkipParameters(std::string_view bytes, bool complete, bool utf8) {
  const std::size_t limit = std::min(bytes.size(), kMaxSequenceBytes);
  for (std::size_t i = 0; i < limit; ++i) {
    const auto b = static_cast<std::uint8_t>(bytes[i]);
    if (b >= 0x20 && b <= 0x3F) continue;
    if (b >= 0x40 && b <= 0x7E) return NoKey(i + 1);
    if (i == 0) return DecodeKeyBytes(bytes, complete, utf8);
    return NoKey(i);
  }
  if (limit == kMaxSequenceBytes) return NoKey(limit, SequenceRest::Parameters);
  return complete ? NoKey(limit) : NeedMore();
}

// A control string's body from start, dropped up to and with its terminator: BEL, ST
// (ESC \), or CAN or SUB, which cancel it. An ESC that begins anything else ends the
// string before itself, and so does the escape delay. The introducer (ESC and one
// byte) is at the front when start is 2; a string that ends so with nothing in it was
// no string but Esc and an ordinary key. With start 0 the bytes continue a string
// too long to hold.
DecodedKey SkipControlString(std::string_view bytes, std::size_t start, bool complete, bool utf8) {
  const auto endBefore = [&](std::size_t end) {
    if (end > start) return NoKey(end);
    return start > 0 ? LoneEsc() : DecodeKeyBytes(bytes, complete, utf8);
  };
  const std::size_t limit = std::min(bytes.size(), kMaxSequenceBytes);
  for (std::size_t i = start; i < limit; ++i) {
    const auto b = static_cast<std::uint8_t>(bytes[i]);
    if (b == kBel || b == kCan || b == kSub) return NoKey(i + 1);
    if (b != kEsc) continue;
    if (i + 1 < bytes.size()) {
      if (bytes[i + 1] == '\\') return NoKey(i + 2);
      return endBefore(i);
    }
    return complete ? endBefore(i) : NeedMore();
  }
  if (limit == kMaxSequenceBytes) return NoKey(limit, SequenceRest::ControlString);
  return complete ? endBefore(limit) : NeedMore();
}

// The introducers of control strings after ESC: OSC, DCS, SOS, PM and APC.
bool StartsControlString(std::uint8_t second) {
  return second == ']' || second == 'P' || second == 'X' || second == '^' || second == '_';
}

DecodedKey DecodeEscape(std::string_view bytes, bool complete, bool utf8) {
  if (bytes.size() < 2) return complete ? LoneEsc() : NeedMore();
  const auto second = static_cast<std::uint8_t>(bytes[1]);
  if (second == '[') return DecodeCsi(bytes, complete);
  if (second == 'O') return DecodeSs3(bytes, complete);
  if (StartsControlString(second)) return SkipControlString(bytes, 2, complete, utf8);
  // Anything else after ESC is a key of its own. (Alt+key also arrives so, but
  // so does Esc typed quickly before a key under tmux or screen, and no key loop
  // of the program uses Alt.)
  return LoneEsc();
}

DecodedKey DecodeUtf8(std::string_view bytes, bool complete) {
  const auto lead = static_cast<std::uint8_t>(bytes[0]);
  std::size_t length = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
    minimum = 0x10000;
  } else {
    return CharKey(1, kUntypeableChar);
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (k >= bytes.size()) return complete ? CharKey(k, kUntypeableChar) : NeedMore();
    const auto next = static_cast<std::uint8_t>(bytes[k]);
    if ((next & 0xC0) != 0x80) return CharKey(k, kUntypeableChar);
    c = (c << 6) | (next & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    return CharKey(length, kUntypeableChar);
  }
  return WideCharKey(length, c);
}

}  // namespace

DecodedKey DecodeKeyBytes(std::string_view bytes, bool complete, bool utf8, SequenceRest rest) {
  if (bytes.empty()) return NeedMore();
  switch (rest) {
    case SequenceRest::Parameters:
      return SkipParameters(bytes, complete, utf8);
    case SequenceRest::ControlString:
      return SkipControlString(bytes, 0, complete, utf8);
    case SequenceRest::None:
      break;
  }
  const auto first = static_cast<std::uint8_t>(bytes[0]);
  if (first == kEsc) return DecodeEscape(bytes, complete, utf8);
  if (first < 0x80) return AsciiKey(1, first);
  if (utf8) return DecodeUtf8(bytes, complete);
  return WideCharKey(1, first);  // Latin-1: the byte is the character
}

int EscapeDelayMs(const char* setting) {
  constexpr int kDefaultMs = 25, kLongestMs = 10000;
  if (setting == nullptr || *setting == '\0') return kDefaultMs;
  int ms = 0;
  for (const char* p = setting; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return kDefaultMs;
    ms = std::min(ms * 10 + (*p - '0'), kLongestMs);
  }
  return ms;
}
