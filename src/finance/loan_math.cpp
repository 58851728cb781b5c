/*
 * Solves a loan for its payment, term, present value or rate, and computes its schedule. Payment
 * and present value come straight from the annuity factor and the term from its logarithmic
 * inverse; the rate has no such formula here and is searched for by comparing trial payments. The
 * solvers take an annual percentage and work with a monthly fraction, and a refusal is an empty
 * optional.
 */
#include "finance/loan_math.h"

#include <cmath>
#include <cstddef>

#include "finance/rate_search.h"
#include "numbers/real_math.h"

namespace {

constexpr double kMonthsPercent = 1200.0;  // 12 months x 100 percent
constexpr double kTermAllowance = 0.99;

// The rate search on the monthly rate.
constexpr HalvingSearch kSearch = {.start = 0.01251,
                                   .firstStep = 0.005,
                                   .tolerance = 0.000003,
                                   .highest = 1.0 / 12.0,
                                   .lowest = -0.1};
constexpr double kRateRounding = 120000.0;  // 1200 x 100: a monthly rate to hundredths of a percent

bool RateInRange(double rate) {
  return rate >= kLowestRate && rate <= kHighestRate;
}

// (1 - (1 + i)^-n) / i: what n payments of 1 are worth today at the monthly rate i.
double AnnuityFactor(double monthlyRate, std::int32_t count) {
  // A rate of 0 would divide 0 by 0. PaymentFor and PresentValueFor refuse rates below kLowestRate
  // first, and RepayingPayment handles that case itself.
  return (1 - Power(1 + monthlyRate, -static_cast<double>(count))) / monthlyRate;
}

}  // namespace

std::int32_t PaymentCount(const LoanTerms& Terms) {
  return Terms.TermInMonths ? Terms.Term : Terms.Term * 12;
}

std::optional<double> PaymentFor(const LoanTerms& Terms) {
  const std::int32_t n = PaymentCount(Terms);
  if (Terms.PresentValue < kSmallestAmount || Terms.Term <= 0 || !RateInRange(Terms.InterestRate)) {
    return std::nullopt;
  }
  const double i = Terms.InterestRate / kMonthsPercent;
  return RoundToCents(Terms.PresentValue / AnnuityFactor(i, n));
}

std::optional<std::int32_t> TermFor(const LoanTerms& Terms) {
  const double i = Terms.InterestRate / kMonthsPercent;
  // The payment must beat the first month's interest by at least the margin, or the principal
  // would hardly shrink and the logarithm below could have no usable argument.
  if (Terms.PresentValue < kSmallestAmount ||
      i * Terms.PresentValue + kInterestMargin > Terms.PaymentAmount ||
      !RateInRange(Terms.InterestRate)) {
    return std::nullopt;
  }
  // After the check the payment exceeds the interest, so x lies in (0, 1).
  const double x = std::fabs((Terms.PresentValue / Terms.PaymentAmount) * i - 1);
  // The annuity formula solved for n, with x = (1 + i)^-n. A loan of 1000 at 12 % paid off by 100
  // a month has i = 0.01 and x = 0.9, so n is about 10.59 and the result is 11.
  const double n = -std::log(x) / std::log(1 + i);
  return Trunc(n + kTermAllowance);
}

std::optional<double> PresentValueFor(const LoanTerms& Terms) {
  const std::int32_t n = PaymentCount(Terms);
  if (Terms.PaymentAmount < kSmallestAmount || Terms.PaymentAmount > kLargestPayment ||
      Terms.Term <= 0 || !RateInRange(Terms.InterestRate)) {
    return std::nullopt;
  }
  const double i = Terms.InterestRate / kMonthsPercent;
  return RoundToCents(AnnuityFactor(i, n) * Terms.PaymentAmount);
}

bool RateInputsAccepted(const LoanTerms& Terms) {
  return Terms.PresentValue >= kSmallestAmount && Terms.PaymentAmount >= kSmallestAmount &&
         Terms.Term > 0;
}

double RepayingPayment(double Amount, double MonthlyRate, std::int32_t Count) {
  // So close to 0 that 1 + i rounds to 1, the formula gives 0 / 0; its limit holds.
  if (1 + MonthlyRate == 1) return Amount / Count;
  return Amount / AnnuityFactor(MonthlyRate, Count);
}

RateSearch SearchRate(double Amount, double Payment, std::int32_t Count) {
  if (Count < 1) return {0, RateOutcome::Negative};
  // A payment below Payment at the rate i means the rate is higher.
  const double i = HalvingRateSearch(kSearch, Walk::Up, [&](double rate) {
    return RepayingPayment(Amount, rate, Count) < Payment;
  });
  // The search's lower bound lies below 0, so it can end on a negative rate, which is reported
  // here as an outcome and not as a rate.
  if (i > kSearch.highest || i < 0) {
    return {0, i < 0 ? RateOutcome::Negative : RateOutcome::Above100};
  }
  // Adding 0.5 before the cut rounds to the nearest hundredth: i = 0.0066667 gives about 800.004,
  // then 800, then 8.00 %.
  return {Int(i * kRateRounding + 0.5) / 100, RateOutcome::Found};
}

double TotalInterest(const LoanTerms& Terms) {
  const std::int32_t n = PaymentCount(Terms);
  double balance = Terms.PresentValue;
  double total = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    const double interest = balance * Terms.InterestRate / kMonthsPercent;
    // The payment is never cut to the balance, so an overpaid loan goes below 0 and its later
    // interest lowers the total.
    balance = balance - Terms.PaymentAmount + interest;
    total += interest;
  }
  return total;
}

std::size_t PaymentSlot(int k) {
  return static_cast<std::size_t>(k < 1 || k > kMaxPayments ? 0 : k - 1);
}

void ComputeSchedule(PaymentTable& Table, double Amount, double Payment) {
  double balance = Amount;
  double payment = Payment;
  for (int k = 1; k <= Table.Count && k <= kMaxPayments; ++k) {
    const std::size_t slot = static_cast<std::size_t>(k - 1);
    Table.RemainingPrincipal[slot] = balance;
    // Must come before the parts are computed. With a balance of 50, a rate of 0.01 and a payment
    // of 100, the payment becomes 50.50: 0.50 interest and 50 principal. The balance is then 0,
    // and so are the payments after it.
    if (balance <= payment) payment = Table.MonthlyRate * balance + balance;
    Table.InterestPart[slot] = Table.MonthlyRate * balance;
    Table.PrincipalPart[slot] = payment - Table.InterestPart[slot];
    balance -= Table.PrincipalPart[slot];
  }
}
