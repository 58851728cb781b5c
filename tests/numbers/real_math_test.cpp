/*
 * Checks powers, truncation, rounding to cents and the finite test against known figures,
 * including arguments that do not fit the result.
 */
#include "numbers/real_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RealMathTest, Power) {
  EXPECT_NEAR(Power(2, 10), 1024, 1e-9);
  EXPECT_NEAR(Power(1.01, 12), std::pow(1.01, 12), 1e-12);
  EXPECT_NEAR(Power(1.005, -360), std::pow(1.005, -360), 1e-12);
  EXPECT_DOUBLE_EQ(Power(7.5, 0), 1);
  EXPECT_DOUBLE_EQ(Power(0, 2), 0);
}

TEST(RealMathTest, IntTruncAndCents) {
  EXPECT_EQ(Int(2.99), 2);
  EXPECT_EQ(Int(-2.99), -2);
  // 24.49 loses its fraction. Values beyond 32 bits stop at the nearer limit and NaN gives 0,
  // where a plain cast would be undefined.
  EXPECT_EQ(Trunc(23.5 + 0.99), 24);
  EXPECT_EQ(Trunc(1e12), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(Trunc(-1e12), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(Trunc(std::nan("")), 0);
  EXPECT_DOUBLE_EQ(RoundToCents(88.8488), 88.85);
  EXPECT_DOUBLE_EQ(RoundToCents(8.125), 8.13);  // halves up
  EXPECT_DOUBLE_EQ(RoundToCents(1000), 1000);
  EXPECT_FALSE(IsFiniteReal(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(IsFiniteReal(std::nan("")));
  EXPECT_TRUE(IsFiniteReal(-1.5));
}

}  // namespace
