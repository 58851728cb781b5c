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
};

// Decodes the first key of bytes (which must not be empty). complete tells that
// no more bytes are coming soon (the escape delay has passed): a sequence cut
// short is then taken as a lone Esc, and a cut UTF-8 character as untypeable.
// utf8 tells whether characters above 127 arrive as UTF-8 (else as Latin-1).
DecodedKey DecodeKeyBytes(std::string_view bytes, bool complete, bool utf8);
