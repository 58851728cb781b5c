#include "finance/cashflow_math.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "numbers/real_math.h"

namespace {

std::size_t HeldCount(std::span<const double> Flows, std::uint8_t Count) {
  if (Flows.empty()) return 0;
  return std::min<std::size_t>(Count, Flows.size() - 1);
}

// Flows[1..count] discounted by exp(ln(1 + rate) * i); the logarithm is taken once.
double PresentValue(std::span<const double> Flows, std::size_t count, double rate) {
  const double logFactor = std::log(1 + rate);
  double sum = 0;
  for (std::size_t i = 1; i <= count; ++i) {
    sum += Flows[i] / std::exp(logFactor * static_cast<double>(i));
  }
  return sum;
}

}  // namespace

bool DiscountRateUsable(double RatePercent) {
  return 1 + RatePercent / 100 > 0;
}

double NetPresentValue(std::span<const double> Flows, std::uint8_t Count, double RatePercent) {
  if (Flows.empty()) return 0;
  const double r = RatePercent / 100;
  const std::size_t count = HeldCount(Flows, Count);
  double sum = 0;
  for (std::size_t i = 1; i <= count; ++i) {
    sum += Flows[i] / Power(1 + r, static_cast<double>(i));
  }
  return sum - Flows[0];
}

double SearchIrr(std::span<const double> Flows, double Guess, std::uint8_t Count) {
  if (Flows.empty()) return Guess * 100;
  const std::size_t count = HeldCount(Flows, Count);
  double step = Guess / IrrSearch::kStepDivisor + IrrSearch::kStepAddend;
  bool above = false;
  // Each pass moves the guess by the step, which only shrinks: between two turns the
  // guess walks one way until it crosses the root or leaves the bounds.
  while (true) {
    const double pv = PresentValue(Flows, count, Guess);
    if (pv > Flows[0]) {  // the rate is too low
      above = true;
      Guess += step;
    } else {
      if (above) {
        above = false;
        step /= IrrSearch::kStepDivisor;
      }
      Guess -= step;
    }
    // Written so that a value that is not a number ends the search too.
    if (!(Guess <= IrrSearch::kUpperBound) || !(step >= IrrSearch::kTolerance) ||
        !(Guess >= IrrSearch::kLowerBound)) {
      break;
    }
  }
  return Guess * 100;
}
