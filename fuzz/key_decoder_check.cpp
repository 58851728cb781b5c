/*
 * Feeds bytes to DecodeKeyBytes in chunks and returns the first broken rule as text with the bytes
 * in hex, or an empty string. CheckKeyDecoderInput owns the loop: it fills pending, decodes from
 * its front, and either adds a chunk or erases what was consumed. CheckStep judges each decode by
 * itself, and CheckPrefixes compares a decode made before the input ran out with decodes of
 * shorter prefixes. The open state in rest passes from one decode to the next, so the order of
 * steps matters.
 */
#include "key_decoder_check.h"

#include <cstdio>
#include <string_view>

#include "keydecoder/key_decoder.h"

namespace {

std::string Hex(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    // Two digits, a space and the terminator fill the four bytes; without the unsigned cast a
    // negative char would print as eight digits.
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X ", static_cast<unsigned char>(c));
    out += hex;
  }
  return out;
}

bool SameDecode(const DecodedKey& a, const DecodedKey& b) {
  return a.status == b.status && a.consumed == b.consumed && a.key.ch == b.key.ch &&
         a.key.scan == b.key.scan && a.shift == b.shift &&
         a.keyboardFlagsReply == b.keyboardFlagsReply && a.rest == b.rest;
}

// What must hold of one decode of pending.
std::string CheckStep(const DecodedKey& d, std::string_view pending, bool complete) {
  if (d.status == DecodeStatus::NeedMore) {
    if (complete) return "a complete decode asked for more bytes: " + Hex(pending);
    if (pending.size() > kMaxSequenceBytes) {
      return "a decode held more than a sequence may: " + Hex(pending.substr(0, 64));
    }
    return {};
  }
  if (d.consumed == 0) return "a decode consumed nothing: " + Hex(pending);
  if (d.consumed > pending.size()) return "a decode consumed more than it had: " + Hex(pending);
  if (d.status == DecodeStatus::Key && d.key.ch == 0 && d.key.scan == 0) {
    return "an extended key without a scan code: " + Hex(pending.substr(0, d.consumed));
  }
  return {};
}

// A key decided from the first bytes of pending is the key decoded from all of them.
std::string CheckPrefixes(std::string_view pending, bool utf8, SequenceRest rest,
                          const DecodedKey& whole) {
  // One byte past the limit is enough, because CheckStep already refuses a whole decode that still
  // waits with more than kMaxSequenceBytes.
  for (std::size_t n = 1; n <= pending.size() && n <= kMaxSequenceBytes + 1; ++n) {
    const DecodedKey part = DecodeKeyBytes(pending.substr(0, n), false, utf8, rest);
    if (part.status == DecodeStatus::NeedMore) continue;
    if (!SameDecode(part, whole)) {
      return "the first " + std::to_string(n) + " bytes decode otherwise than all of " +
             Hex(pending.substr(0, std::min<std::size_t>(pending.size(), kMaxSequenceBytes + 1)));
    }
    // Only the shortest prefix that decides is compared.
    break;
  }
  return {};
}

}  // namespace

std::string CheckKeyDecoderInput(std::span<const std::uint8_t> data) {
  if (data.empty()) return {};
  const bool utf8 = (data[0] & 1) != 0;
  // Gives 1 to 16: a first byte of 0x07 means UTF-8 and chunks of 1 + 3 = 4 bytes.
  const std::size_t chunk = 1 + (data[0] >> 1) % 16;  // bytes that arrive together
  const std::string bytes(reinterpret_cast<const char*>(data.data() + 1), data.size() - 1);

  std::string pending;
  SequenceRest rest = SequenceRest::None;  // what the bytes decoded so far left open
  std::size_t next = 0;                    // the first byte not yet arrived
  std::size_t steps = 0;
  while (next < bytes.size() || !pending.empty()) {
    // Each pass takes in or consumes at least one byte, so 2 * size passes suffice.
    if (++steps > 2 * bytes.size() + 2) return "the decoder does not get through " + Hex(bytes);
    if (pending.empty()) {
      pending = bytes.substr(next, chunk);
      next += pending.size();
    }
    DecodedKey d = DecodeKeyBytes(pending, false, utf8, rest);
    if (std::string problem = CheckStep(d, pending, false); !problem.empty()) return problem;
    if (d.status == DecodeStatus::NeedMore) {
      if (next < bytes.size()) {  // the rest of the sequence arrives
        const std::string more = bytes.substr(next, chunk);
        pending += more;
        next += more.size();
        continue;
      }
      // Nothing was consumed by the first try, so the same pending and rest are decoded again.
      d = DecodeKeyBytes(pending, true, utf8, rest);  // the escape delay passed
      if (std::string problem = CheckStep(d, pending, true); !problem.empty()) return problem;
    } else if (std::string problem = CheckPrefixes(pending, utf8, rest, d); !problem.empty()) {
      return problem;
    }
    // CheckStep has shown that consumed is between 1 and pending.size(), so this always shortens
    // pending.
    pending.erase(0, d.consumed);
    rest = d.rest;
  }
  return {};
}
