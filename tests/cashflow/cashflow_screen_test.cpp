#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cashflow/cashflow_state.h"
#include "harness/harness.h"

namespace {

constexpr std::uint8_t kNormal = 0x17;     // light gray on blue, from the settings file
constexpr std::uint8_t kHighlight = 0x71;  // the pair swapped
constexpr std::uint8_t kBlinkBit = 0x80;

// The screens from the main menu.
constexpr const char* kNpv = "{Down*4}{Enter}";
constexpr const char* kIrrFromNpvItem = "{Down}{Enter}";

// Form row r, value column c (console positions) on the screen: the window's
// interior starts at screen row 2, column 2.
std::string RowText(const ScreenImage& s, int row, int col, int len) {
  return ScreenTextAt(s, row + 1, col + 1, len);
}
std::uint8_t RowAttr(const ScreenImage& s, int row, int col) {
  return ScreenAttrAt(s, row + 1, col + 1);
}
std::string Result(const ScreenImage& s) {
  return RowText(s, 4, 27, 23);
}
// The row being edited: the cursor stands just after the right-aligned text.
int EditedRow(const ScreenImage& s) {
  return s.cursorRow - 1;
}

std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

TEST(CashFlowScreenTest, NetPresentValueOfTheExample) {
  ProgramRun run;
  run.Run(std::string(kNpv) +
          "3{Enter}10{Enter}1000{Enter}400{Enter}400{Enter}400{F1}{Snap}x{Snap}");
  ASSERT_EQ(run.SnapCount(), 2u);
  const ScreenImage& blinking = run.Snap(0);
  EXPECT_EQ(Result(blinking), "-5.26" + Blanks(18));
  EXPECT_EQ(RowAttr(blinking, 4, 27), kHighlight | kBlinkBit);
  EXPECT_FALSE(blinking.cursorShown);
  const ScreenImage& shown = run.Snap(1);
  EXPECT_EQ(Result(shown), "-5.26" + Blanks(18));
  EXPECT_EQ(RowAttr(shown, 4, 27), kNormal);
  EXPECT_EQ(EditedRow(shown), 7);  // the row F1 was pressed on is edited again
  EXPECT_TRUE(shown.cursorShown);
  EXPECT_TRUE(MatchesGolden(shown, "cashflow/golden/npv_example.txt"));
}

TEST(CashFlowScreenTest, IrrSharesTheValuesAndKeepsItsOwnRate) {
  ProgramRun run;
  run.Run(std::string(kNpv) + "3{Enter}10{Enter}1000{Enter}400{Enter}400{Enter}400{Esc}" +
          kIrrFromNpvItem + "{Snap}{Up*4}10={Snap}x{Esc}{Up}{Enter}{Snap}");
  ASSERT_EQ(run.SnapCount(), 3u);
  const ScreenImage& irr = run.Snap(0);
  EXPECT_NE(ScreenRowText(irr, 1).find(" Internal Rate of Return Calculations "),
            std::string::npos);
  EXPECT_EQ(RowText(irr, 1, 1, 28), "Term                    : 3 ");
  EXPECT_EQ(RowText(irr, 2, 1, 31), "Estimated IRR   (%)     : 0.00 ");
  EXPECT_EQ(RowText(irr, 4, 1, 25), "Actual IRR      (%)     :");
  EXPECT_EQ(RowText(irr, 3, 27, 12), "    1,000.00");
  EXPECT_EQ(RowText(irr, 6, 27, 12), "      400.00");
  EXPECT_EQ(EditedRow(irr), 7);  // the new visit resumes where the last one ended
  EXPECT_EQ(Result(run.Snap(1)), "9.71" + Blanks(19));
  // Back on the NPV screen its own rate is still there.
  EXPECT_EQ(RowText(run.Snap(2), 2, 27, 5), "10.00");
}

TEST(CashFlowScreenTest, RowFourIsSkippedAndTheRowsWrap) {
  struct Case {
    const char* keys;
    int row;
  };
  const Case cases[] = {
      {"{Down*3}", 5},   {"{Enter*3}", 5}, {"{Down*3}{Up}", 3}, {"{Up}", 19},
      {"{Up}{Down}", 1}, {"{Up*15}", 5},   {"{Up*16}", 3},      {"{F1}{Esc}{Down}", 2},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.Run(std::string(kNpv) + c.keys);
    EXPECT_EQ(EditedRow(run.Screen()), c.row) << c.keys;
    EXPECT_EQ(CashFlowFormState().CurrentRow, c.row) << c.keys;
  }
}

TEST(CashFlowScreenTest, TermAbove15Becomes15AndIsEditedAgain) {
  ProgramRun run;
  run.Run(std::string(kNpv) + "20{Enter}{Snap}{Enter}{Snap}");
  ASSERT_EQ(run.SnapCount(), 2u);
  EXPECT_EQ(RowText(run.Snap(0), 1, 27, 3), "15 ");
  EXPECT_EQ(EditedRow(run.Snap(0)), 1);
  EXPECT_EQ(EditedRow(run.Snap(1)), 2);
  EXPECT_EQ(CashFlowFormState().Term, 15);
}

TEST(CashFlowScreenTest, MinusSignInAnAmountAndInARate) {
  ProgramRun run;
  run.Run(std::string(kNpv) + "{Down}12-{Snap}{Down}1500-{Snap}-{Snap}{Enter}");
  ASSERT_EQ(run.SnapCount(), 3u);
  EXPECT_EQ(run.Bells(), 1);  // the second minus sign
  // The rate keeps the sign where it was typed and reads as no number.
  EXPECT_EQ(RowText(run.Snap(0), 2, 27, 6), "  12- ");
  EXPECT_EQ(CashFlowFormState().DiscountRate, 0);
  // In an amount the sign goes to the front, right-aligned in the 15 columns.
  EXPECT_EQ(RowText(run.Snap(1), 3, 27, 16), Blanks(9) + "-1,500 ");
  EXPECT_EQ(RowText(run.Snap(2), 3, 27, 16), Blanks(9) + "-1,500 ");
  EXPECT_EQ(CashFlowFormState().Flows[0], -1500);
}

TEST(CashFlowScreenTest, RatesOfMinus100OrLessAreRefused) {
  struct Case {
    std::string keys;
    std::string message;
  };
  const Case cases[] = {
      {std::string(kNpv) + "1{Enter}-100{Enter}5{F1}", "The Discount Rate must be greater"},
      {std::string(kNpv) + "{Esc}" + kIrrFromNpvItem + "1{Enter}-120{F1}",
       "The Estimated IRR must be greater"},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.Run(c.keys + "{Snap}x{Snap}");
    ASSERT_EQ(run.SnapCount(), 2u) << c.keys;
    const ScreenImage& box = run.Snap(0);
    EXPECT_EQ(ScreenTextAt(box, 10, 16, 33), c.message) << c.keys;
    EXPECT_EQ(ScreenTextAt(box, 11, 16, 12), "than -100 %.") << c.keys;
    EXPECT_EQ(run.Bells(), 1) << c.keys;
    EXPECT_EQ(Result(run.Snap(1)), Blanks(23)) << c.keys;  // nothing computed
  }
}

TEST(CashFlowScreenTest, ResultTooWideForItsRowIsRefused) {
  ProgramRun run;
  run.Run(std::string(kNpv) + "15{Enter}-99.9{Up*2}999999999999{F1}{Snap}x{Snap}");
  ASSERT_EQ(run.SnapCount(), 2u);
  EXPECT_EQ(ScreenTextAt(run.Snap(0), 11, 16, 25), "is too large to be shown.");
  EXPECT_EQ(Result(run.Snap(1)), Blanks(23));
}

TEST(CashFlowScreenTest, HelpOfEachScreenAndFormFeed) {
  ProgramRun run;
  run.Run(std::string(kNpv) + "{F5}{Snap}x{Esc}" + kIrrFromNpvItem + "{F5}{Snap}x{F10}{Snap}");
  ASSERT_EQ(run.SnapCount(), 3u);
  EXPECT_EQ(ScreenTextAt(run.Snap(0), 3, 2, 40), "       The Net Present Value (NPV) is th");
  EXPECT_EQ(ScreenTextAt(run.Snap(1), 23, 2, 56),
            "  have a wait anywhere from several seconds to a minute.");
  EXPECT_EQ(run.Bells(), 0);
  EXPECT_EQ(EditedRow(run.Snap(2)), 1);
  EXPECT_EQ(run.PrinterOutput(), "\f");
}

TEST(CashFlowScreenTest, CalendarAndCalculatorOverTheForm) {
  ProgramRun run;
  run.Run(std::string(kNpv) + "{Snap}{F2}{Snap}{Esc}{Snap}{F3}{Snap}{Esc}{Snap}");
  ASSERT_EQ(run.SnapCount(), 5u);
  const ScreenImage& form = run.Snap(0);
  // Each opens with its frame's corner at its place and closes with Esc, leaving the
  // form as it was and computing nothing.
  EXPECT_NE(ScreenTextAt(run.Snap(1), 2, 15, 1), ScreenTextAt(form, 2, 15, 1));
  EXPECT_NE(ScreenTextAt(run.Snap(3), 11, 15, 1), ScreenTextAt(form, 11, 15, 1));
  EXPECT_TRUE(SameScreen(run.Snap(2), form));
  EXPECT_TRUE(SameScreen(run.Snap(4), form));
}

}  // namespace
