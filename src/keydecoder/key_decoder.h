// Terminal input bytes decoded into the PC's keys: a pure function over a byte
// buffer, so that every sequence a terminal sends can be checked in a table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/keyboard.h"

// The code a typed character arrives as when the PC character set has no place
// for it: above "}" and not 127, so the number and text fields refuse it, and not
// a scan code that a key loop comparing codes alone would act on.
inline constexpr std::uint8_t kUntypeableChar = 0xFE;

// The most bytes a sequence may hold: a longer one is no key and no answer the program
// waits for, so the bytes it holds are dropped and the rest of it after them (see
// SequenceRest), and the bytes held while a sequence arrives stay few.
inline constexpr std::size_t kMaxSequenceBytes = 64;

// What the bytes after a decode continue: nothing, or a sequence too long to hold whose
// rest is dropped as it comes: an escape sequence's parameters and final byte, or a
// control string's body and terminator.
enum class SequenceRest : std::uint8_t { None, Parameters, ControlString };

enum class DecodeStatus {
  Key,       // a key was decoded from the first `consumed` bytes
  NoKey,     // the first `consumed` bytes are a sequence that is no key (ignored)
  NeedMore,  // the bytes start a sequence that is not complete yet
};

struct DecodedKey {
  DecodeStatus status = DecodeStatus::NeedMore;
  std::size_t consumed = 0;
  BiosKey key;
  bool shift = false;
  // The bytes are the terminal's answer to the query for its progressive keyboard
  // flags (CSI ? flags u): it can report every key unambiguously when asked.
  bool keyboardFlagsReply = false;
  // What the next bytes continue (for Key and NoKey).
  SequenceRest rest = SequenceRest::None;
  // The answer to the query for xterm's modifyOtherKeys level (CSI > 4 ; level m), with
  // level 2 or more: the terminal reports modified keys, Shift+Esc among them.
  bool otherKeysReply = false;
  // The answer to the query for the primary device attributes (CSI ? ... c), which every
  // terminal gives: the answers to the queries sent before it have all come.
  bool deviceAttributesReply = false;
};

// Decodes the first key of bytes (which must not be empty). complete tells that
// no more bytes are coming soon (the escape delay has passed): a sequence cut
// short is then taken as a lone Esc, and a cut UTF-8 character as untypeable.
// utf8 tells whether characters above 127 arrive as UTF-8 (else as Latin-1).
// rest is what the decode before left open (its DecodedKey::rest); when the escape
// delay passes with no bytes after it, the rest is over and the next decode starts
// afresh.
//
// The terminal's reports and answers are no keys: control strings (OSC, DCS, SOS, PM,
// APC) up to their terminator, mouse reports, cursor position reports and the other
// answers are dropped whole; the keyboard flags answer is told apart.
DecodedKey DecodeKeyBytes(std::string_view bytes, bool complete, bool utf8,
                          SequenceRest rest = SequenceRest::None);

// The escape delay in milliseconds that an ESCDELAY setting (the environment variable,
// null when unset) asks for, as curses programs read it: a whole number of
// milliseconds, at most 10000; anything else gives the default of 25.
int EscapeDelayMs(const char* setting);
