/*
 * Plays key scripts into the loan form of a headless program run and checks what they leave
 * behind: the screen, the cursor, the bell count, the printer output and the loan values. A {Snap}
 * in a script keeps the screen of that moment for Snap(i), counted from 0, while Screen() is the
 * one after the last key. The loan values come from Loan() and StartMonth(), which name no run, so
 * they are read after the script they belong to. Form line n stands on screen row n + 1, so checks
 * of attributes use a row one higher than checks of values.
 */
#include <gtest/gtest.h>

#include <string>

#include "finance/loan_terms.h"
#include "forms/shared_state.h"
#include "harness/harness.h"
#include "loan/loan_state.h"

namespace {

constexpr std::uint8_t kNormal = 0x17;
constexpr std::uint8_t kHighlight = 0x71;
// The highlight attribute with the blink bit of text mode added: 0x71 + 0x80 = 0xF1.
constexpr std::uint8_t kBlinking = 0xF1;
constexpr int kValueCol = 49;  // window column 48 behind the frame

// The 30-year loan of 100,000 at 10 %, with the cursor left on the payment line.
const std::string kThirtyYears = "{Enter}100000{Enter}10{Enter}{Right}{Enter}30{Enter}";

// The text of form line `line` from the value column, trailing blanks dropped.
std::string ValueOn(const ScreenImage& s, int line) {
  // The 31 columns run from 49 to 79.
  std::string text = ScreenTextAt(s, line + 1, kValueCol, 31);
  // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased and the result is empty.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The form line the cursor is on.
int CursorLine(const ScreenImage& s) {
  return s.cursorRow - 1;
}

// A run with default options starts in January 2027, which the form takes over as the start of the
// payments. The golden file depends on that date too.
TEST(LoanFormTest, NewFormMatchesItsGolden) {
  ProgramRun run;
  run.Run("{Enter}");
  const ScreenImage& s = run.Screen();
  EXPECT_EQ(ScreenTextAt(s, 1, 25, 32), " Loan Amortization Calculations ");
  EXPECT_EQ(ValueOn(s, 6), "1");
  EXPECT_EQ(ValueOn(s, 7), "2027");
  EXPECT_EQ(CursorLine(s), 1);
  EXPECT_EQ(s.cursorCol, kValueCol);
  EXPECT_TRUE(MatchesGolden(s, "loan/golden/new_form.txt"));
}

// December 9999 is the last month a four-digit year can show; one month further would need the
// year 10000.
TEST(LoanFormTest, InDecember9999TheStartIsThatMonth) {
  HeadlessOptions options;
  options.start.year = 9999;
  options.start.month = 12;
  ProgramRun run(options);
  run.Run("{Enter}");
  EXPECT_EQ(ValueOn(run.Screen(), 6), "12");
  EXPECT_EQ(ValueOn(run.Screen(), 7), "9999");
}

TEST(LoanFormTest, SolvedPaymentBlinksAndOffersTheSchedule) {
  ProgramRun run;
  run.Run(kThirtyYears + "{F1}");
  const ScreenImage& s = run.Screen();
  EXPECT_EQ(ValueOn(s, 5), "877.57");
  EXPECT_EQ(ScreenAttrAt(s, 6, kValueCol), kBlinking);
  // This is 3.55 more than 360 payments of 877.57 less the loan (215,925.20), so the expected
  // total cannot be worked out from the shown payment alone.
  EXPECT_EQ(ValueOn(s, 9), "215,928.75");
  EXPECT_EQ(ScreenAttrAt(s, 9, kValueCol), kHighlight);  // "No" is offered
  // An exact comparison: the stored payment is rounded to cents, not the 877.5716 the formula
  // gives.
  EXPECT_EQ(Loan().PaymentAmount, 877.57);
  EXPECT_TRUE(MatchesGolden(s, "loan/golden/solved_form.txt"));
}

TEST(LoanFormTest, MovingWrapsOverTheSevenLines) {
  struct Case {
    const char* script;
    int line;
  };
  const Case cases[] = {
      {"{Enter}{Down}", 2},       {"{Enter}{Enter*2}", 3},   {"{Enter}{Up}", 7},
      {"{Enter}{Down*6}", 7},     {"{Enter}{Down*7}", 1},    {"{Enter}{Up*2}{Enter}", 7},
      {"{Enter}{Down*2}{Up}", 2}, {"{Enter}{Down*2}H", 3},   {"{Enter}{Down*2}P{Down}", 4},
      {"{Enter}{Down*2}{F4}", 3}, {"{Enter}{Down}{F12}", 2},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.Run(c.script);
    EXPECT_EQ(CursorLine(run.Screen()), c.line) << c.script;
    EXPECT_EQ(run.Bells(), 0) << c.script;
  }
}

TEST(LoanFormTest, TermAboveTheLimitIsEditedAgain) {
  struct Case {
    const char* script;
  };
  // Three ways to leave the term line with too long a term: Enter with 361 months, the up arrow
  // with 31 years (372 months), and F1 with 9999, where the limit is checked before anything is
  // solved.
  for (const char* script : {"{Enter}{Down*3}361{Enter}", "{Enter}{Down*2}{Right}{Down}31{Up}",
                             "{Enter}{Down*3}9999{F1}"}) {
    ProgramRun run;
    // The x closes the box and does not reach the field, as the term read at the end is 24.
    run.Run(std::string(script) + "{Snap}x{Snap}24{Enter}");
    ASSERT_EQ(run.SnapCount(), 2u) << script;
    const ScreenImage& box = run.Snap(0);
    EXPECT_EQ(ScreenTextAt(box, 11, 21, 33), "The Number Of Payments may not be") << script;
    EXPECT_NE(ScreenRowText(box, 16).find("Any Key To Continue"), std::string::npos) << script;
    EXPECT_EQ(CursorLine(run.Snap(1)), 4) << script;  // the term is edited again
    EXPECT_EQ(run.Bells(), 1) << script;
    EXPECT_EQ(CursorLine(run.Screen()), 5) << script;
    EXPECT_EQ(Loan().Term, 24) << script;
  }
}

TEST(LoanFormTest, EscOnTheTermLineLeavesTheValueAsTyped) {
  ProgramRun run;
  // Esc leaves the form without a check, so 400 stays. The next {Enter} opens the form again on
  // the term line, and the last one leaves that line and brings up the box.
  run.Run("{Enter}{Down*3}400{Esc}{Snap}{Enter}{Enter}");
  EXPECT_EQ(Loan().Term, 400);
  EXPECT_EQ(run.Bells(), 1);  // checked again when the line is left on the next visit
  EXPECT_EQ(ScreenTextAt(run.Screen(), 11, 21, 33), "The Number Of Payments may not be");
}

TEST(LoanFormTest, YearsWithALongTermOpenTheTermOnCursorUp) {
  ProgramRun run;
  run.Run("{Enter}{Down*3}31{Up}{Right}{Up}{Snap}{Enter}{Snap}x2{Up}");
  ASSERT_EQ(run.SnapCount(), 2u);
  EXPECT_EQ(CursorLine(run.Snap(0)), 4);
  EXPECT_EQ(ScreenTextAt(run.Snap(1), 11, 21, 33), "The Number Of Payments may not be");
  // The key that ended the term's editing moves on from line 3.
  EXPECT_EQ(CursorLine(run.Screen()), 2);
  EXPECT_EQ(Loan().Term, 2);
  EXPECT_FALSE(Loan().TermInMonths);
}

TEST(LoanFormTest, StartMonthIsCorrected) {
  struct Case {
    const char* typed;
    std::int32_t month;
    const char* shown;
  };
  const Case cases[] = {
      {"0", 1, "1"}, {"13", 12, "12"}, {"99", 12, "12"}, {"5", 5, "5"}, {"{Bksp}", 1, "1"}};
  // Unlike the term, the month is corrected on Esc too. That path needs a second {Enter} to come
  // back to the form before its screen can be read.
  for (const Case& c : cases) {
    for (const char* leave : {"{Enter}", "{Esc}{Enter}"}) {
      ProgramRun run;
      run.Run(std::string("{Enter}{Up*2}") + c.typed + leave);
      EXPECT_EQ(StartMonth(), c.month) << c.typed << leave;
      EXPECT_EQ(ValueOn(run.Screen(), 6), c.shown) << c.typed << leave;
    }
  }
}

TEST(LoanFormTest, F1OnTheUnitAndTheStartDateDoesNothing) {
  // From the payment line to lines 6, 7 and 3.
  for (const char* keys : {"{Down}", "{Down*2}", "{Up*2}"}) {
    ProgramRun run;
    // The "=" comes after the second snapshot, so the bell count is what covers it.
    run.Run(kThirtyYears + keys + "{Snap}{F1}{Snap}=");
    ASSERT_EQ(run.SnapCount(), 2u) << keys;
    EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(1))) << keys;
    EXPECT_EQ(run.Bells(), 0) << keys;
  }
}

TEST(LoanFormTest, EqualsTypedInAFieldSolvesItsLine) {
  ProgramRun run;
  run.Run(kThirtyYears + "=");
  EXPECT_EQ(ValueOn(run.Screen(), 5), "877.57");
  EXPECT_EQ(ScreenAttrAt(run.Screen(), 6, kValueCol), kBlinking);
}

TEST(LoanFormTest, SolversFillTheirLines) {
  struct Case {
    const char* name;
    std::string script;
    int line;
    const char* shown;
    const char* total;
  };
  // Each script fills the other lines, then moves to the unknown one and presses F1. The present
  // value is 99,999.82 and not 100,000 because the payment was rounded down to 877.57. Eleven
  // payments come from 1,000 at 1 % a month paid off by 100: the exact term is about 10.59,
  // rounded up to 11.
  const Case cases[] = {
      {"present value", "{Enter}{Down}10{Enter}{Right}{Enter}30{Enter}877.57{Up*4}{F1}", 1,
       "99,999.82", "215,925.36"},
      {"rate", "{Enter}10000{Enter}{Enter}{Enter}60{Enter}200{Up*3}{F1}", 2, "7.42", "1,999.97"},
      {"term", "{Enter}100000{Enter}10{Enter}{Right}{Enter}{Enter}877.57{Up}{F1}", 4, "360",
       "215,928.75"},
      {"eleven payments", "{Enter}1000{Enter}12{Enter}{Enter}{Enter}100{Up}{F1}", 4, "11", "58.98"},
      // The longest present value there is: its line's blanks stop at the window's edge.
      {"largest present value", "{Enter}{Down}.1{Enter}{Enter}360{Enter}41666683.89{Up*4}{F1}", 1,
       "14,776,632,838.69", "223,373,361.73"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    run.Run(c.script);
    const ScreenImage& s = run.Screen();
    EXPECT_EQ(ValueOn(s, c.line), c.shown);
    EXPECT_EQ(ScreenAttrAt(s, c.line + 1, kValueCol), kBlinking);
    EXPECT_EQ(ValueOn(s, 9), c.total);
    EXPECT_EQ(ValueOn(s, 8), "No  Yes");  // the schedule is offered
    EXPECT_EQ(run.Bells(), 0);
    // The label below the result is untouched.
    EXPECT_EQ(ScreenTextAt(s, c.line + 2, 2, 46),
              LoanLabels[static_cast<std::size_t>(c.line)].substr(0, 46));
  }
}

TEST(LoanFormTest, SolveTermSwitchesToMonthsEvenWhenRefused) {
  ProgramRun run;
  // 1,000 at 12 % a year costs 10.00 interest in the first month, so a payment of 10 never reduces
  // the loan and no term exists. The unit was set to years before, and changes to months although
  // the solving is refused.
  run.Run("{Enter}1000{Enter}12{Enter}{Right}{Enter}{Enter}10{Up}{F1}{Snap}x");
  ASSERT_EQ(run.SnapCount(), 1u);
  const ScreenImage& box = run.Snap(0);
  EXPECT_EQ(ScreenTextAt(box, 9, 21, 35), "To Calculate the # of Payments the ");
  EXPECT_EQ(run.Bells(), 1);
  EXPECT_TRUE(Loan().TermInMonths);
  const ScreenImage& s = run.Screen();
  EXPECT_EQ(ScreenAttrAt(s, 4, kValueCol), kHighlight);  // "Months"
  EXPECT_EQ(ScreenAttrAt(s, 4, 57), kNormal);            // "Years"
  EXPECT_EQ(CursorLine(s), 4);
}

TEST(LoanFormTest, ATermAboveThreeHundredSixtyIsOnlyShown) {
  ProgramRun run;
  // One cent above the monthly interest does pay off the loan, after about 694.3 months, shown as
  // 695.
  run.Run("{Enter}1000{Enter}12{Enter}{Enter}{Enter}10.01{Up}{F1}");
  const ScreenImage& s = run.Screen();
  EXPECT_EQ(ValueOn(s, 4), "695");
  EXPECT_EQ(ValueOn(s, 9), "");                       // no total
  EXPECT_EQ(ScreenAttrAt(s, 9, kValueCol), kNormal);  // and no offer
  EXPECT_EQ(CursorLine(s), 4);

  // Leaving the term line then refuses it.
  ProgramRun leave;
  leave.Run("{Enter}1000{Enter}12{Enter}{Enter}{Enter}10.01{Up}{F1}{Enter}");
  EXPECT_EQ(ScreenTextAt(leave.Screen(), 11, 21, 33), "The Number Of Payments may not be");
  EXPECT_EQ(leave.Bells(), 1);
}

// A solved term longer than the term's editor shows leaves nothing of itself when the
// editor opens on the line again.
TEST(LoanFormTest, ALongSolvedTermLeavesNoDigitBehind) {
  struct Case {
    const char* name;
    std::string script;
    const char* shown;
    std::int32_t term;
  };
  // The first term is shown as 1022 because the editor has room for four digits, and the trailing
  // 13 must be wiped; the stored term keeps all six. The second script needs one more {Enter} to
  // answer the schedule offer, which the first never gets.
  const Case cases[] = {
      {"six digits, only shown", "{Enter}1000000{Enter}.1{Enter}{Enter}{Enter}83.35{Up}{F1}",
       "1022", 102213},
      {"two digits, after the offer", "{Enter}1000{Enter}12{Enter}{Enter}{Enter}100{Up}{F1}{Enter}",
       "11", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    run.Run(c.script);
    const ScreenImage& s = run.Screen();
    EXPECT_EQ(ValueOn(s, 4), c.shown);
    EXPECT_EQ(CursorLine(s), 4);
    EXPECT_EQ(Loan().Term, c.term);
  }
}

TEST(LoanFormTest, RefusedInputsShowTheirBox) {
  struct Case {
    const char* name;
    std::string script;
    int row;
    int col;
    const char* text;
  };
  // Several cases sit just outside a limit. A payment of 41,666,683.90 is refused while
  // 41,666,683.89 is solved in SolversFillTheirLines. In the last case a single payment of 2,000
  // on 1,000 means 100 % in one month, or 1,200 % a year.
  const Case cases[] = {
      {"payment", "{Enter}{Up*3}{F1}", 9, 21, "To Calculate the Payment the Following"},
      {"rate", "{Enter}{Down}{F1}", 9, 19, "To Calculate the Interest Rate the    "},
      {"present value", "{Enter}{F1}", 9, 21, "To Calculate the Present Value the    "},
      {"rate 0.09", "{Enter}1000{Enter}0.09{Enter}{Enter}12{Enter}{F1}", 9, 21,
       "To Calculate the Payment the Following"},
      {"rate 50.01", "{Enter}1000{Enter}50.01{Enter}{Enter}12{Enter}{F1}", 9, 21,
       "To Calculate the Payment the Following"},
      {"payment 41,666,683.90", "{Enter}{Down}10{Enter}{Enter}12{Enter}41666683.90{Up*4}{F1}", 9,
       21, "To Calculate the Present Value the    "},
      {"above 100 %", "{Enter}1000{Enter}{Enter}{Enter}1{Enter}2000{Up*3}{F1}", 11, 25,
       "greater than 100%."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    run.Run(c.script + "{Snap}x");
    ASSERT_EQ(run.SnapCount(), 1u);
    // The length is taken from the expected text, so its trailing blanks are compared as well.
    EXPECT_EQ(ScreenTextAt(run.Snap(0), c.row, c.col, static_cast<int>(std::string(c.text).size())),
              c.text);
    EXPECT_EQ(run.Bells(), 1);
  }
}

TEST(LoanFormTest, RateAbove100PercentBecomesZero) {
  ProgramRun run;
  run.Run("{Enter}1000{Enter}{Enter}{Enter}1{Enter}2000{Up*3}{F1}{Snap}x{Snap}{Enter}");
  ASSERT_EQ(run.SnapCount(), 2u);
  const std::string box = ScreenText(run.Snap(0));
  EXPECT_NE(box.find("The calculated interest rate"), std::string::npos) << box;
  EXPECT_NE(box.find("for the terms specified is"), std::string::npos) << box;
  EXPECT_EQ(ValueOn(run.Snap(1), 2), "0.00");
  // The refused rate is not left as it was: zero is stored and shown, and the total interest
  // follows from it.
  EXPECT_EQ(Loan().InterestRate, 0);
  EXPECT_EQ(ValueOn(run.Snap(1), 9), "0.00");  // the total interest at that rate
}

TEST(LoanFormTest, EscInTheOfferStaysOnTheForm) {
  ProgramRun run;
  run.Run(kThirtyYears + "{F1}{Esc}{Snap}{Down}");
  ASSERT_EQ(run.SnapCount(), 1u);
  EXPECT_EQ(CursorLine(run.Snap(0)), 5);
  EXPECT_EQ(CursorLine(run.Screen()), 6);
}

TEST(LoanFormTest, LeavingAndComingBackKeepsEverything) {
  for (const char* where : {"{Down}", "{Up*2}", "{Up*3}"}) {
    ProgramRun run;
    // The first {Enter} answers the offer with "No". After {Esc} the menu bar is still on the loan
    // item, so one {Enter} comes back to the form.
    run.Run(kThirtyYears + "{F1}{Enter}" + where + "{Snap}{Esc}{Enter}{Snap}{Right}");
    ASSERT_EQ(run.SnapCount(), 2u) << where;
    EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(1))) << where;
    EXPECT_EQ(Loan().PaymentAmount, 877.57) << where;
    EXPECT_EQ(Loan().PresentValue, 100000) << where;
  }
  // Esc in the unit selector: the next visit's first key works in the selector.
  ProgramRun run;
  run.Run("{Enter}{Down*2}{Esc}{Snap}{Enter}{Right}");
  EXPECT_FALSE(Loan().TermInMonths);
  EXPECT_EQ(CursorLine(run.Screen()), 3);
}

TEST(LoanFormTest, EscReturnsToTheMenuWithTheBarOnTheLoanItem) {
  ProgramRun run;
  run.Run("{Snap}{Enter}123{Esc}{Snap}");
  ASSERT_EQ(run.SnapCount(), 2u);
  EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(1)));
}

TEST(LoanFormTest, CalendarOpensOnTheMonthTheLoanEnds) {
  struct Case {
    const char* keys;  // from line 1, with the payments starting in March 1990
    const char* month;
  };
  // The term is added to the start: March 1990 and 24 months give March 1992. In the first two
  // cases F2 is pressed while the number is still being edited, so the typed digits must count
  // already. The last case has a term of 10 months, but from the payment line the calendar opens
  // on the start month.
  const Case cases[] = {
      {"{Down*3}24{F2}", "March 1992"},                  // 24 months
      {"{Down*2}{Right}{Down}2{F2}", "March 1992"},      // 2 years
      {"{Down*2}{Right}{Down}2{Up}{F2}", "March 1992"},  // on the unit line too
      {"{Down*3}10{Enter}{F2}", "March 1990"},           // elsewhere the start
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.Run(std::string("{Enter}{Up*2}3{Enter}1990{Enter}") + c.keys);
    EXPECT_NE(ScreenText(run.Screen()).find(c.month), std::string::npos)
        << c.keys << "\n"
        << ScreenText(run.Screen());
  }
}

TEST(LoanFormTest, HelpFormFeedAndCalculator) {
  ProgramRun run;
  // Snapshots in order: the form, the help, the form after the help and the form feed, the
  // calculator, and the form after the calculator.
  run.Run("{Enter}{Down}{Snap}{F5}{Snap}x{F10}{Snap}{F3}{Snap}{Esc}{Snap}");
  ASSERT_EQ(run.SnapCount(), 5u);
  const ScreenImage& help = run.Snap(1);
  EXPECT_EQ(ScreenTextAt(help, 3, 3, 72),
            "       This screen allows you to solve for any of 4 unknowns involved in");
  EXPECT_EQ(ScreenTextAt(help, 2, 38, 6), " Help ");
  EXPECT_EQ(ScreenTextAt(help, 11, 3, 67),
            "                             for.  It may be specified in months or");
  EXPECT_EQ(ScreenTextAt(help, 15, 3, 67),
            "                             to end the loan in the specified term.");
  EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(2)));
  EXPECT_EQ(run.PrinterOutput(), "\f");
  EXPECT_FALSE(SameScreen(run.Snap(2), run.Snap(3)));  // the calculator is up
  EXPECT_TRUE(SameScreen(run.Snap(2), run.Snap(4)));
  EXPECT_EQ(run.Bells(), 0);
}

TEST(LoanFormTest, AfterAColourChangeTheWindowIsBuiltAfresh) {
  ProgramRun run;
  run.Run(
      "{Enter}1000{Enter}12{Enter}{Esc}{F1}{Enter}{Down*7}{Enter}{Enter}{Enter}{Down}{Enter}n"
      "{Enter}");
  const ScreenImage& s = run.Screen();
  EXPECT_EQ(CursorLine(s), 1);
  EXPECT_EQ(ValueOn(s, 1), "1,000.00");  // the values stay; each line shows its own when edited
  // The rate line is blank although the record still holds 12, because the cursor has not been on
  // it since the window was built again.
  EXPECT_EQ(ValueOn(s, 2), "");
  EXPECT_EQ(Loan().InterestRate, 12);
}

TEST(LoanFormTest, AWindowThatCannotOpenLeavesTheMenuRunning) {
  HeadlessOptions options;
  options.heapBudget = 5000;  // too little for the loan window
  ProgramRun run(options);
  // The last {Down} comes after the snapshot, so that the run is seen to take another key without
  // ending.
  run.Run("{Enter}x{Snap}{Down}");
  EXPECT_FALSE(CalculatorWindowBuilt(FormWindow::Loan));
  EXPECT_EQ(ScreenTextAt(run.Snap(0), 1, 35, 12), " Zentavo II ");
  EXPECT_FALSE(run.Ended());
}

}  // namespace
