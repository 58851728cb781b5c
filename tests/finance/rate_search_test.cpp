// The three rate searches that halve their step at each turn: the loan's, the
// annuity's and the withdrawal's, each held to the results it gives, found rates and
// the ends outside the range alike.
#include <gtest/gtest.h>

#include <cstdint>

#include "finance/loan_math.h"
#include "finance/savings_math.h"

namespace {

TEST(RateSearchTest, LoanRateOfTheMonthlyPayments) {
  struct Case {
    double amount, payment;
    std::int32_t count;
    double annualRate;
    RateOutcome outcome;
  };
  const Case cases[] = {
      {10000, 200, 60, 7.42, RateOutcome::Found},
      {100000, 877.57, 360, 10, RateOutcome::Found},
      {1000, 88.85, 12, 12, RateOutcome::Found},
      {150000, 1234.5, 360, 9.26, RateOutcome::Found},
      {50000, 1000, 60, 7.42, RateOutcome::Found},
      {1000, 100, 11, 19.48, RateOutcome::Found},
      {1000, 2000, 1, 0, RateOutcome::Above100},
      {100000, 9000000, 360, 0, RateOutcome::Above100},
      {100000, 20.75, 60, 0, RateOutcome::Negative},
      {100000, 100, 360, 0, RateOutcome::Negative},
      {1000, 50, 0, 0, RateOutcome::Negative},  // no payments
  };
  for (const Case& c : cases) {
    const RateSearch search = SearchRate(c.amount, c.payment, c.count);
    EXPECT_DOUBLE_EQ(search.AnnualRate, c.annualRate) << c.amount << " " << c.payment;
    EXPECT_EQ(search.Outcome, c.outcome) << c.amount << " " << c.payment;
  }
}

// The periodic rate each savings search ends on, where it stops: the tolerance, or
// past 1 / k, or below -0.1.
struct PeriodicCase {
  std::int32_t count;
  double amount, total;
  std::int32_t perYear;
  double rate;
};

TEST(RateSearchTest, AnnuityRateOfTheDeposits) {
  const PeriodicCase cases[] = {
      {60, 100, 7000, 12, 0.0051062947591145854},   {26, 50, 1400, 26, 0.0058679161658653856},
      {4, 1000, 4100, 4, 0.016485418701171876},     {10, 100, 1000, 1, 5.4931640627858827e-08},
      {120, 10, 1000000, 12, 0.077482800292968765}, {12, 100, 1100, 12, -0.01597219645182291},
      {30, 1000, 100, 2, -0.12495000000000001},     {600, 1, 600, 12, -3.1331380208251627e-07},
  };
  for (const PeriodicCase& c : cases) {
    EXPECT_DOUBLE_EQ(annuity::SearchPeriodicRate(c.count, c.amount, c.total, c.perYear), c.rate)
        << c.count << " deposits of " << c.amount << " to " << c.total;
  }
}

TEST(RateSearchTest, WithdrawalRateOfTheWithdrawals) {
  const PeriodicCase cases[] = {
      {60, 200, 10000, 12, 0.0061832877604166663},  {26, 100, 2400, 26, 0.0060227704326923041},
      {4, 1000, 3800, 4, 0.020838071289062503},     {10, 100, 1000, 1, -3.7597656250040767e-07},
      {12, 5000, 1000, 12, 0.083334166666666612},   {120, 10, 100000, 12, -0.050576152343750076},
      {360, 500, 60000, 12, 0.0078304231770833354}, {2, 1000, 1950, 2, 0.017045405273437501},
  };
  for (const PeriodicCase& c : cases) {
    EXPECT_DOUBLE_EQ(withdrawal::SearchPeriodicRate(c.count, c.amount, c.total, c.perYear), c.rate)
        << c.count << " withdrawals of " << c.amount << " from " << c.total;
  }
}

}  // namespace
