/*
 * Checks the message box in two ways: some tests drive the whole program with scripted keys, the
 * others call ShowMessageBox on a patterned screen. The box holds control until a key arrives, so
 * the keys are queued before the call, and a {Snap} among them records the screen while the box is
 * still up. Each test then compares that picture, or the screen after the key, with what was there
 * before. The pattern makes cells that were not put back show up as differences.
 */
#include "screen/message_box.h"

#include <gtest/gtest.h>

#include "harness/harness.h"
#include "input/console_services.h"
#include "platform/console.h"
#include "screen/color_setup.h"
#include "screen/video.h"
#include "screen/windows.h"

namespace {

constexpr std::uint8_t kNormal = 0x17;

// A fresh screen: the base window in the normal colours over a patterned screen.
void StartPatternedScreen(const HeadlessOptions& options = {}) {
  HeadlessReset(options);
  StartConsole();
  DetectVideo();
  SetTextAttr(kNormal);
  CaptureTextColors();
  InitWindows(kNormal, false);
  FillScreenWithPattern();
}

std::uint8_t CharAt(const ScreenImage& s, int row, int col) {
  // Rows and columns count from 1, so row 9, column 15 is index 8 * 80 + 14 = 654. The cast lets
  // codes above 0x7F, such as the frame corner 0xC9, compare equal even where char is signed.
  return static_cast<std::uint8_t>(s.chars[static_cast<std::size_t>((row - 1) * 80 + (col - 1))]);
}

TEST(MessageBoxTest, HelpBoxCoversTheMainScreenAndGoesWithAKey) {
  for (const char* key : {"{F5}", "?"}) {
    ProgramRun run;
    // Snap 0 is the screen before the box, snap 1 the box, and snap 2 the screen after the second
    // {Down} has closed it.
    run.Run(std::string("{Down}{Snap}") + key + "{Snap}{Down}{Snap}");
    ASSERT_EQ(run.SnapCount(), 3u) << key;
    const ScreenImage& box = run.Snap(1);
    EXPECT_TRUE(MatchesGolden(box, "screen/golden/main_help.txt")) << key;
    EXPECT_FALSE(box.cursorShown);
    // The extended key that closes the box is used up by it: the bar has not moved.
    EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(2))) << key;
    EXPECT_FALSE(run.Snap(2).cursorShown);
    EXPECT_EQ(run.Bells(), 0) << key;
  }
}

TEST(MessageBoxTest, KeyTypedBeforeTheBoxDoesNotCloseIt) {
  ProgramRun run;
  // The x is already waiting when the box opens. The first snap must still find the box's title,
  // and only the y brings the main screen's title back.
  run.Run("{F5}{Ahead}x{Snap}y{Snap}");
  ASSERT_EQ(run.SnapCount(), 2u);
  EXPECT_EQ(ScreenTextAt(run.Snap(0), 1, 30, 22), " Zentavo II by Orvane ");
  EXPECT_EQ(ScreenTextAt(run.Snap(1), 1, 35, 12), " Zentavo II ");
}

TEST(MessageBoxTest, ErrorBoxCastsALeftShadowAndBeeps) {
  StartPatternedScreen();
  SetCursorVisible(true);
  const ScreenImage before = HeadlessScreen();
  HeadlessQueueKeys("{Snap}x");
  // Rows 9 to 22 and columns 15 to 54. The first two strings are the top and bottom titles,
  // centred on the frame: 7 characters in 40 start at 15 + 33 / 2 = 31. The rest fill the rows
  // from 10 down.
  ShowMessageBox({" Error ", " Press Any Key To Continue ", "Present Value", "Rate"}, 9, 15, 14, 40,
                 4, true);
  ASSERT_EQ(HeadlessSnapshots().size(), 1u);
  const ScreenImage& box = HeadlessSnapshots()[0];
  const std::uint8_t frame = ColorSettings().WindowBorderAttribute;
  EXPECT_EQ(CharAt(box, 9, 15), 0xC9);
  EXPECT_EQ(ScreenAttrAt(box, 9, 15), frame);
  EXPECT_EQ(ScreenTextAt(box, 9, 31, 7), " Error ");
  EXPECT_EQ(ScreenTextAt(box, 22, 21, 27), " Press Any Key To Continue ");
  EXPECT_EQ(ScreenTextAt(box, 10, 16, 14), "Present Value ");
  EXPECT_EQ(ScreenAttrAt(box, 10, 16), kNormal);
  EXPECT_EQ(ScreenTextAt(box, 11, 16, 5), "Rate ");
  EXPECT_FALSE(box.cursorShown);
  // Shadow: columns 13-14 from the second row down, and row 23 from column 13 to 52.
  for (int row = 10; row <= 22; ++row) {
    for (int col : {13, 14})
      EXPECT_EQ(ScreenAttrAt(box, row, col), 0) << row << "," << col;
  }
  for (int col = 13; col <= 52; ++col)
    EXPECT_EQ(ScreenAttrAt(box, 23, col), 0) << col;
  // The shadow starts one row below the top, and nothing falls to the right of the frame, whose
  // last column is 54.
  EXPECT_EQ(ScreenAttrAt(box, 9, 13), ScreenAttrAt(before, 9, 13));
  EXPECT_EQ(ScreenAttrAt(box, 10, 55), ScreenAttrAt(before, 10, 55));
  EXPECT_EQ(HeadlessBellCount(), 1);

  const ScreenImage after = HeadlessScreen();
  EXPECT_TRUE(SameScreen(before, after));
  EXPECT_TRUE(after.cursorShown);
  EXPECT_EQ(NextModes(), 0);
}

TEST(MessageBoxTest, TwoLinesGiveTheFrameAndTitlesOnly) {
  StartPatternedScreen();
  // A pending right shadow must not reach the box: it would darken row 11 and column 50, just
  // outside the frame.
  SetNextWindowModes(ModeShadowRight);
  SetCursorVisible(false);
  const ScreenImage before = HeadlessScreen();
  HeadlessQueueKeys("{Snap}{F1}");
  ShowMessageBox({" Help ", " Bottom "}, 5, 20, 6, 30, 2, false);
  const ScreenImage& box = HeadlessSnapshots().at(0);
  EXPECT_EQ(ScreenTextAt(box, 5, 32, 6), " Help ");
  EXPECT_EQ(ScreenTextAt(box, 10, 31, 8), " Bottom ");
  for (int row = 6; row <= 9; ++row) {
    EXPECT_EQ(ScreenTextAt(box, row, 21, 28), std::string(28, ' ')) << row;
  }
  // No shadow without the beep.
  EXPECT_EQ(ScreenAttrAt(box, 11, 22), ScreenAttrAt(before, 11, 22));
  EXPECT_EQ(ScreenAttrAt(box, 6, 50), ScreenAttrAt(before, 6, 50));
  EXPECT_EQ(HeadlessBellCount(), 0);
  EXPECT_TRUE(HeadlessScriptDone());
  EXPECT_TRUE(SameScreen(before, HeadlessScreen()));
  EXPECT_FALSE(HeadlessScreen().cursorShown);
  EXPECT_EQ(NextModes(), 0);
}

TEST(MessageBoxTest, BoxThatCannotOpenWritesNothingAndClosesNothing) {
  HeadlessOptions tight;
  // At two bytes a cell, the screen under a box of 14 by 40 needs 1120 bytes, so 100 cannot hold
  // it.
  tight.heapBudget = 100;
  StartPatternedScreen(tight);
  const ScreenImage before = HeadlessScreen();
  // The one key answers the window manager's own message; the box does not wait again.
  HeadlessQueueKeys("x");
  ShowMessageBox({" Error ", " Press Any Key To Continue ", "Rate"}, 9, 15, 14, 40, 3, true);
  EXPECT_TRUE(HeadlessScriptDone());
  EXPECT_EQ(VisibleCount(), 0);
  EXPECT_TRUE(SameScreen(before, HeadlessScreen()));
  EXPECT_EQ(NextModes(), 0);
}

}  // namespace
