// The savings calculators' solvers at their slowest: the annuity and withdrawal
// amounts multiply out 1,300 bi-weekly periods (50 years), and the two rate searches
// run the longest step sequences their constants allow.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "finance/savings_math.h"

namespace {

constexpr std::uint8_t kBiWeekly = 1, kDaily = 1, kAnnually = 5;

SavingsValues Form(double first, double rate, double second, std::int32_t term,
                   std::uint8_t frequency) {
  SavingsValues v;
  v.FirstAmount = first;
  v.Rate = rate;
  v.SecondAmount = second;
  v.Term = term;
  v.Frequency = frequency;
  return v;
}

void Solve(benchmark::State& state, SavingsSolver solver, const SavingsValues& values) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(solver(values));
  }
}

// The investment's closed forms, daily over 50 years.
BENCHMARK_CAPTURE(Solve, InvestmentPrincipal, investment::SolvePrincipal,
                  Form(0, 10, 2000, 600, kDaily));
BENCHMARK_CAPTURE(Solve, InvestmentRate, investment::SolveRate, Form(1000, 0, 2000, 600, kDaily));
BENCHMARK_CAPTURE(Solve, InvestmentFinalValue, investment::SolveFinalValue,
                  Form(1000, 10, 0, 600, kDaily));
BENCHMARK_CAPTURE(Solve, InvestmentTerm, investment::SolveTerm, Form(1000, 10, 2000, 0, kDaily));

BENCHMARK_CAPTURE(Solve, AnnuityDeposit, annuity::SolveDeposit, Form(0, 6, 100000, 600, kBiWeekly));
// 109 steps: one annual deposit that equals the final value.
BENCHMARK_CAPTURE(Solve, AnnuityRate, annuity::SolveRate, Form(100, 0, 100, 12, kAnnually));
BENCHMARK_CAPTURE(Solve, AnnuityFinalValue, annuity::SolveFinalValue,
                  Form(100, 6, 0, 600, kBiWeekly));
BENCHMARK_CAPTURE(Solve, AnnuityTerm, annuity::SolveTerm, Form(100, 6, 100000, 0, kBiWeekly));

BENCHMARK_CAPTURE(Solve, WithdrawalWithdrawal, withdrawal::SolveWithdrawal,
                  Form(0, 6, 100000, 600, kBiWeekly));
// 523 steps: three bi-weekly withdrawals of 1 from a principal of 10.
BENCHMARK_CAPTURE(Solve, WithdrawalRate, withdrawal::SolveRate, Form(1, 0, 10, 1, kBiWeekly));
BENCHMARK_CAPTURE(Solve, WithdrawalPrincipal, withdrawal::SolvePrincipal,
                  Form(100, 6, 0, 600, kBiWeekly));
BENCHMARK_CAPTURE(Solve, WithdrawalTerm, withdrawal::SolveTerm, Form(100, 6, 10000, 0, kBiWeekly));

// The searches alone at their slowest, and where the count of periods is undefined
// over part of the way (its limit is used there).
void BM_AnnuitySearch(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(annuity::SearchPeriodicRate(1, 100, 100, 1));
  }
}
BENCHMARK(BM_AnnuitySearch);

void BM_AnnuitySearchPastTheLogarithm(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(annuity::SearchPeriodicRate(300, 100, 10000, 12));
  }
}
BENCHMARK(BM_AnnuitySearchPastTheLogarithm);

void BM_WithdrawalSearch(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(withdrawal::SearchPeriodicRate(3, 1, 10, 26));
  }
}
BENCHMARK(BM_WithdrawalSearch);

void BM_WithdrawalSearchPastTheLogarithm(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(withdrawal::SearchPeriodicRate(600, 1000, 100000, 12));
  }
}
BENCHMARK(BM_WithdrawalSearchPastTheLogarithm);

}  // namespace

BENCHMARK_MAIN();
