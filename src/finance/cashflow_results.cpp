/*
 * Turns a screen's values into row text or a refusal box. The rate is tested before either
 * calculation runs, since both need a usable one, while the result can be judged only once
 * formatted, because its width counts too.
 */
#include "finance/cashflow_results.h"

#include <cstdint>

#include "finance/cashflow_math.h"
#include "input/amount_text.h"
#include "numbers/real_math.h"

namespace {

TextBlock ErrorBox(const TextLine& first, const TextLine& second) {
  return {" Error ", " Press Any Key To Continue ", first, second};
}

}  // namespace

CashFlowResult CashFlowResultOf(CashFlowScreen Screen, const CashFlowValues& Values) {
  const bool npv = Screen == CashFlowScreen::NetPresentValue;
  const double rate = npv ? Values.DiscountRate : Values.EstimatedRate;
  const TextLine rateName = npv ? "Discount Rate" : "Estimated IRR";
  CashFlowResult result;
  if (!DiscountRateUsable(rate)) {
    result.Box = ErrorBox("The " + rateName + " must be greater", "than -100 %.");
    return result;
  }
  // A negative Term counts as 0 flows; the cast alone would turn -1 into 255.
  const std::uint8_t count = static_cast<std::uint8_t>(Values.Term < 0 ? 0 : Values.Term);
  result.Value =
      npv ? NetPresentValue(Values.Flows, count, rate) : SearchIrr(Values.Flows, rate / 100, count);
  result.Text = FormatAmount(result.Value, npv ? 15 : 6, 2);
  StripSpaces(result.Text);
  // A result that is not a number or too wide for row 4 is refused; the old one stays.
  if (!IsFiniteReal(result.Value) || result.Text.size() > kCashFlowResultCells) {
    result.Box = ErrorBox("The calculated " + TextLine(npv ? "Net Present Value" : "IRR"),
                          "is too large to be shown.");
    // Value keeps the refused number, so a caller has to tell a refusal by Box.
    result.Text.clear();
  }
  return result;
}
