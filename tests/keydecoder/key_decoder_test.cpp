#include "keydecoder/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct Case {
  std::string_view bytes;
  DecodeStatus status;
  std::size_t consumed;
  std::uint8_t ch;
  std::uint8_t scan;
  bool shift;
};

constexpr DecodeStatus K = DecodeStatus::Key;
constexpr DecodeStatus None = DecodeStatus::NoKey;

std::string Show(std::string_view bytes) {
  std::string out;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 27) {
      out += "ESC ";
    } else if (b < 32 || b >= 127) {
      out += "\\x" + std::to_string(b) + " ";
    } else {
      out += c;
    }
  }
  return out;
}

void Check(const Case& c, bool complete, bool utf8) {
  const DecodedKey d = DecodeKeyBytes(c.bytes, complete, utf8);
  const std::string what = Show(c.bytes);
  EXPECT_EQ(d.status, c.status) << what;
  EXPECT_EQ(d.consumed, c.consumed) << what;
  if (c.status == K) {
    EXPECT_EQ(d.key.ch, c.ch) << what;
    EXPECT_EQ(d.key.scan, c.scan) << what;
    EXPECT_EQ(d.shift, c.shift) << what;
  }
}

TEST(KeyDecoder, SequencesGiveThePcKeys) {
  using namespace std::string_view_literals;
  const Case cases[] = {
      // Cursor and editing keys, normal and application mode, vt220 and rxvt.
      {"\x1b[A", K, 3, 0, Scan::Up, false},
      {"\x1bOA", K, 3, 0, Scan::Up, false},
      {"\x1b[B", K, 3, 0, Scan::Down, false},
      {"\x1b[C", K, 3, 0, Scan::Right, false},
      {"\x1b[D", K, 3, 0, Scan::Left, false},
      {"\x1b[H", K, 3, 0, Scan::Home, false},
      {"\x1bOF", K, 3, 0, Scan::End, false},
      {"\x1b[1~", K, 4, 0, Scan::Home, false},
      {"\x1b[7~", K, 4, 0, Scan::Home, false},
      {"\x1b[4~", K, 4, 0, Scan::End, false},
      {"\x1b[8~", K, 4, 0, Scan::End, false},
      {"\x1b[2~", K, 4, 0, Scan::Insert, false},
      {"\x1b[3~", K, 4, 0, Scan::Delete, false},
      {"\x1b[5~", K, 4, 0, Scan::PgUp, false},
      {"\x1b[6~", K, 4, 0, Scan::PgDn, false},
      // Function keys: xterm, vt220, the Linux console.
      {"\x1bOP", K, 3, 0, Scan::F1, false},
      {"\x1bOS", K, 3, 0, Scan::F4, false},
      {"\x1b[11~", K, 5, 0, Scan::F1, false},
      {"\x1b[15~", K, 5, 0, Scan::F5, false},
      {"\x1b[[A", K, 4, 0, Scan::F1, false},
      {"\x1b[[E", K, 4, 0, Scan::F5, false},
      {"\x1b[17~", K, 5, 0, Scan::F6, false},
      {"\x1b[21~", K, 5, 0, Scan::F10, false},
      {"\x1b[23~", K, 5, 0, Scan::F11, false},
      {"\x1b[24~", K, 5, 0, Scan::F12, false},
      // Modified keys keep their code and tell Shift.
      {"\x1b[1;2A", K, 6, 0, Scan::Up, true},
      {"\x1b[1;5B", K, 6, 0, Scan::Down, false},
      {"\x1b[3;2~", K, 6, 0, Scan::Delete, true},
      {"\x1b[1;2P", K, 6, 0, Scan::F1, true},
      {"\x1bO2P", K, 4, 0, Scan::F1, true},
      {"\x1b[2$", K, 4, 0, Scan::Insert, true},
      {"\x1b[a", K, 3, 0, Scan::Up, true},
      {"\x1b[Z", K, 3, 0, 15, true},
      // Shift+Esc under modifyOtherKeys and CSI-u; Ctrl+Q stands in for it.
      {"\x1b[27;2;27~", K, 10, 27, 0, true},
      {"\x1b[27;2u", K, 7, 27, 0, true},
      {"\x1b[27u", K, 5, 27, 0, false},
      {"\x11", K, 1, 27, 0, true},
      {"\x1b[13;2u", K, 7, 13, 0, true},
      {"\x1b[27;5;127~", K, 11, 127, 0, false},
      {"\x1b[27;6;65~", K, 10, 1, 0, true},
      // Keypad in application mode.
      {"\x1bOM", K, 3, 13, 0, false},
      {"\x1bOp", K, 3, '0', 0, false},
      {"\x1bOk", K, 3, '+', 0, false},
      // ESC before another key is an Esc of its own; Alt is told only when reported.
      {"\x1bx", K, 1, 27, 0, false},
      {"\x1b[27;3;120~", K, 11, 0, 45, false},
      {"\x1b[49;3u", K, 7, 0, 120, false},
      // Control characters.
      {"\r", K, 1, 13, 0, false},
      {"\n", K, 1, 10, 0, false},
      {"\t", K, 1, 9, 0, false},
      {"\x7f", K, 1, 8, 0, false},
      {"\b", K, 1, 8, 0, false},
      {"\x03", K, 1, 3, 0, false},
      {"\x18", K, 1, 24, 0, false},
      {"\0"sv, K, 1, 0, 3, false},
      // Characters: ASCII as it is, others as their code page 437 code.
      {"a", K, 1, 'a', 0, false},
      {"=", K, 1, '=', 0, false},
      {"~", K, 1, '~', 0, false},
      {"\xc3\xa9", K, 2, 130, 0, false},      // é
      {"\xc2\xa3", K, 2, 156, 0, false},      // £
      {"\xc2\xbb", K, 2, 175, 0, false},      // »
      {"\xe2\x96\x91", K, 3, 176, 0, false},  // ░
      // No code, or the glyph of a control code: the untypeable code.
      {"\xe2\x82\xac", K, 3, kUntypeableChar, 0, false},      // €
      {"\xe2\x86\x90", K, 3, kUntypeableChar, 0, false},      // ← (glyph of 27)
      {"\xe2\x99\xaa", K, 3, kUntypeableChar, 0, false},      // ♪ (glyph of 13)
      {"\xe2\x8c\x82", K, 3, kUntypeableChar, 0, false},      // ⌂ (glyph of 127)
      {"\xf0\x9f\x98\x80", K, 4, kUntypeableChar, 0, false},  // an emoji
      {"\xff", K, 1, kUntypeableChar, 0, false},
      {"\xc3"
       "a",
       K, 1, kUntypeableChar, 0, false},
      {"\xc0\x80", K, 1, kUntypeableChar, 0, false},      // a lead byte never used
      {"\xe0\x80\xaf", K, 3, kUntypeableChar, 0, false},  // an overlong "/"
      // Only the first key is taken.
      {"\x1b[Ax", K, 3, 0, Scan::Up, false},
      {"\x1b\x1b", K, 1, 27, 0, false},
      {"\x1b\r", K, 1, 27, 0, false},
      {"ab", K, 1, 'a', 0, false},
      // Sequences that are no key are skipped whole.
      {"\x1b[?1;2c", None, 7, 0, 0, false},
      {"\x1b[25~", None, 5, 0, 0, false},
      {"\x1b[200~", None, 6, 0, 0, false},
      {"\x1b[<0;1;1M", None, 9, 0, 0, false},
      {"\x1b[E", None, 3, 0, 0, false},
      {"\x1b[57399u", None, 8, 0, 0, false},
  };
  for (const Case& c : cases) {
    Check(c, false, true);
  }
}

TEST(KeyDecoder, IncompleteSequencesWaitThenCountAsEsc) {
  const Case waiting[] = {
      {"\x1b", DecodeStatus::NeedMore, 0, 0, 0, false},
      {"\x1b[", DecodeStatus::NeedMore, 0, 0, 0, false},
      {"\x1b[1;", DecodeStatus::NeedMore, 0, 0, 0, false},
      {"\x1b[27;2;27", DecodeStatus::NeedMore, 0, 0, 0, false},
      {"\x1bO", DecodeStatus::NeedMore, 0, 0, 0, false},
      {"\x1b[[", DecodeStatus::NeedMore, 0, 0, 0, false},
      {"\xe2\x86", DecodeStatus::NeedMore, 0, 0, 0, false},
  };
  for (const Case& c : waiting) {
    Check(c, false, true);
  }

  const Case timedOut[] = {
      {"\x1b", K, 1, 27, 0, false},
      {"\x1b[", K, 1, 27, 0, false},
      {"\x1b[1;", K, 1, 27, 0, false},
      {"\x1bO", K, 1, 27, 0, false},
      {"\xe2\x86", K, 2, kUntypeableChar, 0, false},
  };
  for (const Case& c : timedOut) {
    Check(c, true, true);
  }
}

TEST(KeyDecoder, EightBitTerminalsSendLatin1) {
  const Case cases[] = {
      {"\xe9", K, 1, 130, 0, false},  // é
      {"\xa3", K, 1, 156, 0, false},  // £
      {"\x80", K, 1, kUntypeableChar, 0, false},
      {"\x1b[A", K, 3, 0, Scan::Up, false},
  };
  for (const Case& c : cases) {
    Check(c, false, false);
  }
}

}  // namespace
