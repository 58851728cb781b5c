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
      // ESC before another key is an Esc of its own. Alt is told only when reported: in
      // xterm's form it sets the eighth bit, as xterm does when it does not report the key
      // (Alt+X gives "ø", which has no PC code); in the CSI-u form it gives the PC's Alt code.
      {"\x1bx", K, 1, 27, 0, false},
      {"\x1b[27;3;120~", K, 11, kUntypeableChar, 0, false},
      {"\x1b[27;3;97~", K, 10, 160, 0, false},  // Alt+A: "á"
      {"\x1b[49;3u", K, 7, 0, 120, false},
      // The progressive keyboard protocol's keypad keys that type no character.
      {"\x1b[57414u", K, 8, 13, 0, false},
      {"\x1b[57414;2u", K, 10, 13, 0, true},
      {"\x1b[57419u", K, 8, 0, Scan::Up, false},
      {"\x1b[57426u", K, 8, 0, Scan::Delete, false},
      {"\x1b[57427u", None, 8, 0, 0, false},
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

// One key as a terminal sends it without reporting keys, and as it sends it once the
// program has asked for the reports, both recorded from the real terminal.
struct Recorded {
  std::string_view key;
  std::string_view plain;
  std::string_view reported;
};

// The reported form types exactly what the plain one typed, and the plain one is one key
// (decoded as complete: the terminal sends a key's bytes together).
void CheckSameKey(const Recorded& r) {
  const DecodedKey plain = DecodeKeyBytes(r.plain, true, true);
  const DecodedKey reported = DecodeKeyBytes(r.reported, true, true);
  ASSERT_EQ(plain.status, K) << r.key;
  EXPECT_EQ(plain.consumed, r.plain.size()) << r.key;
  EXPECT_EQ(reported.status, K) << r.key;
  EXPECT_EQ(reported.consumed, r.reported.size()) << r.key;
  EXPECT_EQ(reported.key.ch, plain.key.ch) << r.key;
  EXPECT_EQ(reported.key.scan, plain.key.scan) << r.key;
  if (plain.key.ch == 27) {  // the Shift state acts only with Esc: Shift+Esc ends the program
    EXPECT_EQ(reported.shift, plain.shift) << r.key;
  }
}

TEST(KeyDecoder, XtermTypesTheSameUnderModifyOtherKeysTwo) {
  using namespace std::string_view_literals;
  // xterm 379 (Debian 12, its default resources) under modifyOtherKeys 1 and 2.
  const Recorded keys[] = {
      {"Esc", "\x1b", "\x1b"},
      {"Ctrl+Esc", "\x1b", "\x1b[27;5;27~"},
      {"Ctrl+A", "\x01", "\x1b[27;5;97~"},
      {"Ctrl+C", "\x03", "\x1b[27;5;99~"},
      {"Ctrl+H", "\b", "\x1b[27;5;104~"},
      {"Ctrl+I", "\t", "\x1b[27;5;105~"},
      {"Ctrl+J", "\n", "\x1b[27;5;106~"},
      {"Ctrl+M", "\r", "\x1b[27;5;109~"},
      {"Ctrl+Q", "\x11", "\x1b[27;5;113~"},
      {"Ctrl+Shift+Q", "\x11", "\x1b[27;6;81~"},
      {"Ctrl+Z", "\x1a", "\x1b[27;5;122~"},
      {"Ctrl+Shift+A", "\x01", "\x1b[27;6;65~"},
      {"Ctrl+[", "\x1b", "\x1b[27;5;91~"},
      {"Ctrl+Space", "\0"sv, "\x1b[27;5;32~"},
      {"Ctrl+@", "\0"sv, "\x1b[27;6;64~"},
      {"Ctrl+2", "\0"sv, "\x1b[27;5;50~"},
      {"Ctrl+3", "\x1b", "\x1b[27;5;51~"},
      {"Ctrl+6", "\x1e", "\x1b[27;5;54~"},
      {"Ctrl+7", "\x1f", "\x1b[27;5;55~"},
      {"Ctrl+8", "\x7f", "\x1b[27;5;56~"},
      {"Ctrl+/", "\x1f", "\x1b[27;5;47~"},
      {"Ctrl+1", "\x1b[27;5;49~", "\x1b[27;5;49~"},
      {"Ctrl+?", "\x1b[27;6;63~", "\x1b[27;6;63~"},
      {"Enter", "\r", "\r"},
      {"Shift+Enter", "\x1b[27;2;13~", "\x1b[27;2;13~"},
      {"Tab", "\t", "\t"},
      {"Shift+Tab", "\x1b[Z", "\x1b[Z"},
      {"Ctrl+Shift+Tab", "\x1b[Z", "\x1b[27;6;9~"},
      {"Alt+Tab", "\xc2\x89", "\x1b[27;3;9~"},
      {"Alt+Shift+Tab", "\x1b[Z", "\x1b[27;4;9~"},
      {"Backspace", "\x7f", "\x7f"},
      {"Shift+Backspace", "\x7f", "\x1b[27;2;127~"},
      {"Ctrl+Backspace", "\b", "\b"},
      {"Alt+Backspace", "\xc3\xbf", "\x1b[27;3;127~"},
      {"Alt+Esc", "\xc2\x9b", "\x1b[27;3;27~"},
      {"Alt+X", "\xc3\xb8", "\x1b[27;3;120~"},
      {"Alt+Shift+X", "\xc3\x98", "\x1b[27;4;88~"},
      {"Alt+A", "\xc3\xa1", "\x1b[27;3;97~"},
      {"Alt+1", "\xc2\xb1", "\x1b[27;3;49~"},
      {"Alt+-", "\xc2\xad", "\x1b[27;3;45~"},
      {"Alt+Space", "\xc2\xa0", "\x1b[27;3;32~"},
      {"Ctrl+Alt+A", "\xc2\x81", "\x1b[27;7;97~"},
      {"Shift+A", "A", "\x1b[27;2;65~"},
      {"Shift+Space", " ", "\x1b[27;2;32~"},
      {"Shift+2", "@", "\x1b[27;2;64~"},
      {"Shift+6", "^", "\x1b[27;2;94~"},
      {"Shift+`", "~", "\x1b[27;2;126~"},
      {"Shift+1", "!", "!"},
      {"Ctrl+É", "\x1b[27;5;233~", "\x1b[27;5;233~"},
      {"F1", "\x1bOP", "\x1bOP"},
      {"Shift+F1", "\x1b[1;2P", "\x1b[1;2P"},
      {"F10", "\x1b[21~", "\x1b[21~"},
      {"Up", "\x1b[A", "\x1b[A"},
  };
  for (const Recorded& r : keys) {
    CheckSameKey(r);
  }
}

TEST(KeyDecoder, KittyTypesTheSameUnderTheProgressiveProtocol) {
  using namespace std::string_view_literals;
  // kitty 0.26.5 (Debian 12) without the protocol and with its flag 1 pushed.
  const Recorded keys[] = {
      {"Esc", "\x1b", "\x1b[27u"},
      {"Ctrl+Esc", "\x1b", "\x1b[27;5u"},
      {"Ctrl+A", "\x01", "\x1b[97;5u"},
      {"Ctrl+C", "\x03", "\x1b[99;5u"},
      {"Ctrl+Q", "\x11", "\x1b[113;5u"},
      {"Ctrl+[", "\x1b", "\x1b[91;5u"},
      {"Ctrl+Space", "\0"sv, "\x1b[32;5u"},
      {"Ctrl+2", "\0"sv, "\x1b[50;5u"},
      {"Ctrl+3", "\x1b", "\x1b[51;5u"},
      {"Ctrl+8", "\x7f", "\x1b[56;5u"},
      {"Ctrl+/", "\x1f", "\x1b[47;5u"},
      {"Ctrl+1", "1", "\x1b[49;5u"},
      {"Enter", "\r", "\r"},
      {"Shift+Enter", "\r", "\x1b[13;2u"},
      {"Ctrl+Enter", "\r", "\x1b[13;5u"},
      {"Shift+Tab", "\x1b[Z", "\x1b[9;2u"},
      {"Shift+Backspace", "\x7f", "\x1b[127;2u"},
      {"Ctrl+Backspace", "\b", "\x1b[127;5u"},
      {"F1", "\x1bOP", "\x1b[P"},
      {"F2", "\x1bOQ", "\x1b[Q"},
      {"F3", "\x1bOR", "\x1b[R"},
      {"F4", "\x1bOS", "\x1b[S"},
      {"Keypad Enter", "\r", "\x1b[57414u"},
      {"Keypad Enter, Num Lock on", "\r", "\x1b[57414;129u"},
      {"Keypad Up", "\x1b[A", "\x1b[57419u"},
      {"Keypad Down", "\x1b[B", "\x1b[57420u"},
      {"Keypad Left", "\x1b[D", "\x1b[57417u"},
      {"Keypad Right", "\x1b[C", "\x1b[57418u"},
      {"Keypad Home", "\x1b[H", "\x1b[57423u"},
      {"Keypad End", "\x1b[F", "\x1b[57424u"},
      {"Keypad PgUp", "\x1b[5~", "\x1b[57421u"},
      {"Keypad PgDn", "\x1b[6~", "\x1b[57422u"},
      {"Keypad Insert", "\x1b[2~", "\x1b[57425u"},
      {"Keypad Delete", "\x1b[3~", "\x1b[57426u"},
  };
  for (const Recorded& r : keys) {
    CheckSameKey(r);
  }
}

TEST(KeyDecoder, ShiftEscAsTheTerminalsReportIt) {
  const Case cases[] = {
      {"\x1b[27;2;27~", K, 10, 27, 0, true},  // xterm 379, modifyOtherKeys 2
      {"\x1b[27;2u", K, 7, 27, 0, true},      // kitty 0.26.5, flag 1; tmux 3.3a
      {"\x1b[27;66u", K, 8, 27, 0, true},     // kitty with Caps Lock on
      {"\x1b[27;6u", K, 7, 27, 0, true},      // Ctrl+Shift+Esc
  };
  for (const Case& c : cases) {
    Check(c, false, true);
  }
}

TEST(KeyDecoder, TheProgressiveKeyboardAnswerIsToldApart) {
  for (std::string_view reply : {"\x1b[?0u", "\x1b[?1u", "\x1b[?31u"}) {
    const DecodedKey d = DecodeKeyBytes(reply, false, true);
    EXPECT_EQ(d.status, None) << Show(reply);
    EXPECT_EQ(d.consumed, reply.size()) << Show(reply);
    EXPECT_TRUE(d.keyboardFlagsReply) << Show(reply);
  }
  for (std::string_view other : {"\x1b[?1;2c", "\x1b[>1u", "\x1b[1u", "\x1b[27u", "\x1b[?1$y"}) {
    EXPECT_FALSE(DecodeKeyBytes(other, false, true).keyboardFlagsReply) << Show(other);
  }
}

// The answers that tell whether the terminal reports Shift with Esc, and the device
// attributes that every terminal sends after them: no keys, each told apart.
TEST(KeyDecoder, TheAnswersAboutShiftEscAreToldApart) {
  struct Answer {
    std::string_view bytes;
    bool otherKeys;
    bool deviceAttributes;
  };
  const Answer answers[] = {
      {"\x1b[>4;2m", true, false},                              // xterm 379, level 2
      {"\x1b[>4;3m", true, false},                              // a higher level
      {"\x1b[>4;1m", false, false},                             // level 1 leaves Esc out
      {"\x1b[>4;0m", false, false},                             // off
      {"\x1b[>4m", false, false},                               // off, the level left out
      {"\x1b[>1;2m", false, false},                             // another resource
      {"\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", false, true},  // xterm 379
      {"\x1b[?1;2c", false, true},                              // tmux 3.3a
      {"\x1b[?6c", false, true},                                // the Linux console
      {"\x1b[>0;10;1c", false, false},                          // secondary attributes
      {"\x1b[4m", false, false},                                // no private marker
  };
  for (const Answer& a : answers) {
    const DecodedKey d = DecodeKeyBytes(a.bytes, false, true);
    EXPECT_EQ(d.status, None) << Show(a.bytes);
    EXPECT_EQ(d.consumed, a.bytes.size()) << Show(a.bytes);
    EXPECT_EQ(d.otherKeysReply, a.otherKeys) << Show(a.bytes);
    EXPECT_EQ(d.deviceAttributesReply, a.deviceAttributes) << Show(a.bytes);
    EXPECT_FALSE(d.keyboardFlagsReply) << Show(a.bytes);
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
