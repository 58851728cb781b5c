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
  shiftFlags = typed.shift ? 0x03 : 0x00;
  return typed.key;
}

std::uint8_t BiosShiftFlags() {
  return shiftFlags;
}

bool DosDirectInput(std::uint8_t& ch) {
  if (scanPending) {
    scanPending = false;
    ch = pendingScan;
    return true;
  }
  if (!BiosKeyAvailable(true)) {
    ch = 0;
    return false;
  }
  BiosKey key = BiosReadKey();
  ch = key.ch;
  if (key.ch == 0) {
    pendingScan = key.scan;
    scanPending = true;
    return false;
  }
  return true;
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

void ResetKeyboard() {
  typeAhead.clear();
  shiftFlags = 0;
  scanPending = false;
  pendingScan = 0;
}
