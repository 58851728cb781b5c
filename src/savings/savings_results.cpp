#include "savings/savings_results.h"

#include <cstdint>

#include "finance/savings_results.h"
#include "forms/form_services.h"
#include "input/console_services.h"
#include "platform/console.h"
#include "screen/message_box.h"

namespace {

struct BoxPlace {
  std::uint8_t top, left, rows, cols;
  std::int16_t lastLine;
};
constexpr BoxPlace kFillInPlace = {9, 15, 14, 40, 13};
constexpr BoxPlace kResultPlace = {9, 15, 5, 35, 4};

void ShowBox(const TextBlock& box, const BoxPlace& place) {
  ShowMessageBox(box, place.top, place.left, place.rows, place.cols, place.lastLine, true);
}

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
    ShowBox(SavingsOutcomeBox(variant, outcome, line),
            outcome == SavingsOutcome::InputsRefused ? kFillInPlace : kResultPlace);
  }
}
