// The loan's arithmetic: each solver is a function of the loan's terms that checks its
// inputs as the form does and returns the result, or nothing when it refuses them.
// Nothing here touches the screen, so tests and benchmarks call them directly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "finance/loan_terms.h"

// Limits of the inputs.
inline constexpr double kSmallestAmount = 1.0;
inline constexpr double kLowestRate = 0.1;
inline constexpr double kHighestRate = 50.0;
inline constexpr double kLargestPayment = 41666683.89;
inline constexpr double kInterestMargin = 0.01;

// The number of monthly payments: Term, or Term x 12 when the term is in years.
std::int32_t PaymentCount(const LoanTerms& Terms);

// The payment, rounded to cents, that repays PresentValue in PaymentCount months.
std::optional<double> PaymentFor(const LoanTerms& Terms);

// The number of months in which PaymentAmount repays PresentValue; a fraction of
// more than 0.01 of a payment counts as one more. The term's unit plays no part.
std::optional<std::int32_t> TermFor(const LoanTerms& Terms);

// The present value, rounded to cents, that PaymentCount payments of PaymentAmount
// repay.
std::optional<double> PresentValueFor(const LoanTerms& Terms);

// True when the interest rate can be searched for: a present value and a payment of
// 1.00 or more and a term above 0.
bool RateInputsAccepted(const LoanTerms& Terms);

// How the rate search ended.
enum class RateOutcome : std::uint8_t {
  Found,
  Negative,  // the search left the range below a rate of 0
  Above100,  // the search left the range above 1/12 a month
};
struct RateSearch {
  double AnnualRate = 0;  // percent, rounded to two decimals; 0 unless Found
  RateOutcome Outcome = RateOutcome::Found;
};

// The annual rate at which Count monthly payments of Payment repay Amount, found by
// stepping the monthly rate and halving the step each time the search turns from
// rising to falling. A Count below 1 has no rate and counts as Negative.
RateSearch SearchRate(double Amount, double Payment, std::int32_t Count);

// The payment that repays Amount in Count months at MonthlyRate; at a rate of 0 the
// formula's limit, Amount / Count.
double RepayingPayment(double Amount, double MonthlyRate, std::int32_t Count);

// The sum of the monthly interest when the regular payment is paid every month, with
// nothing rounded and the last payment not adjusted; 0 for no payments.
double TotalInterest(const LoanTerms& Terms);

// The payments of a loan as the schedule computes them, at most 360.
struct PaymentTable {
  // Index k - 1 holds payment k.
  std::array<double, kMaxPayments> RemainingPrincipal{};
  std::array<double, kMaxPayments> PrincipalPart{};
  std::array<double, kMaxPayments> InterestPart{};
  std::int16_t Count = 0;
  double MonthlyRate = 0;
  double RegularPayment = 0;
};

// The array slot of payment k, with a k outside 1..360 taken as payment 1.
std::size_t PaymentSlot(int k);

// Every payment of the loan into the table's arrays, for its Count and MonthlyRate:
// the principal owed before each, its interest and its principal part. The payment
// that finds the balance at or below the regular payment pays off the balance and its
// interest, and so does every later one. Nothing is rounded.
void ComputeSchedule(PaymentTable& Table, double Amount, double Payment);
