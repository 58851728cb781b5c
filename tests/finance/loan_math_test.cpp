/*
 * Holds the loan formulas to worked figures: payment, term and present value are each computed
 * from the other loan terms, and the rate, which has no closed formula, is searched for. The first
 * three return an empty optional for input outside their limits, so their tables pair cases at a
 * limit with cases just past it. The rate search reports an outcome beside its rate instead, and
 * its inputs have a check of their own. The last tests cover rates at or near zero and the
 * interest summed over a loan.
 */
#include "finance/loan_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// Cases pass 0, or a number that plays no part, for the value being worked out. The rate is
// percent a year; with inMonths false the term is in years, so 30 means 360 payments.
LoanTerms Terms(double presentValue, double rate, double payment, std::int32_t term,
                bool inMonths = true) {
  LoanTerms t;
  t.PresentValue = presentValue;
  t.InterestRate = rate;
  t.PaymentAmount = payment;
  t.Term = term;
  t.TermInMonths = inMonths;
  return t;
}

TEST(LoanMathTest, Payment) {
  struct Case {
    const char* name;
    LoanTerms terms;
    std::optional<double> payment;
  };
  // Results are rounded to the cent: one month at 50 % a year adds 41.666... to 1000, giving
  // 1041.67. The rate limits 0.1 and 50 are themselves accepted.
  const Case cases[] = {
      {"7.42 over 60 months", Terms(10000, 7.42, 0, 60), 200.00},
      {"30 years at 10", Terms(100000, 10, 0, 30, false), 877.57},
      {"rate 0.1 accepted", Terms(1000, 0.1, 0, 10), 100.05},
      {"rate 50 accepted", Terms(1000, 50, 0, 1), 1041.67},
      {"rate 0.09 refused", Terms(1000, 0.09, 0, 10), std::nullopt},
      {"rate 50.01 refused", Terms(1000, 50.01, 0, 10), std::nullopt},
      {"present value below 1 refused", Terms(0.99, 10, 0, 10), std::nullopt},
      {"term 0 refused", Terms(1000, 10, 0, 0), std::nullopt},
      {"negative term refused", Terms(1000, 10, 0, -3), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> payment = PaymentFor(c.terms);
    // This comes first, and as an ASSERT, because the values are dereferenced below; a mismatch
    // ends the test, and the later cases do not run.
    ASSERT_EQ(payment.has_value(), c.payment.has_value());
    if (c.payment) {
      EXPECT_DOUBLE_EQ(*payment, *c.payment);
    }
  }
}

TEST(LoanMathTest, Term) {
  struct Case {
    const char* name;
    LoanTerms terms;
    std::optional<std::int32_t> term;
  };
  // The term is not a plain rounding up. 10.59 becomes 11 and the 694.32 of the payment 10.01
  // becomes 695, but 877.57 lies slightly under the exact 877.5716, which makes about 360.004
  // months, and that must stay 360. A payment must exceed the first month's interest, here 1000 x
  // 0.01 = 10.00, by at least 0.01, or the loan would never be repaid.
  const Case cases[] = {
      {"360 months from 877.57", Terms(100000, 10, 877.57, 0), 360},
      {"10.59 payments make 11", Terms(1000, 12, 100, 0), 11},
      {"the unit plays no part", Terms(1000, 12, 100, 5, false), 11},
      {"below the interest plus 0.01", Terms(1000, 12, 10.00, 0), std::nullopt},
      {"exactly the interest plus 0.01", Terms(1000, 12, 10.01, 0), 695},
      {"rate 0.1 accepted", Terms(1000, 0.1, 100, 0), 10},
      {"rate 50 accepted", Terms(1000, 50, 1041.67, 0), 1},
      {"rate 0.09 refused", Terms(1000, 0.09, 100, 0), std::nullopt},
      {"rate 50.01 refused", Terms(1000, 50.01, 1000, 0), std::nullopt},
      {"present value below 1 refused", Terms(0.5, 10, 100, 0), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<std::int32_t> term = TermFor(c.terms);
    ASSERT_EQ(term.has_value(), c.term.has_value());
    if (c.term) {
      EXPECT_EQ(*term, *c.term);
    }
  }
}

TEST(LoanMathTest, PresentValue) {
  struct Case {
    const char* name;
    LoanTerms terms;
    std::optional<double> presentValue;
  };
  // The floor of 1 holds for the payment, not for the result: 1 / 1.01 gives 0.99, an amount
  // PaymentFor refuses as a present value.
  const Case cases[] = {
      {"877.57 for 30 years", Terms(0, 10, 877.57, 30, false), 99999.82},
      {"largest payment accepted", Terms(0, 10, 41666683.89, 1), 41322331.13},
      {"payment above it refused", Terms(0, 10, 41666683.90, 1), std::nullopt},
      {"payment below 1 refused", Terms(0, 10, 0.90, 1), std::nullopt},
      {"payment of 1 accepted", Terms(0, 12, 1, 1), 0.99},
      {"rate 0.09 refused", Terms(0, 0.09, 100, 12), std::nullopt},
      {"rate 50.01 refused", Terms(0, 50.01, 100, 12), std::nullopt},
      {"term 0 refused", Terms(0, 10, 100, 0), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> value = PresentValueFor(c.terms);
    ASSERT_EQ(value.has_value(), c.presentValue.has_value());
    if (c.presentValue) {
      EXPECT_DOUBLE_EQ(*value, *c.presentValue);
    }
  }
}

TEST(LoanMathTest, RateSearch) {
  struct Case {
    const char* name;
    double amount;
    double payment;
    std::int32_t count;
    double rate;
    RateOutcome outcome;
  };
  // An outcome other than Found comes with a rate of 0. Paying back 2000 for 1000 after one month
  // is 1200 % a year, hence Above100; 12 x 100 for 1200 is no interest at all, which counts as
  // Negative.
  const Case cases[] = {
      {"7.42 over 60 months", 10000, 200, 60, 7.42, RateOutcome::Found},
      {"10 over 30 years", 100000, 877.57, 360, 10.00, RateOutcome::Found},
      {"above 100 percent", 1000, 2000, 1, 0, RateOutcome::Above100},
      {"no interest at all", 1200, 100, 12, 0, RateOutcome::Negative},
      {"less paid back than lent", 1200, 90, 12, 0, RateOutcome::Negative},
      {"the payment just above the interest", 1000, 10.01, 360, 11.64, RateOutcome::Found},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RateSearch search = SearchRate(c.amount, c.payment, c.count);
    EXPECT_DOUBLE_EQ(search.AnnualRate, c.rate);
    EXPECT_EQ(search.Outcome, c.outcome);
  }
}

// The rate is the unknown here, so 0 passes; present value, payment and term must each be at least
// 1.
TEST(LoanMathTest, RateInputs) {
  EXPECT_TRUE(RateInputsAccepted(Terms(1, 0, 1, 1)));
  EXPECT_FALSE(RateInputsAccepted(Terms(0.99, 0, 100, 12)));
  EXPECT_FALSE(RateInputsAccepted(Terms(1000, 0, 0.99, 12)));
  EXPECT_FALSE(RateInputsAccepted(Terms(1000, 0, 100, 0)));
}

TEST(LoanMathTest, PaymentAtRateZeroIsTheLimit) {
  // At rate 0 the annuity formula is 0 / 0, and its limit is 1200 / 12 = 100. At 1e-18 the sum 1 +
  // rate rounds to exactly 1 in a double, so a test for zero alone would still leave a division by
  // zero.
  EXPECT_DOUBLE_EQ(RepayingPayment(1200, 0, 12), 100);
  EXPECT_NEAR(RepayingPayment(1200, 1e-12, 12), 100, 0.01);
  EXPECT_TRUE(std::isfinite(RepayingPayment(1200, 1e-18, 12)));
}

TEST(LoanMathTest, TotalInterest) {
  // 360 x 877.57 - 100,000 is about 215,925.
  EXPECT_NEAR(TotalInterest(Terms(100000, 10, 877.57, 30, false)), 215925.0, 5.0);
  EXPECT_DOUBLE_EQ(TotalInterest(Terms(1000, 12, 100, 0)), 0);
  // Not adjusted at the end: the twelfth month's interest is on a balance of 87.96.
  EXPECT_NEAR(TotalInterest(Terms(1000, 12, 88.85, 12)), 66.18, 0.01);
}

}  // namespace
