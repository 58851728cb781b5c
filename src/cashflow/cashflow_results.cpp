#include "cashflow/cashflow_results.h"

#include <cstdint>
#include <string>

#include "cashflow/cashflow_state.h"
#include "finance/cashflow_results.h"
#include "forms/form_services.h"
#include "input/console_services.h"
#include "platform/console.h"
#include "screen/message_box.h"

namespace {

constexpr int kResultColumn = 27;

// The refusals, in the shape of the other forms' error boxes.
constexpr BoxPlace kRefusalPlace = {.top = 9, .left = 15, .rows = 5, .cols = 40, .lineCount = 4};

// Blinks in the highlight colours until a key, then stays in the normal colours.
void ShowResult(const TextLine& text) {
  CashFlowForm& form = CashFlowFormState();
  GotoXY(kResultColumn, kResultRow);
  WriteText(std::string(kCashFlowResultCells, ' '));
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

void Calculate(CashFlowScreen screen) {
  SetCursorVisible(false);
  const CashFlowResult result = CashFlowResultOf(screen, CashFlowFormState());
  if (result.Box.empty()) {
    ShowResult(result.Text);
  } else {
    ShowMessageBox(result.Box, kRefusalPlace, true);
  }
}

}  // namespace

void CalculateNpv() {
  Calculate(CashFlowScreen::NetPresentValue);
}

void CalculateIrr() {
  Calculate(CashFlowScreen::InternalRateOfReturn);
}
