#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/heap.h"
#include "screen/screen_fixture.h"
#include "screen/windows.h"

namespace {

struct Placed {
  int top, left, rows, cols, style, modes;
  std::uint8_t id;
  std::uint16_t attr;
  const char* text;  // written through the console after opening
};

void Open(const Placed& p) {
  SetNextWindowModes(static_cast<std::uint8_t>(p.modes));
  OpenWindow(static_cast<std::uint8_t>(p.top), static_cast<std::uint8_t>(p.left),
             static_cast<std::uint8_t>(p.rows), static_cast<std::uint8_t>(p.cols), p.attr, 0x4F,
             static_cast<std::uint8_t>(p.style), p.id);
  WriteLine(p.text);
  WriteText(p.text);
}

// The four cells of a shadowed window's saved region that are neither window nor
// shadow.
std::vector<std::pair<int, int>> CornerCells(const Placed& p) {
  const int bottom = p.top + p.rows - 1;
  const int right = p.left + p.cols - 1;
  if ((p.modes & ModeShadowRight) != 0) {
    return {{p.top, right + 1}, {p.top, right + 2}, {bottom + 1, p.left}, {bottom + 1, p.left + 1}};
  }
  if ((p.modes & ModeShadowLeft) != 0) {
    return {{p.top, p.left - 2}, {p.top, p.left - 1}, {bottom + 1, right - 1}, {bottom + 1, right}};
  }
  return {};
}

bool InSavedRegion(const Placed& p, int row, int col) {
  const bool shadow = (p.modes & (ModeShadowLeft | ModeShadowRight)) != 0;
  const int left = (p.modes & ModeShadowLeft) != 0 ? p.left - 2 : p.left;
  const int cols = shadow ? p.cols + 2 : p.cols;
  const int rows = shadow ? p.rows + 1 : p.rows;
  return row >= p.top && row < p.top + rows && col >= left && col < left + cols;
}

// Hiding a window brings back what lay beneath; showing it again brings back the
// window as it was, with its console position, except the four corner cells of a
// shadow, which show the screen of the moment of showing.
TEST(HiddenWindowsTest, HideThenShowBringsTheWindowBackAsItWas) {
  for (const int modes : {0, 8, 4, 16 | 8, 16 | 4}) {
    const Placed w{5, 10, 8, 30, 2, modes, 5, 0x1E, "window text"};
    StartPatternScreen();
    const ScreenImage start = HeadlessScreen();
    const ConsoleState baseConsole = CaptureConsole();
    Open(w);
    const ScreenImage shown = HeadlessScreen();
    const ConsoleState windowConsole = CaptureConsole();

    HideWindow();
    EXPECT_TRUE(SameScreen(start, HeadlessScreen())) << modes;
    EXPECT_EQ(CaptureConsole(), baseConsole) << modes;
    EXPECT_EQ(VisibleCount(), 0);
    EXPECT_EQ(HiddenStart(), 30);
    EXPECT_EQ(WindowStack(30).Modes, modes | ModeHidden);
    EXPECT_EQ(HeapBytesHeld(), WindowStack(30).SaveSize);

    // The screen changes under the hidden window.
    FillBlock(3, 5, 14, 45, 0x2A, 'Z');
    WriteText("moved");
    const ScreenImage changed = HeadlessScreen();
    const ConsoleState changedConsole = CaptureConsole();

    ShowWindow(5);
    ScreenImage expected = changed;
    for (int r = 1; r <= 25; ++r) {
      for (int c = 1; c <= 80; ++c) {
        if (InSavedRegion(w, r, c)) SetCellOf(expected, r, c, CellOf(shown, r, c));
      }
    }
    for (const auto& [r, c] : CornerCells(w))
      SetCellOf(expected, r, c, CellOf(changed, r, c));
    EXPECT_TRUE(SameScreen(expected, HeadlessScreen())) << modes;
    EXPECT_EQ(CaptureConsole(), windowConsole) << modes;
    EXPECT_EQ(CurrentWindow().Modes, modes);
    EXPECT_EQ(HiddenStart(), 31);
    EXPECT_EQ(VisibleCount(), 1);

    // What the window now covers is the changed screen.
    CloseWindow();
    EXPECT_TRUE(SameScreen(changed, HeadlessScreen())) << modes;
    EXPECT_EQ(CaptureConsole(), changedConsole) << modes;
    EXPECT_EQ(HeapBytesHeld(), 0u);
  }
}

TEST(HiddenWindowsTest, ShowingAVisibleOrUnknownIdDoesNothing) {
  StartPatternScreen();
  Open({5, 10, 8, 30, 2, ModeShadowRight, 5, 0x1E, "five"});
  const ScreenImage s = HeadlessScreen();
  const ConsoleState console = CaptureConsole();
  ShowWindow(5);
  ShowWindow(6);
  EXPECT_TRUE(SameScreen(s, HeadlessScreen()));
  EXPECT_EQ(CaptureConsole(), console);
  EXPECT_EQ(VisibleCount(), 1);

  HideWindow();
  ShowWindow(5);
  ShowWindow(5);
  EXPECT_TRUE(SameScreen(s, HeadlessScreen()));
  EXPECT_EQ(CaptureConsole(), console);
  EXPECT_EQ(VisibleCount(), 1);
  EXPECT_EQ(HiddenStart(), 31);
}

TEST(HiddenWindowsTest, OfTwoHiddenWindowsWithOneIdTheLastHiddenComesBack) {
  StartPatternScreen();
  const Placed first{3, 5, 6, 20, 2, 0, 5, 0x1E, "first"};
  const Placed second{12, 40, 6, 20, 3, 0, 5, 0x70, "second"};
  Open(first);
  HideWindow();
  Open(second);
  const ScreenImage secondShown = HeadlessScreen();
  HideWindow();
  EXPECT_EQ(HiddenStart(), 29);
  ShowWindow(5);
  EXPECT_TRUE(SameScreen(secondShown, HeadlessScreen()));
  EXPECT_EQ(CurrentWindow().Top, 12);
  EXPECT_EQ(WindowStack(30).Top, 3);
  EXPECT_EQ(HiddenStart(), 30);
  EXPECT_EQ(FindWindow(5), 1);  // the visible one first
}

TEST(HiddenWindowsTest, FindWindowLooksFromTheTopThenAtTheHidden) {
  StartPatternScreen();
  Open({2, 2, 4, 10, 2, 0, 7, 0x1E, "a"});
  Open({3, 3, 4, 10, 2, 0, 8, 0x1E, "b"});
  Open({4, 4, 4, 10, 2, 0, 7, 0x1E, "c"});
  Open({5, 5, 4, 10, 2, 0, 9, 0x1E, "d"});
  HideWindow();
  EXPECT_EQ(FindWindow(7), 3);
  EXPECT_EQ(FindWindow(8), 2);
  EXPECT_EQ(FindWindow(9), 30);
  EXPECT_EQ(FindWindow(0), 0);  // the base window is never found
  EXPECT_EQ(FindWindow(42), 0);
}

// The same steps give the same screen and stack with RaiseWindow as with ShowWindow.
TEST(HiddenWindowsTest, RaisingAHiddenWindowShowsIt) {
  ScreenImage screens[2];
  std::uint8_t tops[2] = {};
  for (int way = 0; way < 2; ++way) {
    StartPatternScreen();
    Open({5, 10, 8, 30, 2, ModeShadowRight | ModeExplode, 5, 0x1E, "shown"});
    HideWindow();
    Open({8, 20, 8, 30, 3, 0, 6, 0x70, "other"});
    if (way == 0) {
      ShowWindow(5);
    } else {
      RaiseWindow(5);
    }
    screens[way] = HeadlessScreen();
    tops[way] = CurrentWindow().Top;
    EXPECT_EQ(VisibleCount(), 2);
    EXPECT_EQ(HiddenStart(), 31);
  }
  EXPECT_TRUE(SameScreen(screens[0], screens[1]));
  EXPECT_EQ(tops[0], 5);
  EXPECT_EQ(tops[1], 5);
}

// W lies under A (right shadow) and B (left shadow), which overlap each other and W.
const Placed kLowest{4, 5, 10, 30, 2, 0, 1, 0x1E, "lowest window"};
const Placed kMiddle{8, 20, 10, 30, 3, ModeShadowRight, 2, 0x70, "middle window"};
const Placed kUpper{2, 28, 14, 20, 2, ModeShadowLeft, 3, 0x3F, "upper window"};

// A raised window looks as if it had been opened last, and closing the three windows
// from the top steps back through the screens of that order. The cells beside a
// shadow that belong to no window show what lies below them at every step.
TEST(HiddenWindowsTest, RaisingFromUnderTwoWindowsPutsItCompleteOnTop) {
  struct Case {
    std::string name;
    Placed lowest, middle, upper;
  };
  const Case cases[] = {
      {"overlapping shadows", kLowest, kMiddle, kUpper},
      // W's own free cells beside its shadow lie under both others.
      {"W's free cells covered",
       {4, 5, 10, 30, 2, ModeShadowRight, 1, 0x1E, "lowest window"},
       {2, 30, 8, 20, 3, 0, 2, 0x70, "middle window"},
       {12, 3, 6, 20, 2, ModeShadowLeft, 3, 0x3F, "upper window"}},
      // The free cells of both others lie on W, those of the upper one on the middle
      // one's free cells and on its window.
      {"free cells on W",
       {4, 5, 10, 30, 2, 0, 1, 0x1E, "lowest window"},
       {6, 8, 4, 15, 3, ModeShadowRight, 2, 0x70, "middle window"},
       {6, 8, 5, 15, 2, ModeShadowRight, 3, 0x3F, "upper window"}},
  };
  for (const Case& c : cases) {
    for (const int modes : {0, 16}) {
      Placed w = c.lowest;
      w.modes |= modes;
      const std::string name = c.name + (modes != 0 ? ", growing" : "");

      // The screens as they should look: A and B, with W opened last.
      StartPatternScreen();
      const ScreenImage start = HeadlessScreen();
      const ConsoleState baseConsole = CaptureConsole();
      Open(c.middle);
      const ScreenImage middleOnly = HeadlessScreen();
      const ConsoleState middleConsole = CaptureConsole();
      Open(c.upper);
      const ScreenImage withoutW = HeadlessScreen();
      const ConsoleState upperConsole = CaptureConsole();
      Open(w);
      const ScreenImage wOnTop = HeadlessScreen();
      const ConsoleState wConsole = CaptureConsole();

      StartPatternScreen();
      Open(w);
      Open(c.middle);
      Open(c.upper);
      const std::size_t held = HeapBytesHeld();
      RaiseWindow(1);
      EXPECT_TRUE(SameScreen(wOnTop, HeadlessScreen())) << name;
      EXPECT_EQ(CaptureConsole(), wConsole) << name;
      EXPECT_EQ(HeapBytesHeld(), held);
      EXPECT_EQ(VisibleCount(), 3);
      EXPECT_EQ(WindowStack(1).Id, 2);
      EXPECT_EQ(WindowStack(2).Id, 3);
      EXPECT_EQ(WindowStack(3).Id, 1);
      EXPECT_EQ(CurrentWindow().Id, 1);

      CloseWindow();
      EXPECT_TRUE(SameScreen(withoutW, HeadlessScreen())) << name;
      EXPECT_EQ(CaptureConsole(), upperConsole) << name;
      CloseWindow();
      EXPECT_TRUE(SameScreen(middleOnly, HeadlessScreen())) << name;
      EXPECT_EQ(CaptureConsole(), middleConsole) << name;
      CloseWindow();
      EXPECT_TRUE(SameScreen(start, HeadlessScreen())) << name;
      EXPECT_EQ(CaptureConsole(), baseConsole) << name;
      EXPECT_EQ(HeapBytesHeld(), 0u);
    }
  }
}

TEST(HiddenWindowsTest, RaisingTheMiddleWindowAndClosingInAnyOrderRestoresTheScreen) {
  StartPatternScreen();
  const ScreenImage start = HeadlessScreen();
  Open(kLowest);
  Open(kMiddle);
  Open(kUpper);
  RaiseWindow(2);
  RaiseWindow(1);
  RaiseWindow(3);
  EXPECT_EQ(CurrentWindow().Id, 3);
  for (int i = 0; i < 3; ++i)
    CloseWindow();
  EXPECT_TRUE(SameScreen(start, HeadlessScreen()));
}

TEST(HiddenWindowsTest, RaisingTheTopAFixedOrPermanentOrUnknownWindowDoesNothing) {
  StartPatternScreen();
  Open({3, 3, 6, 20, 2, ModePermanent, 4, 0x1E, "permanent"});
  Open(kLowest);
  Open(kMiddle);
  const ScreenImage s = HeadlessScreen();
  const ConsoleState console = CaptureConsole();
  for (const int id : {2, 4, 0, 77}) {
    RaiseWindow(static_cast<std::uint8_t>(id));
    EXPECT_TRUE(SameScreen(s, HeadlessScreen())) << id;
    EXPECT_EQ(CaptureConsole(), console) << id;
    EXPECT_EQ(CurrentWindow().Id, 2);
  }
  EXPECT_EQ(HeadlessBellCount(), 0);
}

// Each failure shows its box, waits for a key and changes nothing.

const FailureCase kFailures[] = {
    {"hiding the base window", kHeapBudget, [] {}, [] { HideWindow(); }, "Fixed/Perm Mode!"},
    {"hiding a permanent window", kHeapBudget,
     [] {
       Open({3, 3, 6, 20, 2, ModePermanent, 4, 0x1E, "permanent"});
     },
     [] { HideWindow(); }, "Fixed/Perm Mode!"},
    {"hiding without room for the window's image", 2 * 200 - 1,
     [] {
       Open({3, 3, 10, 10, 2, 0, 4, 0x1E, "x"});
     },
     [] { HideWindow(); }, "Not enough Heap space!"},
    {"showing without room for the screen beneath", 2 * 200 + 2 * 100 - 1,
     [] {
       Open({3, 3, 10, 10, 2, 0, 4, 0x1E, "x"});
       HideWindow();
       Open({3, 30, 5, 10, 2, 0, 5, 0x1E, "y"});
       Open({12, 30, 5, 10, 2, 0, 6, 0x1E, "z"});
     },
     [] { ShowWindow(4); }, "Not enough Heap space!"},
    {"raising without room for the work block", 3 * 200 + 300 - 1,
     [] {
       Open({3, 3, 10, 10, 2, 0, 4, 0x1E, "x"});
       Open({5, 5, 10, 10, 2, 0, 5, 0x1E, "y"});
       Open({7, 7, 10, 10, 2, 0, 6, 0x1E, "z"});
     },
     [] { RaiseWindow(4); }, "Not enough Heap space!"},
};

TEST(HiddenWindowsTest, FailuresShowTheirBoxAndChangeNothing) {
  for (const FailureCase& c : kFailures)
    ExpectFailureBox(c, "{Enter}");
}

// Just enough heap: the same operations succeed.
TEST(HiddenWindowsTest, TheHeapChecksAskForNoMoreThanTheyUse) {
  StartPatternScreen(3 * 200 + 300);
  Open({3, 3, 10, 10, 2, 0, 4, 0x1E, "x"});
  Open({5, 5, 10, 10, 2, 0, 5, 0x1E, "y"});
  Open({7, 7, 10, 10, 2, 0, 6, 0x1E, "z"});
  RaiseWindow(4);
  EXPECT_EQ(CurrentWindow().Id, 4);
  EXPECT_EQ(HeadlessBellCount(), 0);
}

}  // namespace
