#include "savings/savings_results.h"

#include <cstdint>

#include "finance/savings_results.h"
#include "forms/form_services.h"
#include "input/console_services.h"
#include "platform/console.h"
#include "screen/message_box.h"

namespace {

// The "fill in" boxes, and the boxes of a term or a rate out of bounds.
constexpr BoxPlace kFillInPlace = {.top = 9, .left = 15, .rows = 14, .cols = 40, .lineCount = 13};
constexpr BoxPlace kResultPlace = {.top = 9, .left = 15, .rows = 5, .cols = 35, .lineCount = 4};

// The computed amount blinks away: " OVERFLOW" in its place (its value is already 0)
// and the cursor on the next line, so the word stays until the user comes back.
void ShowOverflow(SavingsForm& form, int line) {
  const std::uint8_t attr = TextAttr();
  SetBlinkBit(true);
  WarningBeep();
  GotoXY(kSavingsValueColumn, SavingsLineRow(form, line));
  WriteText(kSavingsOverflow);
  ++form.CurrentLine;
  SetTextAttr(attr);
}

}  // namespace

void SolveCurrentLine(const SavingsVariant& variant, SavingsForm& form) {
  const int line = form.CurrentLine;
  const SavingsOutcome outcome = SolveSavingsLine(variant, form, line);
  if (outcome == SavingsOutcome::Overflow) {
    ShowOverflow(form, line);
  } else if (outcome != SavingsOutcome::Solved) {
    ShowMessageBox(SavingsOutcomeBox(variant, outcome, line),
                   outcome == SavingsOutcome::InputsRefused ? kFillInPlace : kResultPlace, true);
  }
}
