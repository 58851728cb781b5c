// The cash-flow calculations: the net present value of fifteen flows and the rate
// search at its slowest, with estimates far from the root and flows without one.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "finance/cashflow_math.h"

namespace {

using Flows = std::array<double, 21>;

// Investment 10,000 and fifteen flows of 1,500: the rate of return is about 12.4 %.
Flows FifteenFlows() {
  Flows flows{};
  flows[0] = 10000;
  for (std::size_t i = 1; i <= 15; ++i)
    flows[i] = 1500;
  return flows;
}

void BM_NetPresentValue(benchmark::State& state) {
  const Flows flows = FifteenFlows();
  for (auto _ : state) {
    benchmark::DoNotOptimize(NetPresentValue(flows, 15, 10));
  }
}
BENCHMARK(BM_NetPresentValue);

// The search from an estimate given in percent (the argument) to the root near 12.4 %.
void BM_SearchIrrFromEstimate(benchmark::State& state) {
  const Flows flows = FifteenFlows();
  const double guess = static_cast<double>(state.range(0)) / 100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SearchIrr(flows, guess, 15));
  }
}
BENCHMARK(BM_SearchIrrFromEstimate)->Arg(1)->Arg(10)->Arg(100)->Arg(500)->Arg(999);

// No root below 1000 %: from an estimate of 0.02 % the first step is the smallest one
// that still runs, and the guess walks all the way up to the bound.
void BM_SearchIrrWalkToUpperBound(benchmark::State& state) {
  Flows flows{};
  for (std::size_t i = 1; i <= 15; ++i)
    flows[i] = 1000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SearchIrr(flows, 0.0002, 15));
  }
}
BENCHMARK(BM_SearchIrrWalkToUpperBound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
