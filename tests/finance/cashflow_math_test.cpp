/*
 * Holds the cash flow functions to worked results, mostly in tables of cases whose values are
 * formatted to two decimals and compared as text. Flow 0 is the investment, given as a positive
 * amount and subtracted; flow n is discounted over n periods. Rates go in and come out as percent,
 * except the guess of the rate search, which is a fraction: 0.10 in, 9.71 out.
 */
#include "finance/cashflow_math.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "input/amount_text.h"

namespace {

using Flows = std::array<double, 21>;

// Investment 1000 and three flows of 400.
Flows ThreeFlows() {
  Flows flows{};
  flows[0] = 1000;
  flows[1] = flows[2] = flows[3] = 400;
  return flows;
}

std::string Shown(double value, std::uint8_t width) {
  TextLine text = FormatAmount(value, width, 2);
  StripSpaces(text);
  return text;
}

TEST(CashFlowMathTest, NetPresentValue) {
  struct Case {
    const char* name;
    Flows flows;
    std::uint8_t count;
    double rate;
    std::string shown;
  };
  Flows none{};
  none[0] = 1000;
  none[1] = 999;  // beyond the term: not counted
  Flows undiscounted{};
  undiscounted[1] = 100;
  undiscounted[2] = -50;
  // At 10 % the example is 363.636 + 330.579 + 300.526 - 1000 = -5.26; at -50 % each period
  // doubles a flow, so 800 + 1600 + 3200 - 1000 = 4,600.
  const Case cases[] = {
      {"the example", ThreeFlows(), 3, 10, "-5.26"},
      {"term 0 is minus the investment", none, 0, 10, "-1,000.00"},
      {"rate 0 adds the flows", undiscounted, 2, 0, "50.00"},
      {"a negative rate above -100", ThreeFlows(), 3, -50, "4,600.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(NetPresentValue(c.flows, c.count, c.rate), 15), c.shown) << c.name;
  }
}

TEST(CashFlowMathTest, SearchIrr) {
  struct Case {
    const char* name;
    Flows flows;
    std::uint8_t count;
    double guess;  // a fraction
    std::string shown;
  };
  // With flow 0 empty, flow 1 stands in as the investment. The whole series only starts a period
  // later, so the rate stays 9.71 while the count grows to 4.
  Flows blankInvestment{};
  blankInvestment[1] = -1000;
  blankInvestment[2] = blankInvestment[3] = blankInvestment[4] = 400;
  Flows twoSmall{};
  twoSmall[0] = 1000;
  twoSmall[1] = twoSmall[2] = 100;
  // The search stops within a tolerance, so the last digit can depend on the guess: 9.71 from
  // 0.10, 9.70 from 0.01.
  const Case cases[] = {
      {"estimate 10", ThreeFlows(), 3, 0.10, "9.71"},
      {"estimate 1", ThreeFlows(), 3, 0.01, "9.70"},
      {"estimate 500, far above", ThreeFlows(), 3, 5.00, "9.71"},
      {"blank investment, negative first flow", blankInvestment, 4, 0.10, "9.71"},
      {"no root: falls below -50 %", twoSmall, 2, 0.10, "-50.02"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(SearchIrr(c.flows, c.guess, c.count), 6), c.shown) << c.name;
  }
}

TEST(CashFlowMathTest, EstimateZeroEndsAfterOnePass) {
  // The first step, 0.00001, is already below the tolerance.
  EXPECT_NEAR(SearchIrr(ThreeFlows(), 0, 3), 0, 0.001);
}

TEST(CashFlowMathTest, SearchAlwaysEndsWithANumber) {
  Flows rising{};  // worth more than the investment at every rate: walks up to 1000 %
  rising.fill(0);
  for (std::size_t i = 1; i <= 15; ++i)
    rising[i] = 999'999'999'999.0;
  Flows nothing{};  // worth nothing: walks down to -50 %
  nothing[0] = 1;
  // At -1 the divisor 1 + rate is zero and at -5 it is negative; neither may leave an infinity or
  // a NaN in the result.
  const double guesses[] = {0.0002, 0.5, 9.99, 999.99, -0.3, -0.9, -0.9999, -1, -5};
  for (const double guess : guesses) {
    for (const Flows& flows : {rising, nothing, ThreeFlows()}) {
      const double rate = SearchIrr(flows, guess, 15);
      EXPECT_TRUE(std::isfinite(rate)) << guess;
    }
  }
  EXPECT_GT(SearchIrr(rising, 0.0002, 15), 1000);
  EXPECT_LT(SearchIrr(nothing, 0.5, 15), -50);
}

// At -100 % the divisor 1 + rate / 100 is zero, so the limit itself is refused, while -99.99 still
// passes.
TEST(CashFlowMathTest, RatesOfMinus100OrLessAreUnusable) {
  struct Case {
    double rate;
    bool usable;
  };
  const Case cases[] = {{-100, false},  {-100.01, false}, {-250, false},
                        {-99.99, true}, {0, true},        {999.99, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(DiscountRateUsable(c.rate), c.usable) << c.rate;
  }
}

}  // namespace
