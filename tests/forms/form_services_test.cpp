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

// Gives each test a reset headless screen with text attribute 0x17. The colours are captured last,
// once that attribute is set.
class FormServicesScreenTest : public ::testing::Test {
 protected:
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
  // The highlight 0x71 is the normal 0x17 with foreground and background swapped; bit 0x80 adds
  // the blink. The cell keeps that bit after the current attribute has dropped it.
  EXPECT_EQ(ScreenAttrAt(s, 5, 48), 0x80 | 0x71);  // blue on light gray, blinking
  EXPECT_EQ(TextAttr(), 0x71);                     // still highlighted, no blink
  SetHighlight(false);
  EXPECT_EQ(TextAttr(), 0x17);
}

TEST_F(FormServicesScreenTest, LabelsRecordTheRowsTheyStandOn) {
  constexpr std::array<std::string_view, 3> labels = {"First :", "Second:", "Third :"};
  std::array<std::uint8_t, 3> rows{};
  GotoXY(1, 2);
  DrawFormLabels(labels, rows);
  // Labels go down from the cursor's row, one a row, so three starting at row 2 take rows 2 to 4
  // and leave the cursor on 5.
  EXPECT_EQ(rows, (std::array<std::uint8_t, 3>{2, 3, 4}));
  EXPECT_EQ(ScreenTextAt(HeadlessScreen(), 3, 1, 7), "Second:");
  EXPECT_EQ(WhereY(), 5);
}

TEST_F(FormServicesScreenTest, DeskKeysAnswerByCodeAndF3OnlyAsAnExtendedKey) {
  const TextBlock help = {" Help ", " Press Any Key To Continue ", "A line of help."};
  const FormDesk desk = {
      .help = &help,
      .helpPlace = {.top = 5, .left = 10, .rows = 5, .cols = 40, .lineCount = 3},
  };
  const MonthYear date{1, 2027};

  // The snap is taken while the help box waits for a key; the x then closes it.
  HeadlessQueueKeys("{Snap}x");
  // F5's scan code, 63, is also the character code of "?", so this key is answered with or without
  // the extended flag.
  EXPECT_TRUE(AnswerDeskKey(desk, KeyPress{Scan::F5, false}, date));  // "?" typed
  ASSERT_EQ(HeadlessSnapshots().size(), 1u);
  EXPECT_EQ(ScreenTextAt(HeadlessSnapshots()[0], 6, 11, 15), "A line of help.");

  EXPECT_TRUE(AnswerDeskKey(desk, KeyPress{Scan::F10, true}, date));
  EXPECT_EQ(HeadlessPrinterOutput(), "\f");
  // F3's scan code, 61, is also "=", so here the flag must decide.
  EXPECT_FALSE(AnswerDeskKey(desk, KeyPress{Scan::F3, false}, date));  // "=" solves
  EXPECT_FALSE(AnswerDeskKey(desk, KeyPress{59, true}, date));         // F1
  EXPECT_FALSE(AnswerDeskKey(desk, KeyPress{13, false}, date));
}

}  // namespace
