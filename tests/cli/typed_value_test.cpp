// Values as people type them: thousands commas where a field shows them, and the
// largest value a field takes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "cli/typed_value.h"

namespace {

TEST(TypedValueTest, ThousandsCommasStandAfterEveryThirdDigit) {
  struct Case {
    std::string_view typed;
    std::optional<std::string> read;
  };
  // Once a comma is typed, the grouping is strict: one to three digits, then exactly three after
  // each comma, and none after the decimal point. So 1,234.56 reads as 1234.56, while 1000,000
  // gives nullopt. A minus typed last comes back in front.
  const Case cases[] = {
      {"10000", "10000"},           {"10,000", "10000"},
      {"1,234.56", "1234.56"},      {"1,234,567", "1234567"},
      {"-10,000", "-10000"},        {"10,000-", "-10000"},
      {"999,999,999", "999999999"}, {"12a", "12a"},  // no comma: the field judges the rest
      {"1,00", std::nullopt},       {"1000,000", std::nullopt},
      {",100", std::nullopt},       {"100,", std::nullopt},
      {"1,,000", std::nullopt},     {"1,000.000,5", std::nullopt},
      {"1.5,000", std::nullopt},    {"1,0a0", std::nullopt},
      {"-,100", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithoutThousandsCommas(c.typed), c.read) << c.typed;
  }
}

TEST(TypedValueTest, TheLargestValueAFieldTakes) {
  // The width counts commas as well as digits: 11 places hold 999,999,999, which is nine digits
  // and two commas.
  EXPECT_EQ(LargestFieldValue(FormFieldRules(true, true, 11)), "999,999,999");
  EXPECT_EQ(LargestFieldValue(FormFieldRules(true, true, 13)), "9,999,999,999");
  EXPECT_EQ(LargestFieldValue(FormFieldRules(true, false, 5)), "99999");
  EXPECT_EQ(LargestFieldValue(FormFieldRules(false, false, 3)), "999");
  NumberFieldRules signedAmount = FormFieldRules(true, true, 15);
  signedAmount.allowMinus = true;
  EXPECT_EQ(LargestFieldValue(signedAmount), "999,999,999,999");
  // The minus takes one of the 15 places, so the lowest value has eleven digits where the largest
  // has twelve.
  EXPECT_EQ(LowestFieldValue(signedAmount), "-99,999,999,999");
}

}  // namespace
