// The search on a periodic rate that the loan, the annuity and the withdrawal solvers
// share: the rate walks one way by a step while it must go on that way, and walks back
// otherwise, halving the step each time it turns back.
#pragma once

#include <cstdint>

struct HalvingSearch {
  double start;  // the first rate tried
  double firstStep;
  double tolerance;  // the search ends once the step is this small,
  double highest;    // or the rate above this,
  double lowest;     // or below this
};

// The way the rate walks while the search's test says it must go on.
enum class Walk : std::uint8_t { Up, Down };

// The rate where the search ends. goOn(rate) says the rate searched for lies further
// in the direction walk; each step is taken before the ends are tested.
template <typename GoOn>
double HalvingRateSearch(const HalvingSearch& search, Walk walk, GoOn goOn) {
  const bool up = walk == Walk::Up;
  double i = search.start;
  double step = search.firstStep;
  bool goingOn = false;
  for (;;) {
    if (goOn(i)) {
      goingOn = true;
      i = up ? i + step : i - step;
    } else {
      if (goingOn) {
        goingOn = false;
        step /= 2;
      }
      i = up ? i - step : i + step;
    }
    if (step <= search.tolerance || i > search.highest || i < search.lowest) return i;
  }
}
