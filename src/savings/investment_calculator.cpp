// A fixed sum growing at compound interest: principal, rate, final value and term.
#include "finance/savings_variants.h"
#include "savings/savings_calculators.h"
#include "savings/savings_form.h"
#include "screen/window_ids.h"

namespace {

// The window flag and the window id must both belong to this calculator alone: the flag decides
// whether the window is built or raised, and the id says which one is raised.
const SavingsWindow kInvestmentWindow = {
    InvestmentVariant(),
    FormWindow::Investment,
    WindowId::Investment,
    " Investment Calculations ",
    {
        " Help ",
        " Press Any Key To Continue ",
        "     This screen allows you to solve for any of the four unknowns involved",
        " in an investment calculation.  They are:",
        "",
        "              Principal          Your initial investment",
        "              Interest Rate      The Annual Interest Rate",
        "              Final Value        The ending value of the account",
        "              Term               The length of the investment",
        "",
        "     To solve for any one of the variables the other three values must",
        " be known.  To solve for the principal, you would fill in the Interest Rate",
        " Final Value and Term.  Then move the cursor to the line for principal and",
        " press function key F1 or the = sign.  The calculated value will then be ",
        " displayed.",
        "",
        "     To select the frequency of compounding move the cursor to that line",
        " then use the cursor left and cursor right keys to move the highlighted bar",
        " to the appropriate choice.  Selection of Months or Years works in the same ",
        " manner.",
    },
};

// Internal to this file, so it shares nothing with the annuity form of the same name.
SavingsForm form;

}  // namespace

void InitInvestmentCalculator() {
  form = SavingsForm{};
}

// Returns after Esc, or at once if the window cannot be opened. The form is edited in place, so
// its current line and values carry over to the next run.
void RunInvestmentCalculator() {
  RunSavingsCalculator(kInvestmentWindow, form);
}

// The reference stays valid for the program's life, and InitInvestmentCalculator assigns into the
// same object.
const SavingsForm& InvestmentForm() {
  return form;
}
