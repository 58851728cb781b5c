/*
 * Exercises the window manager end to end on a headless screen: opening, closing, shadows, frames,
 * titles, dividers, growing windows, failures and starting over. A typical test calls
 * StartPatternScreen for a known pattern and cursor, captures the screen and console, runs the
 * operations and compares new captures with the old ones. Since the pattern varies from cell to
 * cell, a cell that is not put back shows up as a difference. The window stack, the pending modes
 * and the heap count are shared state of the program, so tests that open windows begin with a
 * fresh start. Failure cases are data, run through ExpectFailureBox.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/focus.h"
#include "platform/heap.h"
#include "screen/screen_fixture.h"
#include "screen/windows.h"

namespace {

// Position and size in 1-based screen cells, where style 0 means no frame. The fields are plain
// int so that tables can mix numbers and mode flags; Open narrows them to bytes.
struct Geometry {
  int top, left, rows, cols, style, modes;
};

// Names the failing table entry in assertion messages, for instance "8x30 at 5,10 style 2 modes
// 0".
std::ostream& operator<<(std::ostream& out, const Geometry& g) {
  return out << g.rows << "x" << g.cols << " at " << g.top << "," << g.left << " style " << g.style
             << " modes " << g.modes;
}

// OpenWindow has no parameter for modes, so they must be set just before it. Pending modes outlast
// an opening, which is why they are set on every call, 0 included: otherwise a window would
// inherit the shadow or growth of the one before.
bool Open(const Geometry& g, std::uint8_t id = 7, std::uint16_t windowAttr = 0x1E,
          std::uint16_t borderAttr = 0x4F) {
  SetNextWindowModes(static_cast<std::uint8_t>(g.modes));
  return OpenWindow(static_cast<std::uint8_t>(g.top), static_cast<std::uint8_t>(g.left),
                    static_cast<std::uint8_t>(g.rows), static_cast<std::uint8_t>(g.cols),
                    windowAttr, borderAttr, static_cast<std::uint8_t>(g.style), id);
}

// Every entry, its shadow included, fits the 25 by 80 screen, and new entries should too. A shadow
// takes two more columns on its side and one more row below: 5 rows from row 20 with a right
// shadow reach row 25.
const Geometry kGeometries[] = {
    {5, 10, 8, 30, 2, 0},
    {5, 10, 8, 30, 3, ModeShadowRight},
    {5, 10, 8, 30, 3, ModeShadowLeft},
    {3, 20, 10, 40, 2, ModeExplode},
    {3, 20, 10, 40, 2, ModeExplode | ModeShadowRight},
    {4, 12, 9, 50, 4, ModeExplode | ModeShadowLeft},
    {1, 1, 25, 80, 3, 0},
    {1, 1, 25, 80, 3, ModeExplode},
    {1, 1, 11, 80, 2, ModeExplode},
    {10, 30, 1, 20, 2, 0},  // one row: no frame, but saved and restored
    {10, 30, 1, 20, 2, ModeExplode},
    {10, 30, 1, 20, 2, ModeShadowRight},
    {4, 40, 12, 1, 2, 0},  // one column
    {4, 40, 12, 1, 2, ModeExplode},
    {4, 40, 12, 1, 2, ModeShadowLeft},
    {12, 40, 1, 1, 3, ModeExplode | ModeShadowRight},
    {6, 6, 2, 2, 2, ModeExplode | ModeShadowLeft},
    {7, 12, 5, 9, 0, 0},  // no frame
    {7, 12, 5, 9, 0, ModeExplode | ModeShadowRight},
    {2, 3, 20, 74, 14, ModePermanent},
    {20, 60, 5, 18, 5, ModeShadowRight},  // shadow on the last row and column 79
    {1, 3, 24, 76, 6, ModeShadowLeft},    // shadow on columns 1 and 2
    {8, 8, 6, 12, 7, 0},
    {8, 8, 6, 12, 8, ModeExplode},
    {8, 8, 6, 12, 9, 0},
    {8, 8, 6, 12, 10, ModeShadowRight},
    {8, 8, 6, 12, 11, 0},
    {8, 8, 6, 12, 12, ModeExplode},
    {8, 8, 6, 12, 13, 0},
};

TEST(WindowsTest, OpenThenCloseLeavesScreenAndConsoleAsTheyWere) {
  for (const Geometry& g : kGeometries) {
    StartPatternScreen();
    const ScreenImage before = HeadlessScreen();
    const ConsoleState console = CaptureConsole();
    EXPECT_TRUE(Open(g)) << g;
    // Fatal on purpose: the checks below read CurrentWindow as the new window, and CloseWindow
    // would meet the base window if nothing had opened.
    ASSERT_EQ(VisibleCount(), 1) << g;
    const bool shadow = (g.modes & (ModeShadowLeft | ModeShadowRight)) != 0;
    // With a single row or column there is no frame and no clearing, so opening leaves every cell
    // alone. Shadowed windows are left out of this check because their shadow is still painted.
    if ((g.rows < 2 || g.cols < 2) && !shadow) {
      EXPECT_TRUE(SameScreen(before, HeadlessScreen())) << g << ": no frame, nothing cleared";
    }
    // Only one window is open, so all heap in use must be its saved image.
    EXPECT_EQ(HeapBytesHeld(), CurrentWindow().SaveSize) << g;
    EXPECT_EQ(TextAttr(), 0x1E) << g;
    // The inset follows the style alone and not the size. A style 2 window of one row at 10,30 is
    // expected to put the cursor at 11,31.
    const int inset = g.style == 0 ? 0 : 1;
    EXPECT_EQ(CursorRow(), g.top + inset) << g;
    EXPECT_EQ(CursorCol(), g.left + inset) << g;
    // A frame uses two rows and two columns, so only larger windows have an inside to check and
    // write in. For 8 framed rows from row 5 the console's bottom is 5 + 8 - 1 - 1 = 11.
    if (g.rows > 2 && g.cols > 2) {
      EXPECT_EQ(WindowLeft(), g.left + inset) << g;
      EXPECT_EQ(WindowBottom(), g.top + g.rows - 1 - inset) << g;
      WriteText("Some text that wraps in small windows");
    }
    CloseWindow();
    EXPECT_EQ(VisibleCount(), 0) << g;
    EXPECT_EQ(HeapBytesHeld(), 0u) << g;
    EXPECT_TRUE(SameScreen(before, HeadlessScreen())) << g;
    EXPECT_EQ(CaptureConsole(), console) << g;
  }
}

TEST(WindowsTest, ClosingGivesTheConsoleBackWhereItStoppedInTheWindowBelow) {
  StartPatternScreen();
  const ScreenImage start = HeadlessScreen();
  const ConsoleState base = CaptureConsole();
  Open({3, 5, 10, 40, 2, ModeShadowRight}, 1, 0x1E);
  WriteLine("first window");
  WriteText("stops here");
  const ScreenImage first = HeadlessScreen();
  const ConsoleState firstConsole = CaptureConsole();
  // This window and its shadow overlap the first one, so its saved image holds part of that window
  // as well as the pattern.
  Open({6, 20, 12, 50, 3, ModeExplode | ModeShadowLeft}, 2, 0x70);
  WriteText("second window");
  CloseWindow();
  EXPECT_TRUE(SameScreen(first, HeadlessScreen()));
  EXPECT_EQ(CaptureConsole(), firstConsole);
  // Continuing to write proves that the restored cursor is really in use. The inside of the first
  // window starts at row 4, column 6, so the second line is row 5 and the mark lands in column 16,
  // right after the ten characters of "stops here".
  WriteText("!");
  EXPECT_EQ(TextAt(HeadlessScreen(), 5, 6, 11), "stops here!");
  CloseWindow();
  EXPECT_TRUE(SameScreen(start, HeadlessScreen()));
  EXPECT_EQ(CaptureConsole(), base);
}

// The saved region is the window plus its shadow: two more columns and one more row, starting two
// columns further left for a left shadow. Growing adds nothing. At two bytes a cell, the first
// case takes 42 * 9 * 2 = 756 bytes.
TEST(WindowsTest, TheRecordDescribesTheWindowAndItsSavedRegion) {
  struct Case {
    Geometry g;
    int saveLeft, saveCols, saveRows;
  };
  const Case cases[] = {
      {{5, 1, 8, 40, 2, ModeShadowRight}, 1, 42, 9},  // columns 1 to 40 save 1 to 42
      {{5, 10, 8, 40, 2, ModeShadowLeft}, 8, 42, 9},
      {{5, 10, 8, 40, 2, ModeExplode}, 10, 40, 8},
      {{5, 10, 1, 1, 0, 0}, 10, 1, 1},
  };
  for (const Case& c : cases) {
    StartPatternScreen();
    Open(c.g, 9, 0x1E, 0x4F);
    const WindowRecord& w = CurrentWindow();
    EXPECT_EQ(w.Top, c.g.top);
    EXPECT_EQ(w.Left, c.g.left);
    EXPECT_EQ(w.Bottom, c.g.top + c.g.rows - 1);
    EXPECT_EQ(w.Right, c.g.left + c.g.cols - 1);
    EXPECT_EQ(w.Id, 9);
    EXPECT_EQ(w.Modes, c.g.modes);
    EXPECT_EQ(w.SaveLeft, c.saveLeft) << c.g;
    EXPECT_EQ(w.SaveCols, c.saveCols) << c.g;
    EXPECT_EQ(w.SaveRows, c.saveRows) << c.g;
    EXPECT_EQ(w.SaveSize, c.saveCols * c.saveRows * 2) << c.g;
    EXPECT_EQ(WindowStack(1).SaveBuffer, w.SaveBuffer);
    // Opening stores the cursor in the record of the window beneath, here the base at slot 0. The
    // values come from GotoXY(17, 9) in StartPatternScreen, column first.
    EXPECT_EQ(WindowStack(0).SavedRow, 9);  // the base window's cursor is kept
    EXPECT_EQ(WindowStack(0).SavedCol, 17);
  }
}

// A right shadow covers two columns right of the window from its second row down and
// the row below it from Left + 2; the cells beside the top and at the shadow row's
// start keep what the screen showed. A left shadow is the mirror image.
TEST(WindowsTest, ShadowsAreBlackOnBlackStripsBelowAndBeside) {
  for (const int modes : {ModeShadowRight, ModeShadowLeft}) {
    StartPatternScreen();
    const ScreenImage before = HeadlessScreen();
    Open({5, 10, 8, 30, 2, modes});  // rows 5 to 12, columns 10 to 39
    const ScreenImage s = HeadlessScreen();
    const bool right = modes == ModeShadowRight;
    // First of the two shadow columns beside the window: 40 and 41 on the right, 8 and 9 on the
    // left.
    const int strip = right ? 40 : 8;
    const int below = right ? 12 : 8;  // first column of the shadow row
    // The scan goes past the shadow on every side, so a stray write next to the window is caught
    // too.
    for (int r = 4; r <= 14; ++r) {
      for (int c = 6; c <= 44; ++c) {
        const bool inWindow = r >= 5 && r <= 12 && c >= 10 && c <= 39;
        // The side strip starts at row 6, one below the window's top. The shadow row is as wide as
        // the window, 30 columns, but shifted: 12 to 41 for a right shadow, 8 to 37 for a left
        // one.
        const bool inShadow = (r >= 6 && r <= 12 && (c == strip || c == strip + 1)) ||
                              (r == 13 && c >= below && c < below + 30);
        if (inWindow) continue;
        if (inShadow) {
          // The expected cell is 0x2000, a blank in the high byte and attribute 0 in the low one.
          EXPECT_EQ(CellOf(s, r, c), ' ' << 8) << r << "," << c << " modes " << modes;
        } else {
          EXPECT_EQ(CellOf(s, r, c), CellOf(before, r, c)) << r << "," << c << " modes " << modes;
        }
      }
    }
  }
}

// When both shadow bits are given, the right one (8) wins over the left (4), so 12 becomes 8 and
// 28 becomes 24. With all six low bits set, 63 loses 32 and 4 and leaves 27.
TEST(WindowsTest, NextModesDropHiddenAndPreferTheRightShadowAndStay) {
  struct Case {
    int given, kept;
  };
  const Case cases[] = {
      {12, 8}, {ModeHidden | ModeExplode, ModeExplode}, {28, 24}, {0, 0}, {63, 27}};
  for (const Case& c : cases) {
    SetNextWindowModes(static_cast<std::uint8_t>(c.given));
    EXPECT_EQ(NextModes(), c.kept) << c.given;
  }
  StartPatternScreen();
  // Set once for two openings: both records must carry the mode, since opening a window does not
  // use it up. The ten columns then save as twelve.
  SetNextWindowModes(12);
  OpenWindow(3, 3, 5, 10, 0x1E, 0x1E, 2, 1);
  OpenWindow(10, 30, 5, 10, 0x1E, 0x1E, 2, 2);
  EXPECT_EQ(WindowStack(1).Modes, ModeShadowRight);
  EXPECT_EQ(WindowStack(2).Modes, ModeShadowRight);
  EXPECT_EQ(CurrentWindow().SaveCols, 12);
}

TEST(WindowsTest, FrameCharactersInTheBorderColour) {
  StartPatternScreen();
  Open({4, 10, 6, 20, 3, 0}, 1, 0x1E, 0x4F);
  const ScreenImage s = HeadlessScreen();
  EXPECT_EQ(TextAt(s, 4, 10, 20), "╔══════════════════╗");
  EXPECT_EQ(TextAt(s, 5, 10, 20), "║                  ║");
  EXPECT_EQ(TextAt(s, 9, 10, 20), "╚══════════════════╝");
  EXPECT_EQ(ScreenAttrAt(s, 4, 10), 0x4F);
  EXPECT_EQ(ScreenAttrAt(s, 7, 29), 0x4F);
  // Column 28 is the last inside column, next to the border in column 29, and has the window's
  // colour.
  EXPECT_EQ(ScreenAttrAt(s, 7, 28), 0x1E);
  EXPECT_EQ(ScreenAttrAt(s, 9, 20), 0x4F);

  DrawFrame(12, 50, 4, 6, 0x1E, 0x2F, 2);
  // Style 0 draws no lines but still blanks its rectangle, rows 18 to 20 and columns 50 to 55.
  DrawFrame(18, 50, 3, 6, 0x3F, 0x3F, 0);
  const ScreenImage t = HeadlessScreen();
  EXPECT_EQ(TextAt(t, 12, 50, 6), "┌────┐");
  EXPECT_EQ(TextAt(t, 14, 50, 6), "│    │");
  EXPECT_EQ(TextAt(t, 15, 50, 6), "└────┘");
  EXPECT_EQ(TextAt(t, 19, 50, 6), "      ");
  EXPECT_EQ(ScreenAttrAt(t, 20, 55), 0x3F);

  // Fewer than two rows or columns draws nothing at all, not even the blanks that style 0 would
  // otherwise write.
  for (const auto& [rows, cols] : {std::pair{1, 10}, std::pair{10, 1}, std::pair{0, 0}}) {
    const ScreenImage prior = HeadlessScreen();
    DrawFrame(2, 60, static_cast<std::uint8_t>(rows), static_cast<std::uint8_t>(cols), 0x1E, 0x4F,
              0);
    EXPECT_TRUE(SameScreen(prior, HeadlessScreen())) << rows << "x" << cols;
  }
}

// A title of 12 characters in 40 columns from column 11 starts at 11 + (40 - 12) / 2 = 25 when
// centred. Left alignment starts two columns in, at 13, and right alignment ends at 48, two
// columns before the edge at 50.
TEST(WindowsTest, TitlesTakeTheFrameColoursAndTheirPlacement) {
  struct Case {
    int line, placement;
    int row, col;  // where the title starts
  };
  // The window spans columns 11 to 50 and rows 3 to 12.
  const Case cases[] = {
      {kTopLine, kCentred, 3, 25},
      {kBottomLine, kCentred, 12, 25},
      {kTopLine, kAlignLeft, 3, 13},
      {kTopLine, kAlignRight, 3, 37},
      {kBottomLine, kAlignRight, 12, 37},
      {1, 0, 3, 25},  // any other line is the top, any other placement centred
  };
  for (const Case& c : cases) {
    StartPatternScreen();
    Open({3, 11, 10, 40, 2, 0}, 1, 0x1E, 0x4F);
    const ScreenImage framed = HeadlessScreen();
    const ConsoleState console = CaptureConsole();
    WriteWindowTitle(static_cast<std::uint8_t>(c.line), static_cast<std::uint8_t>(c.placement),
                     " Title Text ");
    const ScreenImage s = HeadlessScreen();
    EXPECT_EQ(TextAt(s, c.row, c.col, 12), " Title Text ") << c.line << "/" << c.placement;
    // A title replaces characters only, so the frame's attributes stay as they were.
    EXPECT_EQ(s.attrs, framed.attrs);
    EXPECT_EQ(CaptureConsole(), console);
    // Clearing must redraw the frame line under the title, since the whole screen is compared with
    // the one before the title.
    ClearTitleLine(static_cast<std::uint8_t>(c.line));
    EXPECT_TRUE(SameScreen(framed, HeadlessScreen())) << c.line << "/" << c.placement;
  }
  // A right-aligned title ends two columns left of the top-right corner.
  StartPatternScreen();
  Open({3, 11, 10, 40, 2, 0});
  WriteWindowTitle(kTopLine, kAlignRight, "xyz");
  EXPECT_EQ(TextAt(HeadlessScreen(), 3, 46, 5), "xyz─┐");
}

TEST(WindowsTest, ClearingATitleLineWithoutAFrameBlanksTheRow) {
  StartPatternScreen();
  Open({3, 11, 10, 40, 0, 0}, 1, 0x1E, 0x4F);
  WriteWindowTitle(kTopLine, kCentred, "Title");
  ClearTitleLine(kTopLine);
  const ScreenImage s = HeadlessScreen();
  EXPECT_EQ(TextAt(s, 3, 11, 40), std::string(40, ' '));
  EXPECT_EQ(ScreenAttrAt(s, 3, 11), 0x1E);
}

// Divider positions are offsets from the window's first row and column: 4 gives row 3 + 4 = 7, and
// 10 gives column 11 + 10 = 21. The ends use joining characters, but where two dividers cross, the
// later one simply overwrites the earlier.
TEST(WindowsTest, DividersJoinTheFrame) {
  StartPatternScreen();
  Open({3, 11, 10, 40, 3, 0}, 1, 0x1E, 0x4F);
  DrawDivider(kHorizontalDivider, 4);
  DrawDivider(kVerticalDivider, 10);  // drawn last, it runs through the other
  const ScreenImage s = HeadlessScreen();
  EXPECT_EQ(TextAt(s, 7, 11, 40), "╠═════════║════════════════════════════╣");
  EXPECT_EQ(TextAt(s, 3, 21, 1), "╦");
  EXPECT_EQ(TextAt(s, 5, 21, 1), "║");
  EXPECT_EQ(TextAt(s, 12, 21, 1), "╩");
  EXPECT_EQ(ScreenAttrAt(s, 5, 21), 0x4F);
  EXPECT_EQ(ScreenAttrAt(s, 7, 30), 0x4F);

  // In a window without a frame, both calls must leave the screen untouched.
  Open({14, 11, 6, 20, 0, 0});
  const ScreenImage before = HeadlessScreen();
  DrawDivider(kHorizontalDivider, 2);
  DrawDivider(kVerticalDivider, 2);
  EXPECT_TRUE(SameScreen(before, HeadlessScreen()));
}

TEST(WindowsTest, GrowingWindowsWidenFasterThanTheyHeighten) {
  // The record is filled in by hand, with no window opened, so Bottom and Right have to agree with
  // Rows and Cols.
  WindowRecord w;
  w.Top = 1;
  w.Left = 1;
  w.Rows = 11;
  w.Cols = 80;
  w.Bottom = 11;
  w.Right = 80;
  const std::vector<FrameRect> frames = GrowFrames(w);
  // 80 div 11 + 1 would be 8 columns a step; the step is held to 4.
  ASSERT_EQ(frames.size(), 10u);
  // Each frame moves its top and bottom out by one row and its sides by four columns, stopping at
  // the window's edges. The first covers rows 4 to 7 and columns 36 to 44, the second rows 3 to 8
  // and columns 32 to 48. The last is the whole window.
  const int expected[10][4] = {{4, 36, 4, 9},   {3, 32, 6, 17},  {2, 28, 8, 25},  {1, 24, 10, 33},
                               {1, 20, 11, 41}, {1, 16, 11, 49}, {1, 12, 11, 57}, {1, 8, 11, 65},
                               {1, 4, 11, 73},  {1, 1, 11, 80}};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].Top, expected[i][0]) << i;
    EXPECT_EQ(frames[i].Left, expected[i][1]) << i;
    EXPECT_EQ(frames[i].Rows, expected[i][2]) << i;
    EXPECT_EQ(frames[i].Cols, expected[i][3]) << i;
  }

  // One row or one column: every frame stays inside the window.
  for (const auto& [rows, cols] : {std::pair{1, 20}, std::pair{12, 1}, std::pair{1, 1}}) {
    w.Top = 10;
    w.Left = 30;
    w.Rows = static_cast<std::uint8_t>(rows);
    w.Cols = static_cast<std::uint8_t>(cols);
    w.Bottom = static_cast<std::uint8_t>(10 + rows - 1);
    w.Right = static_cast<std::uint8_t>(30 + cols - 1);
    for (const FrameRect& f : GrowFrames(w)) {
      EXPECT_GE(f.Top, 10);
      EXPECT_GE(f.Left, 30);
      EXPECT_LE(f.Top + f.Rows - 1, w.Bottom);
      EXPECT_LE(f.Left + f.Cols - 1, w.Right);
    }
  }
}

TEST(WindowsTest, AGrowingWindowWaitsBetweenItsSteps) {
  StartPatternScreen();
  EXPECT_EQ(ExplodeDelay(), 18);  // the model byte FCh
  const long start = HeadlessElapsedMs();
  Open({1, 1, 11, 80, 2, ModeExplode});
  // The geometry is the one that grows in ten frames, and each costs one delay, 180 ms together.
  // The second window does not grow, so the elapsed time must not move.
  EXPECT_EQ(HeadlessElapsedMs() - start, 10 * 18);
  Open({13, 1, 11, 80, 2, 0});
  EXPECT_EQ(HeadlessElapsedMs() - start, 10 * 18);
}

// Each failure shows its message in a box of its own, waits for a key and changes
// nothing: not the screen, the console, the stack nor the heap.

void OpenSmallWindows(int count) {
  for (int i = 0; i < count; ++i) {
    SetNextWindowModes(i % 3 == 0 ? ModeShadowRight : 0);
    OpenWindow(static_cast<std::uint8_t>(2 + i % 20), static_cast<std::uint8_t>(2 + 2 * i), 3, 5,
               0x1E, 0x4F, 2, static_cast<std::uint8_t>(100 + i));
    WriteText("ab");
  }
}

// Heap budgets are one byte short of the need. A 10 by 10 window without a shadow saves 200 bytes,
// so 199 fails at once, while 399 lets the first window open and leaves 199 for the second.
const FailureCase kFailures[] = {
    {"thirty-first window", kHeapBudget, [] { OpenSmallWindows(30); },
     [] { EXPECT_FALSE(OpenWindow(5, 5, 4, 10, 0x1E, 0x4F, 2, 1)); }, "Too many Windows!"},
    {"hidden windows count", kHeapBudget,
     [] {
       // A hidden window keeps its slot, so with 29 visible and one hidden the 30 slots are still
       // full.
       OpenSmallWindows(30);
       HideWindow();
     },
     [] { OpenWindow(5, 5, 4, 10, 0x1E, 0x4F, 2, 1); }, "Too many Windows!"},
    {"heap exhausted", 199, [] {}, [] { EXPECT_FALSE(OpenWindow(5, 5, 10, 10, 0x1E, 0x4F, 2, 1)); },
     "Not enough Heap space!"},
    {"heap exhausted by windows", 399, [] { OpenWindow(5, 5, 10, 10, 0x1E, 0x4F, 2, 1); },
     [] { OpenWindow(7, 7, 10, 10, 0x1E, 0x4F, 2, 2); }, "Not enough Heap space!"},
    {"closing the base window", kHeapBudget, [] {}, [] { CloseWindow(); }, "Fixed/Perm Mode!"},
    {"closing a fixed window", kHeapBudget,
     [] {
       // The mode stays pending after the setup. ExpectFailureBox records it before the failing
       // call and checks that it is unchanged afterwards.
       SetNextWindowModes(ModeFixed);
       OpenWindow(5, 5, 10, 10, 0x1E, 0x4F, 2, 1);
     },
     [] { CloseWindow(); }, "Fixed/Perm Mode!"},
};

TEST(WindowsTest, FailuresShowTheirBoxAndChangeNothing) {
  for (const FailureCase& c : kFailures)
    ExpectFailureBox(c, "x");
}

TEST(WindowsTest, AnExtendedKeyDismissesTheBoxToo) {
  // Index 4 is the case of closing the base window, so entries added to the table before it would
  // change what this test runs.
  ExpectFailureBox(kFailures[4], "{F1}");
}

TEST(WindowsTest, ThirtyWindowsFitAboveTheBase) {
  StartPatternScreen();
  const ScreenImage before = HeadlessScreen();
  OpenSmallWindows(30);
  EXPECT_EQ(VisibleCount(), 30);
  // The ids run from 100 to 100 + 29.
  EXPECT_EQ(CurrentWindow().Id, 129);
  for (int i = 0; i < 30; ++i)
    CloseWindow();
  // The windows overlap, so the pattern returns only if each closing puts back exactly what its
  // own window had covered.
  EXPECT_TRUE(SameScreen(before, HeadlessScreen()));
  EXPECT_EQ(HeapBytesHeld(), 0u);
}

// The platform is told which rows the window in use covers: the top visible window,
// whatever opened, closed, hid, showed or raised it.
TEST(WindowsTest, ThePlatformKnowsTheWindowInUse) {
  StartPatternScreen();
  struct Step {
    const char* what;
    std::function<void()> action;
    RowSpan expected;
  };
  // The steps build on each other and must run in this order: window 8 is hidden and shown over
  // window 7, then 7 is raised, so the first closing uncovers 8 and the second the base. The last
  // step starts over with window 9 still open.
  const Step steps[] = {
      {"the base window", [] {}, {1, 25}},
      {"a window opened",
       [] {
         Open({5, 10, 8, 30, 2, 0}, 7);
       },
       {5, 12}},
      {"a growing window",
       [] {
         Open({3, 20, 10, 40, 2, ModeExplode}, 8);
       },
       {3, 12}},
      {"the top hidden", [] { HideWindow(); }, {5, 12}},
      {"shown again", [] { ShowWindow(8); }, {3, 12}},
      {"the one below raised", [] { RaiseWindow(7); }, {5, 12}},
      {"the top closed", [] { CloseWindow(); }, {3, 12}},
      {"the last closed", [] { CloseWindow(); }, {1, 25}},
      {"a full-height window",
       [] {
         Open({1, 1, 25, 80, 3, ModeExplode}, 9);
       },
       {1, 25}},
      {"started over", [] { InitWindows(kBaseAttr, false); }, {1, 25}},
  };
  for (const Step& step : steps) {
    step.action();
    EXPECT_EQ(std::make_pair(WindowInUse().top, WindowInUse().bottom),
              std::make_pair(step.expected.top, step.expected.bottom))
        << step.what;
  }
}

TEST(WindowsTest, StartingOverDropsEveryWindowAndItsMemory) {
  StartPatternScreen();
  OpenSmallWindows(5);
  // Leaves four visible windows and one hidden, so that starting over has to release both kinds.
  HideWindow();
  InitWindows(0x2E, true);
  EXPECT_EQ(VisibleCount(), 0);
  EXPECT_EQ(HiddenStart(), kWindowSlots);
  EXPECT_EQ(HeapBytesHeld(), 0u);
  EXPECT_EQ(FindWindow(100), 0);
  const WindowRecord& base = CurrentWindow();
  // The base window sits in slot 0 as a fixed window, the kind that CloseWindow refuses to close.
  EXPECT_EQ(base.Modes, ModeFixed);
  EXPECT_EQ(base.Rows, 25);
  EXPECT_EQ(base.Cols, 80);
  EXPECT_EQ(base.WindowAttr, 0x2E);
  const ScreenImage s = HeadlessScreen();
  EXPECT_EQ(s.chars, std::string(80 * 25, ' '));
  EXPECT_EQ(s.attrs, std::string(80 * 25, '\x2E'));
  // The parentheses keep the commas inside the braces from being read as separate macro arguments.
  EXPECT_EQ(CaptureConsole(), (ConsoleState{1, 1, 80, 25, 0x2E, 1, 1}));
}

}  // namespace
