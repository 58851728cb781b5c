/*
 * Checks the savings formulas mostly by the text a user would read. In the three large tables a
 * row pairs a solver with a set of form values; ExpectAll runs the solver and Shown turns its
 * answer into two decimals or "refused" for the comparison. The remaining checks call the period
 * conversions, the unrounded period counts and the rate searches directly, because the rounded
 * text cannot show how a fraction or an infinite count was reached. The tests share only constants
 * and helpers, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "finance/savings_math.h"

namespace {

// Code 1 depends on the form: an investment compounds daily with it, while the annuity and
// withdrawal tests use the same 1 for a period of two weeks, under a local name.
constexpr std::uint8_t kDaily = 1, kMonthly = 2, kQuarterly = 3, kSemiAnnually = 4, kAnnually = 5;

// A value as the form's field shows it: two decimals.
std::string Shown(const SolveResult& result) {
  // An empty result has to be caught before the dereference below. The word stands in the tables
  // for any input a solver turns down.
  if (!result) return "refused";
  char text[64];
  // Rounding happens here, so a table row pins its solver only to the cent. An infinite result
  // prints as "inf", which one annuity row relies on.
  std::snprintf(text, sizeof text, "%.2f", *result);
  return text;
}

// What the two amounts mean depends on the solver: principal and final value, deposit and final
// value, or withdrawal and principal.
SavingsValues Form(double first, double rate, double second, std::int32_t term,
                   std::uint8_t frequency, bool inMonths = true) {
  SavingsValues v;
  v.FirstAmount = first;
  v.Rate = rate;
  v.SecondAmount = second;
  v.Term = term;
  v.TermInMonths = inMonths;
  v.Frequency = frequency;
  return v;
}

struct Case {
  SavingsSolver solver;
  SavingsValues values;
  const char* shown;
};

// N is deduced from the array, so rows can be added without keeping a count. Rows have no names;
// the zero-based index in the message tells which one failed.
template <std::size_t N>
void ExpectAll(const Case (&cases)[N]) {
  for (std::size_t c = 0; c < N; ++c) {
    EXPECT_EQ(Shown(cases[c].solver(cases[c].values)), cases[c].shown) << "case " << c;
  }
}

TEST(SavingsMathTest, TermInMonthsAndPeriodCounts) {
  EXPECT_EQ(TermMonths(Form(0, 0, 0, 5, kMonthly, false)), 60);
  EXPECT_EQ(TermMonths(Form(0, 0, 0, 5, kMonthly, true)), 5);
  // There are 26 two-week periods to 12 months, and a started one counts: 1 month is 2.17 periods,
  // taken as 3, and 11 months are 23.83, taken as 24.
  const std::int32_t biWeekly[][2] = {{1, 3}, {6, 13}, {11, 24}, {12, 26}, {600, 1300}};
  for (const auto& c : biWeekly)
    EXPECT_EQ(PeriodCount(c[0], 1), c[1]) << c[0];
  // Longer periods count only when complete: 7 months hold 2 quarters and 2 months hold none.
  EXPECT_EQ(PeriodCount(7, kQuarterly), 2);
  EXPECT_EQ(PeriodCount(2, kQuarterly), 0);
  EXPECT_EQ(PeriodCount(13, kAnnually), 1);
  EXPECT_EQ(PeriodCount(13, kMonthly), 13);
  // The way back drops the fraction: 11 periods are 11 * 12 / 26 = 5.08 months, given as 5, and 48
  // are 22.15, given as 22.
  const double backToMonths[][2] = {{11, 5}, {48, 22}, {26, 12}, {3, 1}};
  for (const auto& c : backToMonths)
    EXPECT_EQ(MonthsOfPeriods(c[0], 1), c[1]) << c[0];
  EXPECT_EQ(MonthsOfPeriods(10, kQuarterly), 30);
  EXPECT_EQ(MonthsOfPeriods(7, kMonthly), 7);
  EXPECT_EQ(MonthsOfPeriods(2, kAnnually), 24);
}

TEST(SavingsMathTest, Investment) {
  using namespace investment;
  // Rows stand on both sides of the limits: a rate of 100 passes and 100.5 is refused, 50 years
  // pass and 51 are refused, 600 months pass and 601 are refused. SolveTerm answers in months even
  // for a form set to years. Solving the rate for 84 months gives 9.94 instead of 10, because 84
  // is already rounded up.
  const Case cases[] = {
      {SolveFinalValue, Form(1000, 10, 0, 12, kDaily), "1105.16"},
      {SolveFinalValue, Form(1000, 10, 0, 12, kMonthly), "1104.71"},
      {SolveFinalValue, Form(1000, 10, 0, 12, kQuarterly), "1103.81"},
      {SolveFinalValue, Form(1000, 10, 0, 12, kSemiAnnually), "1102.50"},
      {SolveFinalValue, Form(1000, 10, 0, 12, kAnnually), "1100.00"},
      {SolveFinalValue, Form(1000, 10, 0, 1, kMonthly, false), "1104.71"},
      {SolveFinalValue, Form(1000, 100, 0, 12, kAnnually), "2000.00"},
      {SolveFinalValue, Form(1000, 100.5, 0, 12, kAnnually), "refused"},
      {SolveFinalValue, Form(1000, 1, 0, 50, kAnnually, false), "1644.63"},
      {SolveFinalValue, Form(1000, 1, 0, 51, kAnnually, false), "refused"},
      {SolveFinalValue, Form(0, 10, 0, 12, kAnnually), "refused"},
      {SolveFinalValue, Form(1000, 0, 0, 12, kAnnually), "refused"},
      {SolvePrincipal, Form(0, 10, 1104.71, 12, kMonthly), "1000.00"},
      {SolvePrincipal, Form(0, 10, 1100, 600, kAnnually), "9.37"},
      {SolvePrincipal, Form(0, 10, 1100, 601, kAnnually), "refused"},
      {SolvePrincipal, Form(0, 10, 0, 12, kAnnually), "refused"},
      {SolveTerm, Form(1000, 10, 2000, 5, kMonthly, false), "84.00"},
      {SolveTerm, Form(1000, 10, 1000, 5, kMonthly), "0.00"},
      {SolveTerm, Form(2000, 10, 1000, 5, kMonthly), "-82.00"},
      {SolveTerm, Form(1000, 10, 0, 5, kMonthly), "refused"},
      {SolveTerm, Form(1000, 100.5, 2000, 5, kMonthly), "refused"},
      {SolveRate, Form(1000, 0, 2000, 84, kMonthly), "9.94"},
      {SolveRate, Form(1000, 0, 1000, 84, kMonthly), "0.00"},
      {SolveRate, Form(2000, 0, 1000, 84, kMonthly), "refused"},
      {SolveRate, Form(1000, 0, 2000, 0, kMonthly), "refused"},
      {SolveRate, Form(1000, 0, 2000, 51, kMonthly, false), "refused"},
  };
  ExpectAll(cases);
  // x is 83.52 months before it is rounded up.
  const double x = std::log(2.0) / std::log(1 + 10.0 / 100 / 12) / 12 * 12;
  EXPECT_NEAR(x, 83.52, 0.005);
}

TEST(SavingsMathTest, Annuity) {
  using namespace annuity;
  const std::uint8_t kBiWeekly = 1;
  // Deposits fall at the end of a period: a single yearly one earns nothing, and two quarterly
  // ones give 100 * 1.015 + 100 = 201.50. SolveTerm rounds the deposits up before turning them
  // into months, so 47.37 two-week deposits become 48, then 22 months. Twelve deposits add up to
  // 1,200, so reaching only 1,000 takes a negative rate.
  const Case cases[] = {
      {SolveFinalValue, Form(100, 6, 0, 12, kBiWeekly), "2676.40"},
      {SolveFinalValue, Form(100, 6, 0, 12, kMonthly), "1233.56"},
      {SolveFinalValue, Form(100, 6, 0, 12, kQuarterly), "409.09"},
      {SolveFinalValue, Form(100, 6, 0, 12, kSemiAnnually), "203.00"},
      {SolveFinalValue, Form(100, 6, 0, 12, kAnnually), "100.00"},
      {SolveFinalValue, Form(100, 6, 0, 7, kQuarterly), "201.50"},
      {SolveFinalValue, Form(100, 6, 0, 2, kQuarterly), "0.00"},
      {SolveFinalValue, Form(100, 6, 0, 51, kQuarterly, false), "refused"},
      {SolveDeposit, Form(0, 6, 1233.56, 12, kMonthly), "100.00"},
      {SolveDeposit, Form(0, 6, 1233.56, 2, kQuarterly), "refused"},
      {SolveDeposit, Form(0, 0, 1233.56, 12, kMonthly), "refused"},
      {SolveTerm, Form(100, 6, 1200, 0, kMonthly), "12.00"},
      {SolveTerm, Form(100, 6, 1000, 0, kQuarterly), "30.00"},
      {SolveTerm, Form(100, 6, 5000, 0, kBiWeekly), "22.00"},
      {SolveTerm, Form(100, 0, 5000, 0, kBiWeekly), "refused"},
      // A solved negative rate the final value can never be reached at: no count.
      {SolveTerm, Form(100, -40.61, 5000, 0, kMonthly), "inf"},
      {SolveRate, Form(100, 0, 1233.56, 12, kMonthly), "6.00"},
      {SolveRate, Form(100, 0, 1300, 12, kMonthly), "17.32"},
      {SolveRate, Form(100, 0, 1000, 12, kMonthly), "-40.61"},
      {SolveRate, Form(100, 0, 1000, 2, kQuarterly), "100.01"},
      {SolveRate, Form(100, 0, 99, 12, kMonthly), "refused"},
      {SolveRate, Form(100, 0, 1000, 601, kMonthly), "refused"},
  };
  ExpectAll(cases);
  // 11.68 deposits reach 1,200 at 6 % monthly.
  EXPECT_NEAR(DepositCount(0.005, 100, 1200), 11.68, 0.005);
}

TEST(SavingsMathTest, Withdrawal) {
  using namespace withdrawal;
  const std::uint8_t kBiWeekly = 1;
  // Withdrawals also fall at the end of a period, so one yearly 100 needs 100 / 1.06 = 94.34. At 6
  // % monthly, 100,000 earns 500 a month; withdrawing 400 or 500 never uses it up, and the term
  // shows as 0.00.
  const Case cases[] = {
      {SolvePrincipal, Form(100, 6, 0, 12, kBiWeekly), "2520.72"},
      {SolvePrincipal, Form(100, 6, 0, 12, kMonthly), "1161.89"},
      {SolvePrincipal, Form(100, 6, 0, 12, kQuarterly), "385.44"},
      {SolvePrincipal, Form(100, 6, 0, 12, kSemiAnnually), "191.35"},
      {SolvePrincipal, Form(100, 6, 0, 12, kAnnually), "94.34"},
      {SolvePrincipal, Form(100, 6, 0, 2, kQuarterly), "0.00"},
      {SolvePrincipal, Form(100, 6, 0, 51, kQuarterly, false), "refused"},
      {SolveWithdrawal, Form(0, 6, 1000, 12, kMonthly), "86.07"},
      {SolveWithdrawal, Form(0, 6, 1000, 2, kQuarterly), "refused"},
      {SolveWithdrawal, Form(0, 6, 0, 12, kMonthly), "refused"},
      {SolveTerm, Form(100, 6, 1000, 0, kMonthly), "11.00"},
      {SolveTerm, Form(100, 6, 1000, 0, kQuarterly), "33.00"},
      {SolveTerm, Form(100, 6, 1000, 0, kBiWeekly), "5.00"},
      {SolveTerm, Form(400, 6, 100000, 0, kMonthly), "0.00"},
      {SolveTerm, Form(500, 6, 100000, 0, kMonthly), "0.00"},
      {SolveTerm, Form(100, 0, 1000, 0, kMonthly), "refused"},
      {SolveRate, Form(100, 0, 1161.89, 12, kMonthly), "6.00"},
      {SolveRate, Form(86.07, 0, 1000, 12, kMonthly), "6.01"},
      {SolveRate, Form(100, 0, 1000, 2, kQuarterly), "-40.49"},
      {SolveRate, Form(100, 0, 99, 12, kMonthly), "refused"},
  };
  ExpectAll(cases);
  // 10.28 withdrawals use up 1,000 at 6 % monthly.
  EXPECT_NEAR(WithdrawalCount(0.005, 100, 1000), 10.28, 0.005);
}

// Where the count of periods cannot be evaluated its limit is used, so the searches
// still find the rate.
TEST(SavingsMathTest, CountsTakeTheirLimitsWhereUndefined) {
  // At -1 % a period, deposits of 100 approach 100 / 0.01 = 10,000 without reaching it; at -2 %
  // they level off at 5,000. Both the exact edge and the region beyond it must give infinity.
  EXPECT_TRUE(std::isinf(annuity::DepositCount(-0.01, 100, 10000)));
  EXPECT_TRUE(std::isinf(annuity::DepositCount(-0.02, 100, 10000)));
  EXPECT_DOUBLE_EQ(annuity::DepositCount(0, 100, 10000), 100);
  // Interest of 0.0005 * 100,000 = 50 equals the withdrawal, and at 0.001 it exceeds it, so the
  // principal lasts forever. With no interest the count is plain division, 100,000 / 50.
  EXPECT_TRUE(std::isinf(withdrawal::WithdrawalCount(0.0005, 50, 100000)));
  EXPECT_TRUE(std::isinf(withdrawal::WithdrawalCount(0.001, 50, 100000)));
  EXPECT_DOUBLE_EQ(withdrawal::WithdrawalCount(0, 50, 100000), 2000);
}

// The rate found makes the count of periods come out at the term's.
TEST(SavingsMathTest, SearchesFindTheRateWhereTheFormulaBreaksDown) {
  struct SearchCase {
    // True runs the row through the annuity functions, false through the withdrawal ones.
    bool annuity;
    double first, second;
    std::int32_t months;
    const char* rate;
  };
  const SearchCase cases[] = {
      {true, 100, 10000, 300, "-11.29"},
      {false, 50, 100000, 120, "-41.83"},
      {false, 1000, 100000, 600, "11.97"},
  };
  for (const SearchCase& c : cases) {
    const SavingsValues v = Form(c.first, 0, c.second, c.months, kMonthly);
    const SolveResult rate = c.annuity ? annuity::SolveRate(v) : withdrawal::SolveRate(v);
    EXPECT_EQ(Shown(rate), c.rate) << c.first << " " << c.second;
    // With monthly periods the term in months is also the number of periods. The search gives a
    // rate per period as a fraction, the form that the count functions take, unlike the yearly
    // percentage in the table.
    const double i = c.annuity ? annuity::SearchPeriodicRate(c.months, c.first, c.second, 12)
                               : withdrawal::SearchPeriodicRate(c.months, c.first, c.second, 12);
    const double count = c.annuity ? annuity::DepositCount(i, c.first, c.second)
                                   : withdrawal::WithdrawalCount(i, c.first, c.second);
    // The count climbs steeply near its infinite limit, so a tiny change of rate moves it
    // noticeably. In the last row 12 % a year would earn exactly the 1,000 withdrawn each month,
    // and the answer, 11.97, lies just below that.
    EXPECT_NEAR(count, c.months, 1.0) << c.first << " " << c.second;
  }
}

}  // namespace
