// The formulas of the investment, annuity and withdrawal calculators: pure functions of
// a form's values, with no screen, so the form, the tests and the benchmarks share them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "finance/savings_terms.h"

// Compounding periods a year of the investment: daily, monthly, quarterly,
// semi-annually, annually.
inline constexpr std::array<std::int32_t, kFrequencyCount> kInvestmentPeriodsPerYear = {365, 12, 4,
                                                                                        2, 1};
// Deposits or withdrawals a year: bi-weekly, monthly, quarterly, semi-annually,
// annually; and the months between two of them (bi-weekly has a rule of its own).
inline constexpr std::array<std::int32_t, kFrequencyCount> kRecurringPeriodsPerYear = {26, 12, 4, 2,
                                                                                       1};
inline constexpr std::array<std::int32_t, kFrequencyCount> kMonthsPerPeriod = {1, 1, 3, 6, 12};
inline constexpr std::uint8_t kBiWeekly = 1;

// The term in months: Term, or Term x 12 when it is in years.
std::int32_t TermMonths(const SavingsValues& Values);

// A solver's answer: empty when its inputs are refused (the line's "fill in" box),
// otherwise the new value of its line: an amount, the rate in percent, or the term in
// whole months. Where a formula breaks down the value is infinite or not a number; the
// form treats that as a value too large for its line.
using SolveResult = std::optional<double>;
using SavingsSolver = SolveResult (*)(const SavingsValues&);

// The number of deposits or withdrawals in Months months: the bi-weekly count rounds
// a part of a period up to a whole one, the others drop the remainder.
std::int32_t PeriodCount(std::int32_t Months, std::uint8_t Frequency);
// A count of periods back to months: bi-weekly to the nearest month (a half going
// up), the others by their months a period.
double MonthsOfPeriods(double Periods, std::uint8_t Frequency);

// The fixed sum at compound interest: P principal, F final value.
namespace investment {
SolveResult SolvePrincipal(const SavingsValues& Values);   // line 1
SolveResult SolveRate(const SavingsValues& Values);        // line 2
SolveResult SolveFinalValue(const SavingsValues& Values);  // line 3
SolveResult SolveTerm(const SavingsValues& Values);        // line 4
}  // namespace investment

// The recurring deposit D growing to a final value F.
namespace annuity {
// Deposits of D needed to reach F at the rate i a period. Where that cannot be
// evaluated it is the limit: infinitely many once i <= -D / F (F is never reached),
// F / D where ln(1 + i) is 0.
double DepositCount(double i, double D, double F);
// The rate a period at which N deposits of D reach F, found by halving steps from
// 0.1501 / k; it stops past 1 / k or below -0.1.
double SearchPeriodicRate(std::int32_t N, double D, double F, std::int32_t k);

SolveResult SolveDeposit(const SavingsValues& Values);     // line 1
SolveResult SolveRate(const SavingsValues& Values);        // line 2
SolveResult SolveFinalValue(const SavingsValues& Values);  // line 3
SolveResult SolveTerm(const SavingsValues& Values);        // line 4
}  // namespace annuity

// The principal P from which a withdrawal W is taken each period until it is used up.
namespace withdrawal {
// Withdrawals of W that use up P at the rate i a period. Where that cannot be
// evaluated it is the limit: infinitely many once i >= W / P (the interest covers the
// withdrawal), P / W where ln(1 + i) is 0.
double WithdrawalCount(double i, double W, double P);
// The rate a period at which N withdrawals of W use up P, found by halving steps
// from 0.01001 / k; it stops past 1 / k or below -0.1.
double SearchPeriodicRate(std::int32_t N, double W, double P, std::int32_t k);

SolveResult SolveWithdrawal(const SavingsValues& Values);  // line 1
SolveResult SolveRate(const SavingsValues& Values);        // line 2
SolveResult SolvePrincipal(const SavingsValues& Values);   // line 3
SolveResult SolveTerm(const SavingsValues& Values);        // line 4
}  // namespace withdrawal
