// A principal from which a fixed amount is withdrawn at a regular frequency:
// withdrawal, rate, principal and term.
#include "finance/savings_variants.h"
#include "savings/savings_calculators.h"
#include "savings/savings_form.h"
#include "screen/window_ids.h"

namespace {

// The help block follows the layout ShowMessageBox reads: its first string goes into the top
// border, its second into the bottom border, and the text starts at the third. A line added above
// those two would shift both titles.
const SavingsWindow kWithdrawalWindow = {
    WithdrawalVariant(),
    FormWindow::Withdrawal,
    WindowId::Withdrawal,
    " Investment with Withdrawal Calculations ",
    {
        " Help ",
        " Press Any Key To Continue ",
        "     This screen allows you to solve for any of the four unknowns involved",
        " in an investment with withdrawals calculation.  They are:",
        "",
        "              Withdrawal         The amount you regularly withdraw.",
        "              Interest Rate      The Annual Interest Rate.",
        "              Final Value        The ending value of the account.",
        "              Term               The length of the Investment.",
        "",
        "     To solve for any one of the variables the other three values must",
        " be known.  To solve for the Withdrawal, you would fill in the Interest Rate",
        " Final Value and Term.  Then move the cursor to the line for Withdrawal and",
        " press function key F1 or the = sign.  The calculated value will then be ",
        " displayed.",
        "",
        "     To select the frequency a Withdrawal is made, move the cursor to the",
        " line labled \"Withdrawals are made :\" then use the cursor left and cursor",
        " right keys to move the highlighted bar to the appropriate choice.",
        " Selection of Months or Years works in the same manner.",
    },
};

// Static storage, so the amounts and the cursor line outlast each visit to the calculator.
SavingsForm form;

}  // namespace

void InitWithdrawalCalculator() {
  // Replaces the whole record, not just the amounts: CurrentLine returns to 1, LineRow and
  // ChoiceColumn to zeros, and both flags to false. The rows must then be filled in again before
  // SavingsLineRow gives a real console row.
  form = SavingsForm{};
}

// Does not reset the form first, so a new visit starts from what the last one left.
void RunWithdrawalCalculator() {
  RunSavingsCalculator(kWithdrawalWindow, form);
}

const SavingsForm& WithdrawalForm() {
  return form;
}
