#include "platform/keyboard.h"

#include <deque>

#include "platform/backend.h"

namespace {

struct TypedKey {
  BiosKey key;
  bool shift = false;
};

// How long a key check that finds nothing waits for input before it says so.
constexpr int kIdleWaitMs = 20;

std::deque<TypedKey> typeAhead;
std::uint8_t shiftFlags = 0;
std::uint8_t pendingScan = 0;
bool scanPending = false;

}  // namespace

bool BiosKeyAvailable(bool wait) {
  if (!typeAhead.empty()) return true;
  if (wait) BackendPresent();
  TypedKey typed;
  if (!BackendNextKey(typed.key, typed.shift, wait ? kIdleWaitMs : 0)) return false;
  typeAhead.push_back(typed);
  return true;
}

BiosKey BiosReadKey() {
  while (!BiosKeyAvailable(true)) {
  }
  TypedKey typed = typeAhead.front();
  typeAhead.pop_front();
  shiftFlags = typed.shift ? kShiftFlagBits : 0;
  return typed.key;
}

std::uint8_t BiosShiftFlags() {
  return shiftFlags;
}

std::uint8_t DosReadKey() {
  if (scanPending) {
    scanPending = false;
    return pendingScan;
  }
  BiosKey key = BiosReadKey();
  if (key.ch == 0) {
    pendingScan = key.scan;
    scanPending = true;
  }
  return key.ch;
}

bool DosDirectInput(std::uint8_t& ch) {
  if (!scanPending && !BiosKeyAvailable(true)) {
    ch = 0;
    return false;
  }
  // The 0 of an extended key reads as no character; its scan code, next, as one.
  const bool scanCode = scanPending;
  ch = DosReadKey();
  return scanCode || ch != 0;
}

void ResetKeyboard() {
  typeAhead.clear();
  shiftFlags = 0;
  scanPending = false;
  pendingScan = 0;
}
