// The loan solvers: each on the 30-year loan of 100,000 at 10 %, the rate search at
// its slowest, and the schedule of all 360 payments.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "finance/loan_math.h"

namespace {

LoanTerms ThirtyYears() {
  LoanTerms terms;
  terms.PresentValue = 100000;
  terms.InterestRate = 10;
  terms.PaymentAmount = 877.57;
  terms.Term = 360;
  return terms;
}

void BM_SolvePayment(benchmark::State& state) {
  const LoanTerms terms = ThirtyYears();
  for (auto _ : state) {
    benchmark::DoNotOptimize(PaymentFor(terms));
  }
}
BENCHMARK(BM_SolvePayment);

void BM_SolveTerm(benchmark::State& state) {
  const LoanTerms terms = ThirtyYears();
  for (auto _ : state) {
    benchmark::DoNotOptimize(TermFor(terms));
  }
}
BENCHMARK(BM_SolveTerm);

void BM_SolvePresentValue(benchmark::State& state) {
  const LoanTerms terms = ThirtyYears();
  for (auto _ : state) {
    benchmark::DoNotOptimize(PresentValueFor(terms));
  }
}
BENCHMARK(BM_SolvePresentValue);

void BM_TotalInterest360(benchmark::State& state) {
  const LoanTerms terms = ThirtyYears();
  for (auto _ : state) {
    benchmark::DoNotOptimize(TotalInterest(terms));
  }
}
BENCHMARK(BM_TotalInterest360);

// The 10 % loan: the search starts near 15 % and halves its step down to the tolerance.
void BM_SearchRate(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(SearchRate(100000, 877.57, 360));
  }
}
BENCHMARK(BM_SearchRate);

// The slowest search: 60 payments of 20.75 on 100,000 put the rate near the lower
// bound, where the step is halved the most often (54 steps; about 30 for a usual loan).
// Then a payment that walks up past 1/12 a month, and one that repays less than lent.
void BM_SearchRateWorst(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(SearchRate(100000, 20.75, 60));
  }
}
BENCHMARK(BM_SearchRateWorst);

void BM_SearchRateAbove100Percent(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(SearchRate(100000, 9000000, 360));
  }
}
BENCHMARK(BM_SearchRateAbove100Percent);

void BM_SearchRateNegative(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(SearchRate(100000, 100, 360));
  }
}
BENCHMARK(BM_SearchRateNegative);

void BM_ComputeSchedule360(benchmark::State& state) {
  PaymentTable schedule;
  schedule.Count = 360;
  schedule.MonthlyRate = 10.0 / 1200;
  schedule.RegularPayment = 877.57;
  for (auto _ : state) {
    ComputeSchedule(schedule, 100000, 877.57);
    benchmark::DoNotOptimize(schedule.PrincipalPart.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComputeSchedule360);

}  // namespace

BENCHMARK_MAIN();
