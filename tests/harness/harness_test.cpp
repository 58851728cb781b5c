// The harness itself: the screen a run stopped on, runs that start afresh, the
// readable form of report bytes and the screen checks.
#include "harness/harness.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/windows.h"

namespace {

TEST(HarnessTest, ARunThatRunsOutInsideAWindowReportsThatWindow) {
  ProgramRun run;
  run.Run("{F5}");
  ASSERT_FALSE(run.Ended());
  EXPECT_NE(ScreenRowText(run.Screen(), 1).find(" Zentavo II by Orvane "), std::string::npos)
      << ScreenText(run.Screen());
  EXPECT_NE(ScreenText(run.Screen()).find("Press Any Key To Continue"), std::string::npos);
}

// A run left in the middle of things (the colour dialog half done, a calculator
// entered, a key waiting) is no part of the next run.
TEST(HarnessTest, EachRunStartsFromTheProgramsStartUpState) {
  {
    ProgramRun first;
    first.Run("{Down}{Down}{Enter}{F10}{F1}{Down}{Down}{Enter}");
    ASSERT_FALSE(first.Ended());
  }
  {
    ProgramRun second;
    second.Run("{Enter}123");
    ASSERT_FALSE(second.Ended());
  }
  ProgramRun fresh;
  fresh.Run("{Snap}{ShiftEsc}");
  ASSERT_TRUE(ProgramEnded(fresh));
  EXPECT_TRUE(MatchesGolden(fresh.Snap(0), "shell/golden/main_screen.txt"));
  EXPECT_EQ(fresh.Bells(), 0);
  EXPECT_EQ(fresh.PrinterOutput(), "");
  EXPECT_EQ(fresh.Files(), std::vector<std::string>{"Zentavo2.DAT"});
}

// Until the settings step starts the window stack, a run has the stack of a new
// program, not the windows the run before left open.
TEST(HarnessTest, TheFirstStartDialogRunsOverAnEmptyWindowStack) {
  {
    ProgramRun loan;
    loan.Run("{Enter}1000");
    ASSERT_FALSE(loan.Ended());
    ASSERT_GT(VisibleCount(), 0);
  }
  ProgramRun firstStart({}, false);
  firstStart.Run("");
  ASSERT_FALSE(firstStart.Ended());
  EXPECT_EQ(VisibleCount(), 0);
  EXPECT_EQ(HiddenStart(), kWindowSlots);
}

TEST(HarnessTest, ReadableBytes) {
  struct Case {
    std::string bytes, readable;
  };
  const Case cases[] = {
      {"", ""},
      {"Jan 1990\r\n", "Jan 1990<CR><LF>\n"},
      {"\r\r\n", "<CR><CR><LF>\n"},
      {"\f", "<FF>"},
      {"a<b", "a<<b"},
      {"<CR>", "<<CR>"},  // a literal text never reads as a control byte
      {std::string("\x00\x1b\xcd", 3), "<x00><x1B><xCD>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadableBytes(c.bytes), c.readable) << c.readable;
}

TEST(HarnessTest, ShowsNotANumber) {
  struct Case {
    std::string text;
    bool shown;
  };
  const Case cases[] = {
      {"1,0 nan 2", true},
      {":-INF", true},
      {"-nan(ind)", true},
      {"Inf.", true},
      {"information, finance", false},
      {"Dinant", false},
      {"", false},
      {"1.5E+10", true},
      {"Rate 2e5 %", true},
      {"-Infinity", true},
      {"Item 3E", false},
      {"Borrower's Name    : Nan Inf", false},  // typed by the user
  };
  for (const Case& c : cases) {
    HeadlessReset();
    ScreenImage image = HeadlessScreen();
    image.chars.replace(0, c.text.size(), c.text);
    EXPECT_EQ(ShowsNotANumber(image), c.shown) << c.text;
  }
}

// The stream and menu checks pass where they should and fail where they should not.
TEST(HarnessTest, StreamAndMenuChecks) {
  ProgramRun run;
  run.Run("{Snap}{Down}{Snap}{Enter}{Snap}");
  ASSERT_EQ(run.SnapCount(), 3u);
  EXPECT_TRUE(OnMainMenu(run.Snap(0), 5));
  EXPECT_FALSE(OnMainMenu(run.Snap(0), 7));
  EXPECT_TRUE(OnMainMenu(run.Snap(1), 7));
  EXPECT_FALSE(OnMainMenu(run.Snap(2), 7));  // the investment form over the menu
  EXPECT_TRUE(StreamRanCleanly(run, StreamStop::ScriptUsed, 3));
  EXPECT_FALSE(StreamRanCleanly(run, StreamStop::ScriptUsed, 2));
  EXPECT_FALSE(StreamRanCleanly(run, StreamStop::ProgramEnded, 3));
}

}  // namespace
