#include "cashflow/cashflow_results.h"

#include <cstdint>
#include <string>

#include "cashflow/cashflow_form.h"
#include "finance/cashflow_math.h"
#include "forms/form_services.h"
#include "input/amount_text.h"
#include "input/console_services.h"
#include "numbers/real_math.h"
#include "platform/console.h"
#include "screen/message_box.h"

namespace {

constexpr int kResultColumn = 27;
constexpr std::size_t kResultCells = 23;  // cleared before a result is shown

// The refusals, in the shape of the other forms' error boxes.
constexpr std::uint8_t kBoxTop = 9;
constexpr std::uint8_t kBoxLeft = 15;
constexpr std::uint8_t kBoxRows = 5;
constexpr std::uint8_t kBoxCols = 40;
constexpr std::int16_t kBoxLines = 4;

TextBlock ErrorBox(const TextLine& first, const TextLine& second) {
  return {" Error ", " Press Any Key To Continue ", first, second};
}

// Blinks in the highlight colours until a key, then stays in the normal colours.
void ShowResult(const TextLine& text) {
  CashFlowForm& form = CashFlowFormState();
  GotoXY(kResultColumn, kResultRow);
  WriteText(std::string(kResultCells, ' '));
  GotoXY(kResultColumn, kResultRow);
  ShowHighlightedBlinking(text);
  WriteLine();
  FlushKeyboard();
  form.LastKey = WaitPolledKey();
  GotoXY(kResultColumn, kResultRow);
  SetHighlight(false);
  WriteText(text);
  WriteLine();
}

}  // namespace

CashFlowResult CashFlowResultOf(CashFlowScreen Screen, const CashFlowForm& Form) {
  const bool npv = Screen == CashFlowScreen::NetPresentValue;
  const double rate = npv ? Form.DiscountRate : Form.EstimatedRate;
  const TextLine rateName = npv ? "Discount Rate" : "Estimated IRR";
  CashFlowResult result;
  if (!DiscountRateUsable(rate)) {
    result.Box = ErrorBox("The " + rateName + " must be greater", "than -100 %.");
    return result;
  }
  const std::uint8_t count = static_cast<std::uint8_t>(Form.Term < 0 ? 0 : Form.Term);
  const double value =
      npv ? NetPresentValue(Form.Flows, count, rate) : SearchIrr(Form.Flows, rate / 100, count);
  result.Text = FormatAmount(value, npv ? 15 : 6, 2);
  StripSpaces(result.Text);
  // A result that is not a number or too wide for row 4 is refused; the old one stays.
  if (!IsFiniteReal(value) || result.Text.size() > kResultCells) {
    result.Box = ErrorBox("The calculated " + TextLine(npv ? "Net Present Value" : "IRR"),
                          "is too large to be shown.");
    result.Text.clear();
  }
  return result;
}

namespace {

void Calculate(CashFlowScreen screen) {
  SetCursorVisible(false);
  const CashFlowResult result = CashFlowResultOf(screen, CashFlowFormState());
  if (result.Box.empty()) {
    ShowResult(result.Text);
  } else {
    ShowMessageBox(result.Box, kBoxTop, kBoxLeft, kBoxRows, kBoxCols, kBoxLines, true);
  }
}

}  // namespace

void CalculateNpv() {
  Calculate(CashFlowScreen::NetPresentValue);
}

void CalculateIrr() {
  Calculate(CashFlowScreen::InternalRateOfReturn);
}
