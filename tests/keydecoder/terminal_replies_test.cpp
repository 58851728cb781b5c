// What the terminal sends that nobody typed: reports, answers and control strings
// arrive between the keys and must leave the keys as they were typed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "keydecoder/key_decoder.h"

namespace {

// The keys typed by bursts of input, decoded as the terminal backend decodes them:
// the bytes of a burst arrive together, and the escape delay passes after each one.
// A character shows as itself, an extended key as {scan code}.
std::string Typed(const std::vector<std::string>& bursts, bool utf8 = true) {
  std::string typed;
  for (const std::string& burst : bursts) {
    // A view into the burst, cut at the front as the decoder reports bytes consumed.
    std::string_view pending = burst;
    SequenceRest rest = SequenceRest::None;  // over once the escape delay passed
    while (!pending.empty()) {
      DecodedKey d = DecodeKeyBytes(pending, false, utf8, rest);
      // The second argument says whether the escape delay has passed. NeedMore with it false
      // stands for bytes that may still be continued, so the same bytes are decoded again with it
      // true, as no more of this burst can come. That second answer must consume at least one
      // byte, or this loop would not end.
      if (d.status == DecodeStatus::NeedMore) d = DecodeKeyBytes(pending, true, utf8, rest);
      pending.remove_prefix(d.consumed);
      // Kept for dropped bytes too: after an overlong sequence the next call has to know whether
      // it is still inside parameters or a control string, else the remaining bytes would show up
      // as keys.
      rest = d.rest;
      if (d.status != DecodeStatus::Key) continue;
      // A zero character marks an extended key, so Ctrl+@ appears as {3} and not as a NUL in the
      // text.
      if (d.key.ch != 0) {
        typed += static_cast<char>(d.key.ch);
      } else {
        typed += "{" + std::to_string(d.key.scan) + "}";
      }
    }
  }
  return typed;
}

TEST(TerminalReplies, RepliesBetweenDigitsLeaveTheDigits) {
  // The three long replies span 309, 4005 and 203 bytes. The OSC ends with ST, the DCS with BEL
  // and the CSI with a final byte, so each way out of an overlong sequence is taken once.
  const std::string longOsc = "\x1b]52;c;" + std::string(300, 'A') + "\x1b\\";
  const std::string longCsi = "\x1b[" + std::string(4000, '5') + ";1R";
  const std::string longDcs = "\x1bP" + std::string(200, '1') + "\a";
  const struct {
    const char* name;
    std::string reply;
  } cases[] = {
      {"cursor position report", "\x1b[5;1R"},
      {"cursor position report, column 80", "\x1b[25;80R"},
      {"extended cursor position report", "\x1b[?5;1;1R"},
      {"OSC colour answer ended by ST", "\x1b]11;rgb:0000/0000/0000\x1b\\"},
      {"OSC ended by BEL", "\x1b]0;title 12\a"},
      {"OSC longer than a sequence may be", longOsc},
      {"DCS terminal version", "\x1bP>|xterm(379)\x1b\\"},
      {"DCS setting answer", "\x1bP1$r0m\x1b\\"},
      {"DCS longer than a sequence may be", longDcs},
      {"DCS cancelled by CAN", "\x1bP1$r\x18"},
      {"APC", "\x1b_Gi=1;OK\x1b\\"},
      {"PM", "\x1b^note\x1b\\"},
      {"SOS", "\x1bXstring\x1b\\"},
      {"X10 mouse report", "\x1b[M 12"},
      {"X10 mouse report of bytes above 127", "\x1b[M\xe0\xff\xa0"},
      {"SGR mouse press", "\x1b[<0;12;5M"},
      {"SGR mouse release", "\x1b[<0;12;5m"},
      {"urxvt mouse report", "\x1b[32;12;5M"},
      {"CSI 0 u", "\x1b[0u"},
      {"keyboard flags answer", "\x1b[?1u"},
      {"primary device attributes", "\x1b[?64;1;2;6;9;15;18;21;22c"},
      {"secondary device attributes", "\x1b[>41;379;0c"},
      {"status report", "\x1b[0n"},
      {"private mode answer", "\x1b[?1049;1$y"},
      {"ANSI mode answer", "\x1b[4;2$y"},
      {"modifyOtherKeys answer", "\x1b[>4;2m"},
      {"focus in", "\x1b[I"},
      {"focus out", "\x1b[O"},
      {"window size report", "\x1b[8;25;80t"},
      {"paste start", "\x1b[200~"},
      {"4000 parameter digits", longCsi},
  };
  // The digits show both kinds of mistake: a byte let through adds a character, and a reply read
  // too far swallows the 2. In the X10 report "\x1b[M 12" the three bytes after M belong to the
  // report, so its own 1 and 2 must not appear.
  for (const auto& c : cases) {
    EXPECT_EQ(Typed({"1" + c.reply + "2"}), "12") << c.name;
    // Back to back, the second reply starts right where the first ended, so no state of the first
    // may be left over.
    EXPECT_EQ(Typed({"1" + c.reply + c.reply + "2"}), "12") << c.name << ", twice";
    EXPECT_EQ(Typed({"1" + c.reply + "2"}, false), "12") << c.name << ", 8-bit";
  }
}

TEST(TerminalReplies, KeysAroundCutStringsAndSequencesStay) {
  // A hundred digits serve both as the text of a control string and as the parameters of a CSI
  // sequence.
  const std::string digits(100, '7');
  const struct {
    const char* name;
    std::vector<std::string> bursts;
    std::string typed;
  } cases[] = {
      // A control string is cut by the next sequence, or by the escape delay.
      {"an arrow key after an open OSC", {"1\x1b]11;rgb\x1b[A2"}, "1{72}2"},
      {"an Esc after an open DCS", {"1\x1bP>|x\x1b"}, "1\x1b"},
      {"keys after the delay that cut a string", {"1\x1b]11;rgb", "2"}, "12"},
      {"keys after the delay that cut a long string", {"1\x1b]" + digits, "2"}, "12"},
      {"keys after the delay that cut long parameters", {"1\x1b[" + digits, "2"}, "12"},
      {"a key after long parameters", {"1\x1b[" + digits + "R\x1b[B"}, "1{80}"},
      // An introducer with nothing after it is Esc and a key, as typed quickly.
      {"Esc and P", {"\x1bP"}, "\x1bP"},
      {"Esc and ]", {"\x1b]", "5"}, "\x1b]5"},
      {"Esc, X and Esc", {"\x1bX\x1b"}, "\x1bX\x1b"},
      // Keys that look like answers stay keys.
      {"F3", {"\x1b[R\x1bOR"}, "{61}{61}"},
      {"Shift+F3", {"\x1b[1;2R"}, "{61}"},
      {"rxvt's Shift+Insert", {"\x1b[2$"}, "{82}"},
      {"Ctrl+@", {std::string(1, '\0')}, "{3}"},
  };
  // Splitting the input into bursts matters: Typed clears the rest between them. In "1\x1b]11;rgb"
  // followed by "2", the delay ends the string and the 2 is a key; in one burst, the 2 would be
  // part of the string.
  for (const auto& c : cases) {
    EXPECT_EQ(Typed(c.bursts), c.typed) << c.name;
  }
}

TEST(TerminalReplies, ASequenceTooLongToHoldIsDroppedAsItComes) {
  // Two bytes of introducer and twice the limit in digits, with no final byte, so the sequence is
  // still open when the limit is reached.
  const std::string run = "\x1b[" + std::string(2 * kMaxSequenceBytes, '1');
  const DecodedKey first = DecodeKeyBytes(run, false, true);
  // The delay has not passed, yet the answer is NoKey and not NeedMore: a full sequence is dropped
  // at once, and rest tells the next call what the following bytes belong to.
  EXPECT_EQ(first.status, DecodeStatus::NoKey);
  EXPECT_EQ(first.consumed, kMaxSequenceBytes);
  EXPECT_EQ(first.rest, SequenceRest::Parameters);

  // Here rest is handed in directly, as if an earlier call had dropped the start. The consumed
  // count shows where the dropping stops: "12;3R5" gives 5, leaving the last 5 as a key, and
  // "12\r" gives 2, leaving the carriage return to be decoded by itself.
  const struct {
    const char* name;
    SequenceRest rest;
    std::string bytes;
    DecodeStatus status;
    std::size_t consumed;
    SequenceRest next;
  } cases[] = {
      {"parameters up to the final byte", SequenceRest::Parameters, "12;3R5", DecodeStatus::NoKey,
       5, SequenceRest::None},
      {"parameters still coming", SequenceRest::Parameters, "123", DecodeStatus::NeedMore, 0,
       SequenceRest::None},
      {"a control byte ends them", SequenceRest::Parameters, "12\r", DecodeStatus::NoKey, 2,
       SequenceRest::None},
      {"they had ended", SequenceRest::Parameters, "\x1b[A", DecodeStatus::Key, 3,
       SequenceRest::None},
      {"as many as a sequence holds", SequenceRest::Parameters, std::string(kMaxSequenceBytes, '1'),
       DecodeStatus::NoKey, kMaxSequenceBytes, SequenceRest::Parameters},
      {"a string up to BEL", SequenceRest::ControlString, "ab\a5", DecodeStatus::NoKey, 3,
       SequenceRest::None},
      {"a string up to ST", SequenceRest::ControlString, "ab\x1b\\5", DecodeStatus::NoKey, 4,
       SequenceRest::None},
      {"a string whose ST may be coming", SequenceRest::ControlString, "ab\x1b",
       DecodeStatus::NeedMore, 0, SequenceRest::None},
      {"a string that had ended", SequenceRest::ControlString, "\x1b[B", DecodeStatus::Key, 3,
       SequenceRest::None},
      {"a string as long as a sequence holds", SequenceRest::ControlString,
       std::string(kMaxSequenceBytes + 5, 'x'), DecodeStatus::NoKey, kMaxSequenceBytes,
       SequenceRest::ControlString},
  };
  for (const auto& c : cases) {
    const DecodedKey d = DecodeKeyBytes(c.bytes, false, true, c.rest);
    EXPECT_EQ(d.status, c.status) << c.name;
    // For NeedMore just the status is compared; the 0 and None in those rows are fillers.
    if (c.status == DecodeStatus::NeedMore) continue;
    EXPECT_EQ(d.consumed, c.consumed) << c.name;
    EXPECT_EQ(d.rest, c.next) << c.name;
  }
}

TEST(TerminalReplies, TheEscapeDelayAsEscdelaySetsIt) {
  // Digits alone are accepted, and values above 10000 are cut to 10000, even one too large for a
  // 32-bit int. A sign, a leading blank or a unit gives the default of 25, while "0" is a real
  // setting and stays 0.
  const struct {
    const char* setting;
    int ms;
  } cases[] = {
      {nullptr, 25},
      {"", 25},
      {"100", 100},
      {"0", 0},
      {"10000", 10000},
      {"10001", 10000},
      {"99999999999999", 10000},
      {"-5", 25},
      {"40ms", 25},
      {" 40", 25},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapeDelayMs(c.setting), c.ms) << (c.setting != nullptr ? c.setting : "unset");
  }
}

}  // namespace
