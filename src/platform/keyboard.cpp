#include "platform/keyboard.h"

#include <deque>
#include <optional>

#include "platform/backend.h"
#include "platform/focus.h"

namespace {

struct TypedKey {
  BiosKey key;
  bool shift = false;
};

// How long a key check that finds nothing waits for input before it says so.
constexpr int kIdleWaitMs = 20;

std::deque<TypedKey> typeAhead;
std::uint8_t shiftFlags = 0;
// The scan code of an extended key whose 0 a two-read call has delivered.
std::optional<std::uint8_t> pendingScan;

}  // namespace

bool BiosKeyAvailable(bool wait) {
  if (!typeAhead.empty()) return true;
  if (wait) BackendPresent();
  TypedKey typed;
  if (!BackendNextKey(typed.key, typed.shift, wait ? kIdleWaitMs : 0)) return false;
  typeAhead.push_back(typed);
  return true;
}

bool KeyInputPending() {
  return !typeAhead.empty() || pendingScan.has_value() || BackendInputPending();
}

void SetClockShown(bool shown) {
  BackendClockShown(shown);
}

BiosKey BiosReadKey() {
  while (!BiosKeyAvailable(true)) {
  }
  TypedKey typed = typeAhead.front();
  typeAhead.pop_front();
  ClearLightedFocus();  // the choice shown before this key has been answered
  shiftFlags = typed.shift ? kShiftFlagBits : 0;
  return typed.key;
}

std::uint8_t BiosShiftFlags() {
  return shiftFlags;
}

bool ShiftEscReported() {
  return BackendReportsShiftEsc();
}

std::uint8_t DosReadKey() {
  if (pendingScan) {
    const std::uint8_t scan = *pendingScan;
    pendingScan.reset();
    return scan;
  }
  const BiosKey key = BiosReadKey();
  if (key.ch == 0) pendingScan = key.scan;
  return key.ch;
}

bool DosDirectInput(std::uint8_t& ch) {
  if (!pendingScan && !BiosKeyAvailable(true)) {
    ch = 0;
    return false;
  }
  // The 0 of an extended key reads as no character; its scan code, next, as one.
  const bool scanCode = pendingScan.has_value();
  ch = DosReadKey();
  return scanCode || ch != 0;
}

void ResetKeyboard() {
  typeAhead.clear();
  shiftFlags = 0;
  pendingScan.reset();
}
