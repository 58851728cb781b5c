// Inside the screen module only: the window stack shared by the window manager and
// the hiding, showing and raising of windows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "screen/window_record.h"

struct WindowStackState {
  std::array<WindowRecord, kWindowSlots> WindowStack{};
  WindowRecord CurrentWindow{};
  std::uint8_t VisibleCount = 0;
  std::uint8_t HiddenStart = kWindowSlots;
  std::uint8_t NextModes = 0;
  std::uint8_t ExplodeDelay = 12;
};

WindowStackState& Stack();

// The console cursor of the top window kept in its record and its slot, before
// another window goes over it.
void KeepTopCursor();
bool HeapHolds(std::size_t bytes);  // the largest free block takes this many bytes
// The saved region of a window to or from a buffer in the SaveBlock layout.
void SaveRegion(const WindowRecord& window, std::span<std::uint8_t> buffer);
void RestoreRegion(const WindowRecord& window, std::span<const std::uint8_t> buffer);
