// Net present value and the internal-rate-of-return search: pure arithmetic on a
// row of flows, no screen.
#pragma once

#include <cstdint>
#include <span>

// Constants of the rate search (rates as fractions: 0.1 is 10 %).
namespace IrrSearch {
inline constexpr double kStepDivisor = 3;
inline constexpr double kStepAddend = 0.00001;  // keeps the first step above 0
inline constexpr double kTolerance = 0.00005;   // the search ends when the step falls below
inline constexpr double kUpperBound = 10;       // 1000 %
inline constexpr double kLowerBound = -0.5;     // -50 %
}  // namespace IrrSearch

// True when a rate in percent leaves 1 + rate above 0, so that the discount factor
// exists; -100 % or less does not.
bool DiscountRateUsable(double RatePercent);

// Flows[1..Count] discounted at RatePercent per period, less the investment
// Flows[0]. RatePercent must be usable; Count is held to the flows there are.
double NetPresentValue(std::span<const double> Flows, std::uint8_t Count, double RatePercent);

// The trial-and-error search for the rate, in percent, at which Flows[1..Count] are
// worth Flows[0], starting from Guess (a fraction, usable). The step grows no
// larger, is divided by 3 at each turn from rising to falling and the guess stays
// within the bounds until the last pass, so the search always ends.
double SearchIrr(std::span<const double> Flows, double Guess, std::uint8_t Count);
