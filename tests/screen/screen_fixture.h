// Shared by the screen tests: a fresh headless screen with the window stack started
// over a varied pattern, and the console state to compare before and after.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "harness/harness.h"
#include "headless/headless.h"
#include "platform/console.h"
#include "platform/cp437.h"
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
  return ScreenTextAt(image, row, col, cols);
}

// A failure of the window manager: the stack built first, the operation that fails,
// and the message its box must show.
struct FailureCase {
  std::string name;
  std::size_t heapBudget;
  std::function<void()> setup;
  std::function<void()> action;
  std::string message;
};

// The failure shows its box in the middle rows, rings once, is dismissed by key and
// leaves the screen, the console, the stack, the pending modes and the heap as they were.
inline void ExpectFailureBox(const FailureCase& c, const std::string& key) {
  StartPatternScreen(c.heapBudget);
  c.setup();
  ASSERT_EQ(HeadlessBellCount(), 0) << c.name << ": the setup failed";
  const ScreenImage before = HeadlessScreen();
  const ConsoleState console = CaptureConsole();
  const std::uint8_t visible = VisibleCount();
  const std::uint8_t hidden = HiddenStart();
  const std::uint8_t modes = NextModes();
  const std::size_t held = HeapBytesHeld();
  const int bells = HeadlessBellCount();
  HeadlessQueueKeys("{Snap}" + key);
  c.action();
  EXPECT_TRUE(HeadlessScriptDone()) << c.name;
  ASSERT_EQ(HeadlessSnapshots().size(), 1u) << c.name;
  const ScreenImage& box = HeadlessSnapshots()[0];
  const std::string text = c.message + " Press a key";
  const int width = static_cast<int>(c.message.size()) + 16;
  const int boxCol = (80 - width) / 2 + 1;
  EXPECT_EQ(TextAt(box, 13, boxCol + 2, static_cast<int>(text.size())), text) << c.name;
  for (int r = 12; r <= 14; ++r) {
    EXPECT_EQ(ScreenAttrAt(box, r, boxCol), 0xF0) << c.name;
    EXPECT_EQ(ScreenAttrAt(box, r, boxCol + width - 1), 0xF0) << c.name;
    EXPECT_EQ(CellOf(box, r, boxCol - 1), CellOf(before, r, boxCol - 1)) << c.name;
    EXPECT_EQ(CellOf(box, r, boxCol + width), CellOf(before, r, boxCol + width)) << c.name;
  }
  EXPECT_EQ(TextAt(box, 12, boxCol, width), std::string(static_cast<std::size_t>(width), ' '));
  EXPECT_EQ(HeadlessBellCount(), bells + 1) << c.name;
  EXPECT_TRUE(SameScreen(before, HeadlessScreen())) << c.name;
  EXPECT_EQ(CaptureConsole(), console) << c.name;
  EXPECT_EQ(VisibleCount(), visible) << c.name;
  EXPECT_EQ(HiddenStart(), hidden) << c.name;
  EXPECT_EQ(NextModes(), modes) << c.name;
  EXPECT_EQ(HeapBytesHeld(), held) << c.name;
}
