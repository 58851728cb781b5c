#include "input/amount_text.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(AmountTextTest, FormatAmount) {
  struct Case {
    double value;
    std::uint8_t width;
    std::uint8_t decimals;
    std::string expected;
  };
  const Case cases[] = {
      {1234567.891, 15, 2, "   1,234,567.89"},
      {-1234.5, 12, 2, "   -1,234.50"},
      {1000, 8, 0, "   1,000"},
      {1234.5, 6, 2, "1,234.50"},  // wider than its width
      {999.99, 8, 2, "  999.99"},
      {1234567, 0, 0, "1,234,567"},
      {12345678.9, 11, 2, "12,345,678.90"},  // filled the width: grows by the commas
      {123456.78, 10, 2, "123,456.78"},      // one leading blank given up
      {-1234567, 9, 0, "-1,234,567"},
      {-999, 0, 0, "-999"},
      {123, 0, 0, "123"},
      {0, 8, 2, "    0.00"},
      {-0.001, 6, 2, "  0.00"},       // shows as zero, so no minus sign
      {-0.0, 12, 2, "        0.00"},  // money never shows as -0.00, negative zero included
      {8.126, 0, 2, "8.13"},
      {1.5, 0, 30, "1.500000000000000000000000"},  // at most 24 decimals
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatAmount(c.value, c.width, c.decimals), c.expected)
        << c.value << " width " << int{c.width} << " decimals " << int{c.decimals};
  }
}

TEST(AmountTextTest, FormatAmountCutsToOneLine) {
  EXPECT_EQ(FormatAmount(1e100, 0, 0).size(), 80U);
  EXPECT_EQ(FormatAmount(1, 100, 2).size(), 80U);
}

TEST(AmountTextTest, FixedPointText) {
  EXPECT_EQ(FixedPointText(3.14159, 3, 2), "3.14");
  EXPECT_EQ(FixedPointText(0, 3, 2), "0.00");
  EXPECT_EQ(FixedPointText(12.5, 8, 2), "   12.50");
  EXPECT_EQ(FixedPointText(1234567, 0, 2), "1234567.00");
}

// The exact text of a value in fixed point, by the standard library: what the amounts'
// texts must be, byte for byte, on and off their whole-number path.
std::string LibraryFixed(double value, int decimals) {
  std::array<char, 400> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::fixed, decimals);
  std::string text(buffer.data(), written.ptr);
  if (text.front() == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
  return text;
}

TEST(AmountTextTest, AppendFixedPointIsTheExactlyRoundedText) {
  std::vector<double> values = {
      0.0,
      -0.0,
      0.125,
      0.375,
      2.5,
      3.5,
      -0.125,
      0.005,
      -0.005,
      1.005,
      2.675,
      8.125,
      0.0625,
      1e-300,
      std::numeric_limits<double>::denorm_min(),
      0x1p53,
      0x1p53 - 1,
      -(0x1p53 - 0.5),
      0x1p52 + 0.5,
      4503599627370495.5,
      41666683.89,
      999999999.995,
      std::numeric_limits<double>::max(),
      HUGE_VAL,
      -HUGE_VAL,
      std::nan(""),
  };
  // Halves at every place up to the fourth, and amounts of every size around them.
  for (int k = -2000; k <= 2000; ++k) {
    values.push_back(k / 8.0);
    values.push_back(k / 16.0 + 0x1p40);
    values.push_back(k * 0.005);
  }
  std::mt19937_64 random(24);  // the same values on every run
  std::uniform_real_distribution<double> exponent(-12, 17);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int k = 0; k < 20000; ++k) {
    const double value = unit(random) * std::pow(10.0, exponent(random));
    values.push_back(value);
    values.push_back(std::nextafter(value, 0.0));
  }
  for (const double value : values) {
    for (const int decimals : {0, 1, 2, 3, 4, 6}) {
      std::string text = "x";
      AppendFixedPoint(text, value, static_cast<std::uint8_t>(decimals));
      ASSERT_EQ(text, "x" + LibraryFixed(value, decimals))
          << std::hexfloat << value << " decimals " << decimals;
    }
  }
}

TEST(AmountTextTest, InsertCommas) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"1234567", "1,234,567"},
      {"12,34", "1,234"},  // old commas are placed anew
      {"1234.", "1,234."},
      {"123-", "-123"},  // a minus sign moves to the front
      {"12-34", "-1,234"},
      {"  1234", "  1,234"},  // leading blanks stop the grouping and stay
      {".5", ".5"},
      {"", ""},
      {"-", "-"},
      {"1234.5678", "1,234.5678"},  // no grouping after the point
      {"123", "123"},
      {"1234567890", "1,234,567,890"},
      {"-1234567.891", "-1,234,567.891"},
  };
  for (const Case& c : cases) {
    const TextLine once = InsertCommas(c.text);
    EXPECT_EQ(once, c.expected) << '"' << c.text << '"';
    EXPECT_EQ(InsertCommas(once), once) << '"' << c.text << '"';
  }
}

TEST(AmountTextTest, ThousandsCommaCountIsWhatInsertCommasPlaces) {
  for (std::size_t digits = 0; digits <= 20; ++digits) {
    const std::string whole(digits, '9');
    EXPECT_EQ(InsertCommas(whole + ".5").size() - digits - 2, ThousandsCommaCount(digits))
        << digits;
  }
}

TEST(AmountTextTest, RemoveCommasStripSpacesUpperCase) {
  EXPECT_EQ(RemoveCommas("1,234,567.89"), "1234567.89");
  EXPECT_EQ(RemoveCommas("no commas"), "no commas");

  TextLine text = "  1,234  ";
  StripSpaces(text);
  EXPECT_EQ(text, "1,234");
  text = "1 2 3";
  StripSpaces(text);
  EXPECT_EQ(text, "123");

  EXPECT_EQ(UpperCaseText("report1.txt"), "REPORT1.TXT");
  EXPECT_EQ(UpperCaseText("a-z {}~ 09 @"), "A-Z {}~ 09 @");
  EXPECT_EQ(UpperCaseText("\x84\x81"), "\x84\x81");  // accented letters stay
}

}  // namespace
