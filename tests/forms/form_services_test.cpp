// The services every calculator screen shares.
#include "forms/form_services.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "harness/harness.h"
#include "headless/headless.h"
#include "input/console_services.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/video.h"
#include "screen/windows.h"

namespace {

TEST(FormServicesTest, MonthsAfter) {
  struct Case {
    int month, year, months, wantMonth, wantYear;
  };
  // The last case worked through: with months counted from zero, May 2000 is 2000 * 12 + 4 =
  // 24004; 25 less is 23979 = 1998 * 12 + 3, so April 1998.
  const Case cases[] = {
      {3, 1990, 24, 3, 1992},    // a two-year loan from March
      {11, 1993, 14, 1, 1995},   // past December into the next year
      {11, 1993, 24, 11, 1995},  // whole years keep the month
      {12, 2026, 0, 12, 2026},  {1, 2000, 11, 12, 2000}, {12, 2000, 1, 1, 2001},
      {1, 2000, -1, 12, 1999},  // a negative count goes back, the month stays in 1..12
      {5, 2000, -25, 4, 1998},
  };
  for (const Case& c : cases) {
    const MonthYear got = MonthsAfter(c.month, c.year, c.months);
    EXPECT_EQ(got.month, c.wantMonth) << c.month << "/" << c.year << " + " << c.months;
    EXPECT_EQ(got.year, c.wantYear) << c.month << "/" << c.year << " + " << c.months;
  }
}

class FormServicesScreenTest : public ::testing::Test {
 protected:
  // The order matters: the text attribute is set before CaptureTextColors runs, and the tests then
  // expect 0x17 as the normal look and 0x71, its two halves swapped, as the highlight.
  void SetUp() override {
    HeadlessReset();
    DetectVideo();
    InitWindows(0x17, true);
    SetTextAttr(0x17);
    CaptureTextColors();
  }
};

TEST_F(FormServicesScreenTest, ResultBlinksInTheHighlightAndTheBlinkBitIsClearedAfter) {
  GotoXY(48, 5);
  ShowHighlightedBlinking("877.57");
  const ScreenImage s = HeadlessScreen();
  EXPECT_EQ(ScreenTextAt(s, 5, 48, 6), "877.57");
  EXPECT_EQ(ScreenAttrAt(s, 5, 48), 0x80 | 0x71);  // blue on light gray, blinking
  EXPECT_EQ(TextAttr(), 0x71);                     // still highlighted, no blink
  SetHighlight(false);
  EXPECT_EQ(TextAttr(), 0x17);
}

TEST_F(FormServicesScreenTest, LabelsRecordTheRowsTheyStandOn) {
  constexpr std::array<std::string_view, 3> labels = {"First :", "Second:", "Third :"};
  std::array<std::uint8_t, 3> rows{};
  // Starting on row 2 tells rows taken from the cursor apart from plain label indexes.
  GotoXY(1, 2);
  DrawFormLabels(labels, rows);
  EXPECT_EQ(rows, (std::array<std::uint8_t, 3>{2, 3, 4}));
  EXPECT_EQ(ScreenTextAt(HeadlessScreen(), 3, 1, 7), "Second:");
  EXPECT_EQ(WhereY(), 5);
}

TEST_F(FormServicesScreenTest, DeskKeysAnswerByCodeAndF3OnlyAsAnExtendedKey) {
  const TextBlock help = {" Help ", " Press Any Key To Continue ", "A line of help."};
  FormDesk desk;
  desk.help = &help;
  desk.helpTop = 5;
  desk.helpLeft = 10;
  desk.helpRows = 5;
  desk.helpCols = 40;
  desk.helpLines = 3;
  const MonthYear date{1, 2027};

  // The snap is taken when the help window waits for its key; x then closes it, so AnswerDeskKey
  // can return.
  HeadlessQueueKeys("{Snap}x");
  EXPECT_TRUE(AnswerDeskKey(desk, KeyPress{Scan::F5, false}, date));  // "?" typed
  ASSERT_EQ(HeadlessSnapshots().size(), 1u);
  EXPECT_EQ(ScreenTextAt(HeadlessSnapshots()[0], 6, 11, 15), "A line of help.");

  EXPECT_TRUE(AnswerDeskKey(desk, KeyPress{Scan::F10, true}, date));
  // The whole output is compared: F10 sends one form feed, and the help before it printed nothing.
  EXPECT_EQ(HeadlessPrinterOutput(), "\f");
  // Code 61 is both F3's scan code and the character "=", so only the extended flag tells them
  // apart. "?" and F5 share 63 in the same way, but there the typed character is answered too.
  EXPECT_FALSE(AnswerDeskKey(desk, KeyPress{Scan::F3, false}, date));  // "=" solves
  EXPECT_FALSE(AnswerDeskKey(desk, KeyPress{59, true}, date));         // F1
  EXPECT_FALSE(AnswerDeskKey(desk, KeyPress{13, false}, date));
}

}  // namespace
