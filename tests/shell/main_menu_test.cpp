#include <gtest/gtest.h>

#include "forms/shared_state.h"
#include "harness/harness.h"

namespace {

constexpr std::uint8_t kNormal = 0x17;  // light gray on blue, from the settings file
constexpr std::uint8_t kBar = 0x71;     // the same pair swapped

// The screen row of the item under the bar, found by its colours.
int BarRow(const ScreenImage& s) {
  int found = 0;
  for (int row = 5; row <= 15; row += 2) {
    if (ScreenAttrAt(s, row, 26) == kBar) found = found == 0 ? row : -1;
  }
  return found;
}

TEST(MainMenuTest, MainScreenMatchesItsGolden) {
  ProgramRun run;
  run.Run("");
  ASSERT_FALSE(run.Ended());
  const ScreenImage& s = run.Screen();
  EXPECT_EQ(ScreenTextAt(s, 1, 35, 12), " Zentavo II ");
  EXPECT_EQ(ScreenTextAt(s, 5, 26, 30), "Loan Amortization Calculations");
  EXPECT_EQ(ScreenTextAt(s, 15, 26, 23), "Internal Rate of Return");
  EXPECT_EQ(BarRow(s), 5);
  EXPECT_FALSE(s.cursorShown);
  EXPECT_EQ(s.border, 1);
  EXPECT_TRUE(MatchesGolden(s, "shell/golden/main_screen.txt"));
}

// A keyboard that cannot tell Shift+Esc from Esc: the key line names Ctrl Q in the
// place of Shift Esc, in as many cells, and the rest of the screen (the bottom title's
// "Exit To Dos" too) is the same.
TEST(MainMenuTest, WithoutShiftEscTheKeyLineNamesCtrlQ) {
  ProgramRun reported;
  reported.Run("");
  HeadlessOptions options;
  options.reportsShiftEsc = false;
  ProgramRun unreported(options);
  unreported.Run("{Down}{Up}");
  const ScreenImage& s = unreported.Screen();
  EXPECT_EQ(ScreenTextAt(reported.Screen(), 24, 64, 13), "  Shift Esc  ");
  EXPECT_EQ(ScreenTextAt(s, 24, 64, 13), "  Ctrl Q     ");
  EXPECT_TRUE(OutsideUnchanged(reported.Screen(), s, {24, 66, 24, 74}));
  for (int col = 66; col <= 74; ++col) {
    EXPECT_EQ(ScreenAttrAt(s, 24, col), kNormal) << col;
  }
}

TEST(MainMenuTest, PaymentsStartInTheMonthAfterToday) {
  struct Case {
    int year, month;
    std::int32_t startMonth, startYear;
  };
  // In December 9999 the start stays there: no later year fits the form or the calendar.
  const Case cases[] = {{2026, 12, 1, 2027},
                        {2026, 11, 12, 2026},
                        {2027, 1, 2, 2027},
                        {9999, 11, 12, 9999},
                        {9999, 12, 12, 9999}};
  for (const Case& c : cases) {
    HeadlessOptions options;
    options.start.year = c.year;
    options.start.month = c.month;
    ProgramRun run(options);
    run.Run("");
    EXPECT_EQ(StartMonth(), c.startMonth) << c.year << "-" << c.month;
    EXPECT_EQ(StartYear(), c.startYear) << c.year << "-" << c.month;
  }
}

TEST(MainMenuTest, BarMovesAndWraps) {
  struct Case {
    const char* script;
    int row;
  };
  const Case cases[] = {
      {"{Down}", 7}, {"{Down*5}", 15}, {"{Down*6}", 5},
      {"{Up}", 15},  {"{Up*2}", 13},   {"P", 7},
      {"PPH", 7},    {"H", 15},        {"{Down}{Left}{F12}x", 7},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.Run(c.script);
    EXPECT_EQ(BarRow(run.Screen()), c.row) << c.script;
    EXPECT_EQ(ScreenAttrAt(run.Screen(), 5, 26), c.row == 5 ? kBar : kNormal) << c.script;
  }
}

TEST(MainMenuTest, EnterReturnsToTheMenuAsItWas) {
  ProgramRun run;
  run.Run("{Down*2}{Snap}{Enter}{Esc}{Snap}{Down}{Snap}{Enter}{Esc}{Snap}");
  ASSERT_EQ(run.SnapCount(), 4u);
  EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(1)));
  EXPECT_EQ(BarRow(run.Snap(1)), 9);
  EXPECT_TRUE(SameScreen(run.Snap(2), run.Snap(3)));
  EXPECT_EQ(BarRow(run.Snap(3)), 11);
}

TEST(MainMenuTest, EscAloneChangesNothing) {
  ProgramRun run;
  run.Run("{Down}{Snap}{Esc}{Snap}");
  EXPECT_FALSE(run.Ended());
  EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(1)));
}

TEST(MainMenuTest, ShiftEscEndsTheProgram) {
  ProgramRun run;
  run.Run("{Down}{ShiftEsc}");
  ASSERT_TRUE(ProgramEnded(run));
  EXPECT_EQ(run.ExitCode(), 0);
  const ScreenImage& s = run.Screen();
  EXPECT_TRUE(s.cursorShown);
  EXPECT_EQ(s.border, 0);
  // The main window is gone: the base screen, cleared in the text colours, is back.
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(ScreenRowText(s, row), std::string(80, ' ')) << row;
    EXPECT_EQ(ScreenAttrAt(s, row, 40), kNormal);
  }
}

TEST(MainMenuTest, FormFeedGoesOnlyToAReadyPrinter) {
  for (const char* key : {"{F10}", "D"}) {
    ProgramRun ready;
    ready.Run(key);
    EXPECT_EQ(HeadlessPrinterOutput(), "\f") << key;

    HeadlessOptions offline;
    offline.printerStatus = 0x10;
    ProgramRun notReady(offline);
    notReady.Run(key);
    EXPECT_EQ(HeadlessPrinterOutput(), "") << key;
  }
}

TEST(MainMenuTest, CommandKeysLeaveTheMenuAsItWas) {
  // Each command returns to the menu with the bar where it was and the screen intact.
  // The calendar, the calculator and the help box wait for a key (Esc for the first two);
  // the colour dialog is left with Esc in its first list.
  for (const char* key : {"{F2}{Esc}", "<{Esc}", "{F3}{Esc}", "={Esc}", "{F5}x", "?x", "{F6}", "@",
                          "{F1}{Esc}", ";{Esc}"}) {
    ProgramRun run;
    run.Run(std::string("{Down}{Snap}") + key + "{Snap}");
    ASSERT_EQ(run.SnapCount(), 2u) << key;
    EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(1))) << key;
  }
}

}  // namespace
