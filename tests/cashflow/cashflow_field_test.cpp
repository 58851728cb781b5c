#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cashflow/cashflow_form.h"
#include "headless/headless.h"
#include "input/field_screen.h"
#include "platform/console.h"

namespace {

// EditCashFlowField is the form-field editor with a minus sign and the text ending in
// column MaxLen; the value of the other kind is left alone.
TEST(CashFlowFieldTest, MinusAndRightAlignment) {
  struct Case {
    bool isReal;
    bool commas;
    int maxLen;
    const char* keys;
    double real;
    std::int32_t whole;
    const char* shown;  // the field's cells as it is left: the typed text, right-aligned
  };
  const Case cases[] = {
      {true, true, 15, "-1234.5{Enter}", -1234.5, 7, "       -1,234.5"},
      {true, false, 5, "12.5{Enter}", 12.5, 7, " 12.5"},
      {false, false, 2, "-20{Enter}", 9.5, 20, "20"},  // no minus in a whole number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    StartTestWindow();
    GotoXY(1, 1);
    HeadlessQueueKeys(c.keys);
    double real = 9.5;
    std::int32_t whole = 7;
    bool extended = false;
    bool escaped = false;
    std::uint8_t key = 0;
    EditCashFlowField(real, whole, extended, escaped, key, c.isReal, c.commas, c.maxLen);
    EXPECT_EQ(real, c.real);
    EXPECT_EQ(whole, c.whole);
    EXPECT_EQ(key, '\r');
    EXPECT_EQ(WindowCells(HeadlessScreen(), 1, 1, c.maxLen), c.shown);
  }
}

}  // namespace
