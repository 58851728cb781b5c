#include "finance/savings_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "finance/rate_search.h"
#include "numbers/real_math.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::size_t FrequencyIndex(std::uint8_t Frequency) {
  return std::clamp<std::size_t>(Frequency, 1, kFrequencyCount) - 1;
}

std::int32_t RecurringPeriodsPerYear(const SavingsValues& v) {
  return kRecurringPeriodsPerYear[FrequencyIndex(v.Frequency)];
}

// x itself when it is whole, otherwise its whole part (towards zero) plus 1.
double CountUp(double x) {
  return x == Int(x) ? x : Int(x) + 1;
}

// (1 + i) raised to N by N multiplications, so that N = 0 gives exactly 1.
double Growth(double i, std::int32_t N) {
  double product = 1;
  for (std::int32_t j = 0; j < N; ++j)
    product *= 1 + i;
  return product;
}

// A rate a period as an annual rate in percent, to two decimals with a half going up.
double AnnualPercent(double i, std::int32_t k) {
  return Int(i * k * 10000 + 0.5) / 100;
}

bool TermUsable(std::int32_t n) {
  return n != 0 && n <= kMaxTermMonths;
}

bool RateUsable(double R) {
  return R != 0 && R <= kMaxRate;
}

// The savings rate searches on a rate a period, k periods a year: from start / k by
// steps of firstStep / k, until the step is 0.000001 or the rate leaves -0.1 to 1 / k.
HalvingSearch PeriodicSearch(double start, double firstStep, std::int32_t k) {
  return {.start = start / k,
          .firstStep = firstStep / k,
          .tolerance = 0.000001,
          .highest = 1.0 / k,
          .lowest = -0.1};
}

}  // namespace

std::int32_t TermMonths(const SavingsValues& Values) {
  const std::int64_t months =
      Values.TermInMonths ? std::int64_t{Values.Term} : std::int64_t{Values.Term} * 12;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      months, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t PeriodCount(std::int32_t Months, std::uint8_t Frequency) {
  const std::size_t f = FrequencyIndex(Frequency);
  if (f + 1 == kBiWeekly) {
    // Months x 26 / 12, taken as x 13 / 6 so that whole counts come out whole.
    return Trunc(CountUp(13.0 * Months / 6.0));
  }
  return Months / kMonthsPerPeriod[f];
}

double MonthsOfPeriods(double Periods, std::uint8_t Frequency) {
  const std::size_t f = FrequencyIndex(Frequency);
  if (f + 1 == kBiWeekly) {
    const double y = Periods * 6.0 / 13.0;
    return y == Int(y) ? y : Int(y + 0.5);
  }
  return Periods * kMonthsPerPeriod[f];
}

namespace investment {
namespace {

std::int32_t PeriodsPerYear(const SavingsValues& v) {
  return kInvestmentPeriodsPerYear[FrequencyIndex(v.Frequency)];
}

// ln of the growth in one period.
double PeriodLog(const SavingsValues& v) {
  return std::log(1 + v.Rate / 100 / PeriodsPerYear(v));
}

// The growth over the whole term: k x n / 12 periods, a real number of them.
double TermGrowth(const SavingsValues& v) {
  return std::exp(TermMonths(v) / 12.0 * PeriodsPerYear(v) * PeriodLog(v));
}

}  // namespace

SolveResult SolvePrincipal(const SavingsValues& Values) {
  if (!TermUsable(TermMonths(Values)) || !RateUsable(Values.Rate) || Values.SecondAmount == 0)
    return std::nullopt;
  return Values.SecondAmount / TermGrowth(Values);
}

SolveResult SolveRate(const SavingsValues& Values) {
  const double P = Values.FirstAmount;
  const double F = Values.SecondAmount;
  const std::int32_t n = TermMonths(Values);
  if (!TermUsable(n) || P == 0 || F == 0 || F < P) return std::nullopt;
  const std::int32_t k = PeriodsPerYear(Values);
  return (std::exp(std::log(F / P) / k / n * 12) - 1) * k * 100;
}

SolveResult SolveFinalValue(const SavingsValues& Values) {
  if (Values.FirstAmount == 0 || Values.Term == 0 || !RateUsable(Values.Rate) ||
      TermMonths(Values) > kMaxTermMonths)
    return std::nullopt;
  return Values.FirstAmount * TermGrowth(Values);
}

SolveResult SolveTerm(const SavingsValues& Values) {
  const double P = Values.FirstAmount;
  const double F = Values.SecondAmount;
  if (P == 0 || F == 0 || !RateUsable(Values.Rate)) return std::nullopt;
  return CountUp(std::log(F / P) / PeriodLog(Values) / PeriodsPerYear(Values) * 12);
}

}  // namespace investment

namespace annuity {

double DepositCount(double i, double D, double F) {
  const double reached = F * i / D + 1;
  if (reached <= 0) return kInfinity;
  const double perPeriod = std::log(1 + i);
  if (perPeriod == 0) return F / D;
  return std::log(reached) / perPeriod;
}

double SearchPeriodicRate(std::int32_t N, double D, double F, std::int32_t k) {
  // More deposits than N reach F at the rate i: the rate is too high.
  return HalvingRateSearch(PeriodicSearch(0.1501, 0.05, k), Walk::Down,
                           [&](double i) { return N > DepositCount(i, D, F); });
}

SolveResult SolveDeposit(const SavingsValues& Values) {
  const std::int32_t n = TermMonths(Values);
  const std::int32_t N = PeriodCount(n, Values.Frequency);
  const double R = Values.Rate;
  const double F = Values.SecondAmount;
  // Fewer than one deposit in the term leaves nothing to divide by.
  if (!TermUsable(n) || !RateUsable(R) || F == 0 || N < 1) return std::nullopt;
  const std::int32_t k = RecurringPeriodsPerYear(Values);
  const double G = Growth(R / 100 / k, N);
  return F * R / 100 / k / (G - 1);
}

SolveResult SolveRate(const SavingsValues& Values) {
  const std::int32_t n = TermMonths(Values);
  const std::int32_t N = PeriodCount(n, Values.Frequency);
  const double D = Values.FirstAmount;
  const double F = Values.SecondAmount;
  if (!TermUsable(n) || D == 0 || F == 0 || F < D) return std::nullopt;
  const std::int32_t k = RecurringPeriodsPerYear(Values);
  return AnnualPercent(SearchPeriodicRate(N, D, F, k), k);
}

SolveResult SolveFinalValue(const SavingsValues& Values) {
  const std::int32_t n = TermMonths(Values);
  const std::int32_t N = PeriodCount(n, Values.Frequency);
  const double D = Values.FirstAmount;
  const double R = Values.Rate;
  if (D == 0 || Values.Term == 0 || !RateUsable(R) || n > kMaxTermMonths) return std::nullopt;
  const std::int32_t k = RecurringPeriodsPerYear(Values);
  const double G = Growth(R / 100 / k, N);
  return (G - 1) * D * k * 100 / R;
}

SolveResult SolveTerm(const SavingsValues& Values) {
  const double D = Values.FirstAmount;
  const double F = Values.SecondAmount;
  if (D == 0 || F == 0 || !RateUsable(Values.Rate)) return std::nullopt;
  const double i = Values.Rate / 100 / RecurringPeriodsPerYear(Values);
  return MonthsOfPeriods(CountUp(DepositCount(i, D, F)), Values.Frequency);
}

}  // namespace annuity

namespace withdrawal {

double WithdrawalCount(double i, double W, double P) {
  const double left = 1 - P * i / W;
  if (left <= 0) return kInfinity;
  const double perPeriod = std::log(1 + i);
  if (perPeriod == 0) return P / W;
  return -std::log(left) / perPeriod;
}

double SearchPeriodicRate(std::int32_t N, double W, double P, std::int32_t k) {
  // More withdrawals than N use up P at the rate i: the rate is too low.
  return HalvingRateSearch(PeriodicSearch(0.01001, 0.005, k), Walk::Up,
                           [&](double i) { return N > WithdrawalCount(i, W, P); });
}

SolveResult SolveWithdrawal(const SavingsValues& Values) {
  const std::int32_t n = TermMonths(Values);
  const std::int32_t N = PeriodCount(n, Values.Frequency);
  const double R = Values.Rate;
  const double P = Values.SecondAmount;
  // Fewer than one withdrawal in the term leaves nothing to divide by.
  if (!TermUsable(n) || !RateUsable(R) || P == 0 || N < 1) return std::nullopt;
  const std::int32_t k = RecurringPeriodsPerYear(Values);
  const double G = Growth(R / 100 / k, N);
  return P * R / 100 / k * (1 + 1 / (G - 1));
}

SolveResult SolveRate(const SavingsValues& Values) {
  const std::int32_t n = TermMonths(Values);
  const std::int32_t N = PeriodCount(n, Values.Frequency);
  const double W = Values.FirstAmount;
  const double P = Values.SecondAmount;
  if (!TermUsable(n) || W == 0 || P == 0 || P < W) return std::nullopt;
  const std::int32_t k = RecurringPeriodsPerYear(Values);
  return AnnualPercent(SearchPeriodicRate(N, W, P, k), k);
}

SolveResult SolvePrincipal(const SavingsValues& Values) {
  const std::int32_t n = TermMonths(Values);
  const std::int32_t N = PeriodCount(n, Values.Frequency);
  const double W = Values.FirstAmount;
  const double R = Values.Rate;
  if (W == 0 || Values.Term == 0 || !RateUsable(R) || n > kMaxTermMonths) return std::nullopt;
  const std::int32_t k = RecurringPeriodsPerYear(Values);
  const double G = Growth(R / 100 / k, N);
  return k * W * (1 - 1 / G) * 100 / R;
}

SolveResult SolveTerm(const SavingsValues& Values) {
  const double W = Values.FirstAmount;
  const double P = Values.SecondAmount;
  const double R = Values.Rate;
  if (W == 0 || P == 0 || !RateUsable(R)) return std::nullopt;
  const std::int32_t k = RecurringPeriodsPerYear(Values);
  // While one period's interest is at least the withdrawal, P is never used up.
  const double a = 1 - P * R / 100 / k / W;
  const double x = a <= 0 ? 0 : WithdrawalCount(R / 100 / k, W, P);
  return MonthsOfPeriods(CountUp(x), Values.Frequency);
}

}  // namespace withdrawal
