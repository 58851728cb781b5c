#include "cashflow/cashflow_results.h"

#include <cstdint>
#include <string>

#include "cashflow/cashflow_form.h"
#include "cashflow/cashflow_math.h"
#include "forms/form_services.h"
#include "input/amount_text.h"
#include "input/console_services.h"
#include "numbers/real_math.h"
#include "platform/console.h"
#include "screen/message_box.h"

namespace {

constexpr int kResultColumn = 27;
constexpr int kResultRow = 4;
constexpr std::size_t kResultCells = 23;  // cleared before a result is shown

// The refusals, in the shape of the other forms' error boxes.
constexpr std::uint8_t kBoxTop = 9;
constexpr std::uint8_t kBoxLeft = 15;
constexpr std::uint8_t kBoxRows = 5;
constexpr std::uint8_t kBoxCols = 40;
constexpr std::int16_t kBoxLines = 4;

void ShowErrorBox(const TextLine& first, const TextLine& second) {
  const TextBlock box = {" Error ", " Press Any Key To Continue ", first, second};
  ShowMessageBox(box, kBoxTop, kBoxLeft, kBoxRows, kBoxCols, kBoxLines, true);
}

// A result that is not a number or too wide for row 4 is refused; the old result stays.
bool ResultFits(double value, const TextLine& text, const TextLine& name) {
  if (IsFiniteReal(value) && text.size() <= kResultCells) return true;
  ShowErrorBox("The calculated " + name, "is too large to be shown.");
  return false;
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

TextLine ResultText(double value, std::uint8_t width) {
  TextLine text = FormatAmount(value, width, 2);
  StripSpaces(text);
  return text;
}

std::uint8_t FlowCount(const CashFlowForm& form) {
  return static_cast<std::uint8_t>(form.Term < 0 ? 0 : form.Term);
}

}  // namespace

void CalculateNpv() {
  const CashFlowForm& form = CashFlowFormState();
  SetCursorVisible(false);
  if (!DiscountRateUsable(form.DiscountRate)) {
    ShowErrorBox("The Discount Rate must be greater", "than -100 %.");
    return;
  }
  const double value = NetPresentValue(form.Flows, FlowCount(form), form.DiscountRate);
  const TextLine text = ResultText(value, 15);
  if (ResultFits(value, text, "Net Present Value")) ShowResult(text);
}

void CalculateIrr() {
  const CashFlowForm& form = CashFlowFormState();
  SetCursorVisible(false);
  if (!DiscountRateUsable(form.EstimatedRate)) {
    ShowErrorBox("The Estimated IRR must be greater", "than -100 %.");
    return;
  }
  const double rate = SearchIrr(form.Flows, form.EstimatedRate / 100, FlowCount(form));
  const TextLine text = ResultText(rate, 6);
  if (ResultFits(rate, text, "IRR")) ShowResult(text);
}
