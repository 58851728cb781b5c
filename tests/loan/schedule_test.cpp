/*
 * Checks the payment schedule of a loan on two levels: the figures ComputeSchedule puts into a
 * ScheduleState, and the screen that pages through them. The screen tests send a key script
 * through the main menu and the loan form, then read rows of the final screen or of the snaps
 * taken on the way, and count the bells. The last test enters the schedule directly through
 * ScheduleRun and looks at the start date, which is shared state that paging must not leave
 * changed.
 */
#include "loan/schedule.h"
#include "finance/loan_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "forms/shared_state.h"
#include "harness/harness.h"
#include "headless/headless.h"
#include "loan/loan_report_fixture.h"
#include "loan/loan_state.h"

namespace {

// The payments of a loan, as the schedule screen computes them.
ScheduleState ScheduleOf(double amount, double payment, double annualRate, std::int16_t count) {
  // The rate is percent a year, so dividing by 1200 gives the monthly fraction: 12 becomes 0.01.
  ScheduleState s;
  s.Count = count;
  s.MonthlyRate = annualRate / 1200;
  s.RegularPayment = payment;
  ComputeSchedule(s, amount, payment);
  return s;
}

// The schedule keeps unrounded values, so sums and parts are rounded to cents before they are
// compared with the figures a reader would see.
double Cents(double x) {
  return std::round(x * 100) / 100;
}

// The last payment is whatever is still owed plus its interest, not the regular payment. With
// 1,000 at 12 % and payments of 100, ten full payments leave 58.40; with 0.58 interest the
// eleventh is 58.98, so 1,058.98 is paid and the interest is 58.98. The principal parts must add
// up to the amount lent.
TEST(LoanScheduleTest, LastPaymentPaysOffTheBalance) {
  struct Case {
    const char* name;
    double amount, payment, rate;
    std::int16_t count;
    double remaining, principal, interest;  // of the last payment
    double totalInterest;
  };
  const Case cases[] = {
      {"twelve payments", 1000, 88.85, 12, 12, 87.96, 87.96, 0.88, 66.18},
      {"eleven payments", 1000, 100, 12, 11, 58.40, 58.40, 0.58, 58.98},
      {"no interest", 1200, 100, 0, 12, 100, 100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScheduleState s = ScheduleOf(c.amount, c.payment, c.rate, c.count);
    const auto last = static_cast<std::size_t>(c.count - 1);
    EXPECT_DOUBLE_EQ(Cents(s.RemainingPrincipal[last]), c.remaining);
    EXPECT_DOUBLE_EQ(Cents(s.PrincipalPart[last]), c.principal);
    EXPECT_DOUBLE_EQ(Cents(s.InterestPart[last]), c.interest);
    double interest = 0;
    double principal = 0;
    for (std::size_t k = 0; k <= last; ++k) {
      interest += s.InterestPart[k];
      principal += s.PrincipalPart[k];
    }
    EXPECT_DOUBLE_EQ(Cents(interest), c.totalInterest);
    EXPECT_DOUBLE_EQ(Cents(principal), c.amount);
  }
}

// Twelve payments of 50 at 1 % a month leave about 493 of the 1,000 unpaid. The last payment is
// therefore not raised to clear the debt: its two parts still add up to 50.
TEST(LoanScheduleTest, TooSmallAPaymentLeavesPrincipalOwed) {
  const ScheduleState s = ScheduleOf(1000, 50, 12, 12);
  EXPECT_GT(s.RemainingPrincipal[11] - s.PrincipalPart[11], 400);
  EXPECT_DOUBLE_EQ(s.PrincipalPart[11] + s.InterestPart[11], 50);
}

// From the main menu: the start date, then a loan of 1,000 at 12 % solved for its
// payment over Months months, and Yes to the schedule.
std::string ScheduleScript(const std::string& startMonth, const std::string& months) {
  // Two Ups from the amount, the form's first line, wrap round to the start month, and Enter after
  // the year wraps on to the amount. The bare Enter passes over the line between rate and months.
  // Enter after the months lands on the payment line, and F1 solves for the line the cursor is on.
  return "{Enter}{Up*2}" + startMonth + "{Enter}1990{Enter}1000{Enter}12{Enter}{Enter}" + months +
         "{Enter}{F1}{Right}{Enter}";
}

// Screen row of the schedule window's interior row r.
int PageRow(int r) {
  // The payments start on interior row 3, so the first one is on screen row 10 and a twelfth on
  // row 21.
  return 7 + r;
}

TEST(LoanScheduleTest, TwelvePaymentPageMatchesItsGolden) {
  ProgramRun run;
  run.Run(ScheduleScript("1", "12"));
  const ScreenImage& s = run.Screen();
  EXPECT_EQ(ScreenTextAt(s, PageRow(3), 2, 3), "Jan");
  EXPECT_EQ(ScreenTextAt(s, PageRow(14), 2, 56),
            "Dec 1990            87.96        87.96              0.88");
  EXPECT_EQ(ScreenTextAt(s, PageRow(16), 2, 60),
            "YTD Interest   =     66.18        YTD Principal  =  1,000.00");
  EXPECT_EQ(ScreenTextAt(s, PageRow(1), 5, 57),
            "Month/         Principal       Prinicpal        Interest ");
  EXPECT_FALSE(s.cursorShown);
  EXPECT_TRUE(MatchesGolden(s, "loan/golden/schedule_page.txt"));
}

// Here the months are left out and the payment of 100 is typed; Up then puts the cursor on the
// months, so F1 solves for those. The exact answer is about 10.6 payments, which becomes 11, the
// last in November, and the December row stays blank.
TEST(LoanScheduleTest, ElevenPaymentsEndWithTheAdjustedPayment) {
  ProgramRun run;
  run.Run(
      "{Enter}{Up*2}1{Enter}1990{Enter}1000{Enter}12{Enter}{Enter}{Enter}100{Up}{F1}"
      "{Right}{Enter}");
  EXPECT_EQ(ScreenTextAt(run.Screen(), PageRow(13), 2, 56),
            "Nov 1990            58.40        58.40              0.58");
  EXPECT_EQ(ScreenTextAt(run.Screen(), PageRow(14), 2, 10), "          ");
}

// A page ends with December, so a March start gives ten payments, on rows 3 to 12, and the totals
// follow two rows below the last one. Down and an ordinary letter both turn the page without a
// beep.
TEST(LoanScheduleTest, MarchStartGivesTenThenTwelveLines) {
  ProgramRun run;
  run.Run(ScheduleScript("3", "36") + "{Snap}{Down}{Snap}x{Snap}");
  ASSERT_EQ(run.SnapCount(), 3u);
  const ScreenImage& first = run.Snap(0);
  EXPECT_EQ(ScreenTextAt(first, PageRow(3), 2, 8), "Mar 1990");
  EXPECT_EQ(ScreenTextAt(first, PageRow(12), 2, 8), "Dec 1990");
  EXPECT_EQ(ScreenTextAt(first, PageRow(14), 2, 12), "YTD Interest");
  const ScreenImage& second = run.Snap(1);
  EXPECT_EQ(ScreenTextAt(second, PageRow(3), 2, 8), "Jan 1991");
  EXPECT_EQ(ScreenTextAt(second, PageRow(14), 2, 8), "Dec 1991");
  EXPECT_EQ(ScreenTextAt(second, PageRow(16), 2, 12), "YTD Interest");
  EXPECT_EQ(ScreenTextAt(run.Snap(2), PageRow(3), 2, 8), "Jan 1992");
  EXPECT_EQ(run.Bells(), 0);
}

// The beep comes when going back ends on the first page, so it sounds from page one, where nothing
// moves, and from page two. The letter H acts as cursor up because its character code, 72, is also
// the scan code of that key.
TEST(LoanScheduleTest, CursorUpGoesBackAYearAndBeepsOnTheFirstTwoPages) {
  struct Case {
    const char* keys;
    const char* firstLine;
    int bells;
  };
  const Case cases[] = {
      {"{Up}", "Mar 1990", 1},       {" {Up}", "Mar 1990", 1},
      {"  {Up}", "Jan 1991", 0},     {"   {Up}", "Jan 1992", 0},
      {"  {Up}{Up}", "Mar 1990", 1}, {"  H", "Jan 1991", 0},  // by code alone
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.Run(ScheduleScript("3", "48") + c.keys);
    EXPECT_EQ(ScreenTextAt(run.Screen(), PageRow(3), 2, 8), c.firstLine) << c.keys;
    EXPECT_EQ(run.Bells(), c.bells) << c.keys;
  }
}

// With twelve payments the first page is also the last. Space, Down, P and F1 beep once each there
// and leave the page as it was; Up redraws the same page and adds the fifth beep.
TEST(LoanScheduleTest, LastPageAnswersOnlyCursorUpEscAndP) {
  ProgramRun run;
  // P there asks for the report's output; Esc in its first question cancels it.
  run.Run(ScheduleScript("1", "12") + "{Snap} {Down}P{Esc}{F1}{Snap}{Up}{Snap}");
  ASSERT_EQ(run.SnapCount(), 3u);
  EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(1)));
  EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(2)));
  EXPECT_EQ(run.Bells(), 5);  // four on the last page, one for going back from the first
}

// Two pages on, the schedule shows 1992, so a start date of March 1990 afterwards proves that it
// was put back. The final Down moves the cursor from row 6 to row 7, which shows that the form is
// taking keys again.
TEST(LoanScheduleTest, EscRestoresTheStartDateAndTheForm) {
  ProgramRun run;
  run.Run(ScheduleScript("3", "48") + "  {Esc}{Snap}{Down}");
  ASSERT_EQ(run.SnapCount(), 1u);
  EXPECT_EQ(StartMonth(), 3);
  EXPECT_EQ(StartYear(), 1990);
  const ScreenImage& form = run.Snap(0);
  EXPECT_EQ(ScreenTextAt(form, 7, 49, 3), "3  ");
  EXPECT_EQ(ScreenTextAt(form, 8, 49, 4), "1990");
  EXPECT_EQ(form.cursorRow, 6);  // back on the payment line
  EXPECT_TRUE(form.cursorShown);
  EXPECT_EQ(run.Screen().cursorRow, 7);
}

TEST(LoanScheduleTest, TheStartDateComesBackHoweverTheScreenIsLeft) {
  struct Case {
    const char* name;
    std::string keys;
    std::int16_t months;
    bool left;  // the screen returned; otherwise the run stopped while it waited
  };
  // From March 1990: pages of 10, 12, 12 and 2 payments. {Snap} stands where the output
  // error box waits.
  const Case cases[] = {
      {"Esc on the first page", "{Esc}", 36, true},
      {"Esc on the third page", "  {Esc}", 36, true},
      {"Esc after a year back", "  {Up}{Esc}", 36, true},
      {"Esc on the last page after a P", "   P{Esc}{Esc}", 36, true},
      {"Esc after an output error box", "  P{Enter} {Enter}sub{Enter}{Snap}x{Esc}", 36, true},
      {"an error box as the report ends on Esc", "  P{Enter}{Enter}{Esc}{Snap}x", 36, true},
      {"a schedule without payments", "", 0, true},
      {"the run stopping on the third page", "  ", 36, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScheduleRun run;
    // A folder of this name makes the output file \"sub\" impossible to open, which brings up the
    // error box.
    std::filesystem::create_directory(run.Dir() / "SUB");
    // The failure has to be armed before the run, as the print job ends inside it when Esc leaves
    // the schedule. The case is recognised by how its keys end.
    if (c.keys.ends_with("{Esc}{Snap}x")) HeadlessFailNextPrintJobEnd();
    run.Run(c.keys, {10000, 332.14, 12, c.months, 3, 1990});
    EXPECT_EQ(run.Left(), c.left);
    if (c.keys.find("{Snap}") != std::string::npos) {
      ASSERT_EQ(run.SnapCount(), 1u);
      EXPECT_TRUE(ShowsText(run.Snap(0), " Press Any Key To Abort "));
    }
    EXPECT_EQ(StartMonth(), 3);
    EXPECT_EQ(StartYear(), 1990);
  }
}

}  // namespace
