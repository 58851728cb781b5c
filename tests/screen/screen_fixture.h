// Shared by the screen tests: a fresh headless screen with the window stack started
// over a varied pattern, and the console state to compare before and after.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "harness/harness.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/headless/headless.h"
#include "platform/video_memory.h"
#include "screen/video.h"
#include "screen/windows.h"

inline constexpr std::uint8_t kBaseAttr = 0x17;

// The console as a window left it: its rectangle, its colour and the cursor.
struct ConsoleState {
  int left = 0, top = 0, right = 0, bottom = 0;
  int attr = 0;
  int row = 0, col = 0;  // screen position of the hardware cursor
  bool operator==(const ConsoleState&) const = default;
};

inline ConsoleState CaptureConsole() {
  return ConsoleState{WindowLeft(), WindowTop(), WindowRight(), WindowBottom(),
                      TextAttr(),   CursorRow(), CursorCol()};
}

inline std::ostream& operator<<(std::ostream& out, const ConsoleState& c) {
  return out << "window " << c.left << "," << c.top << "-" << c.right << "," << c.bottom << " attr "
             << std::hex << c.attr << std::dec << " cursor " << c.row << "," << c.col;
}

// A headless screen full of the pattern, the base window over it, and the base
// console's cursor moved off its home position.
inline void StartPatternScreen(std::size_t heapBudget = kHeapBudget) {
  HeadlessOptions options;
  options.heapBudget = heapBudget;
  HeadlessReset(options);
  DetectVideo();
  InitWindows(kBaseAttr, false);
  FillScreenWithPattern();
  GotoXY(17, 9);
}

// The text of cols cells from a 1-based position, as UTF-8.
inline std::string TextAt(const ScreenImage& image, int row, int col, int cols) {
  const std::size_t start = static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1));
  return Cp437ToUtf8(std::string_view(image.chars).substr(start, static_cast<std::size_t>(cols)));
}

// The cell of an image at a 1-based position, as character and attribute.
inline std::uint16_t CellOf(const ScreenImage& image, int row, int col) {
  const std::size_t i = static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1));
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(image.chars[i]) << 8 |
                                    static_cast<std::uint8_t>(image.attrs[i]));
}

inline void SetCellOf(ScreenImage& image, int row, int col, std::uint16_t cell) {
  const std::size_t i = static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1));
  image.chars[i] = static_cast<char>(cell >> 8);
  image.attrs[i] = static_cast<char>(cell & 0xFF);
}
