/*
 * Checks writing, wrapping, scrolling and cursor moves inside a text window, then the conversion
 * between code page 437 and Unicode. The fixture fills the headless screen with a pattern and
 * keeps a copy, so that a test can show that nothing outside the window changed. Cursor positions
 * count from the window's corner but screen reads count from the screen's: window column 1, row 1
 * is screen row 6, column 11.
 */
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "headless/headless.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/video_memory.h"

namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    FillScreenWithPattern();
    before_ = HeadlessScreen();
    SetTextWindow(11, 6, 20, 8);  // 10 columns, 3 rows
    SetTextAttr(0x1E);
  }
  ScreenImage before_;
};

// Cells outside the window are as they were.
::testing::AssertionResult OutsideUntouched(const ScreenImage& before, const ScreenImage& after) {
  // ScreenRect takes top, left, bottom, right, while SetTextWindow takes left, top, right, bottom;
  // both describe the same window.
  return OutsideUnchanged(before, after, ScreenRect{6, 11, 8, 20});
}

TEST_F(ConsoleTest, WritingAWholeRowWrapsToColumnOneOfTheNext) {
  WriteText("0123456789");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 2);
  const ScreenImage s = HeadlessScreen();
  EXPECT_EQ(ScreenTextAt(s, 6, 11, 10), "0123456789");
  EXPECT_EQ(ScreenAttrAt(s, 6, 11), 0x1E);
  EXPECT_TRUE(OutsideUntouched(before_, s));
}

TEST_F(ConsoleTest, LineEndOnTheBottomRowScrollsOnlyTheWindow) {
  ClearWindow();
  WriteLine("first");
  WriteLine("second");
  WriteLine("third");  // the line end on row 3 scrolls
  const ScreenImage s = HeadlessScreen();
  EXPECT_EQ(ScreenTextAt(s, 6, 11, 10), "second    ");
  EXPECT_EQ(ScreenTextAt(s, 7, 11, 10), "third     ");
  EXPECT_EQ(ScreenTextAt(s, 8, 11, 10), "          ");
  EXPECT_EQ(ScreenAttrAt(s, 8, 15), 0x1E);
  EXPECT_EQ(WhereY(), 3);
  EXPECT_EQ(WhereX(), 1);
  EXPECT_TRUE(OutsideUntouched(before_, s));
}

TEST_F(ConsoleTest, ControlCharacters) {
  // After "abc" the cursor is in column 4. Two backspaces take it to column 2 without erasing, so
  // X replaces only the b.
  WriteText("abc\b\bX");  // backspace moves left, not past column 1
  EXPECT_EQ(ScreenTextAt(HeadlessScreen(), 6, 11, 3), "aXc");
  WriteText("\r");
  EXPECT_EQ(WhereX(), 1);
  WriteText("\b");
  EXPECT_EQ(WhereX(), 1);
  // A bare line feed moves down and keeps the column, unlike the line end of WriteLine.
  GotoXY(4, 1);
  WriteText("\n");
  EXPECT_EQ(WhereX(), 4);
  EXPECT_EQ(WhereY(), 2);
  WriteText("\a");
  EXPECT_EQ(HeadlessBellCount(), 1);
}

TEST_F(ConsoleTest, CursorMovesOutsideTheWindowAreIgnored) {
  GotoXY(3, 2);
  GotoXY(3, 4);   // below the window
  GotoXY(11, 1);  // right of it
  GotoXY(0, 1);
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 2);
}

TEST_F(ConsoleTest, ClearWindowBlanksOnlyTheWindowInTheTextAttribute) {
  ClearWindow();
  const ScreenImage s = HeadlessScreen();
  for (int r = 6; r <= 8; ++r) {
    EXPECT_EQ(ScreenTextAt(s, r, 11, 10), std::string(10, ' '));
    EXPECT_EQ(ScreenAttrAt(s, r, 20), 0x1E);
  }
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 1);
  EXPECT_TRUE(OutsideUntouched(before_, s));
}

TEST(Cp437Test, EveryCodeRoundTripsThroughUnicode) {
  // Code 0 is left out of the round trip.
  for (int code = 1; code < 256; ++code) {
    std::uint8_t back = 0;
    ASSERT_TRUE(UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(code)), back)) << code;
    EXPECT_EQ(back, code);
  }
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB\xAF\xFB"), "╔═╗»√");
  EXPECT_EQ(Utf8ToCp437("½ ░"), "\xAB \xB0");
}

}  // namespace
