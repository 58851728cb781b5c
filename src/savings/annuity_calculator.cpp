// A deposit made at a regular frequency: deposit, rate, final value and term.
#include "finance/savings_variants.h"
#include "savings/savings_calculators.h"
#include "savings/savings_form.h"
#include "screen/window_ids.h"

namespace {

// Everything that sets this calculator apart for the shared RunSavingsCalculator. The help
// promises F1 or = for solving and cursor left and right for the choices, so it must change
// together with the form's key handling.
const SavingsWindow kAnnuityWindow = {
    AnnuityVariant(),
    FormWindow::Annuity,
    WindowId::Annuity,
    " Annuity Calculations ",
    {
        " Help ",
        " Press Any Key To Continue ",
        "     This screen allows you to solve for any of the four unknowns involved",
        " in an annuity calculation.  They are:",
        "",
        "              Deposit            The amount you regularly deposit.",
        "              Interest Rate      The Annual Interest Rate",
        "              Final Value        The ending value of the account",
        "              Term               The length of the Annuity",
        "",
        "     To solve for any one of the variables the other three values must",
        " be known.  To solve for the Deposit, you would fill in the Interest Rate",
        " Final Value and Term.  Then move the cursor to the line for Deposit and",
        " press function key F1 or the = sign.  The calculated value will then be ",
        " displayed.",
        "",
        "     To select the frequency a deposit is made, move the cursor to the line",
        " labled \"Deposits are made :\" then use the cursor left and cursor right",
        " keys to move the highlighted bar to the appropriate choice.  Selection",
        " of Months or Years works in the same manner.",
    },
};

// Lives as long as the program, so a second visit finds the values left by the first.
SavingsForm form;

}  // namespace

// Resets the whole record, including the choice columns noted while the window was drawn. A window
// already built is raised without redrawing, so this belongs before the first run.
void InitAnnuityCalculator() {
  form = SavingsForm{};
}

void RunAnnuityCalculator() {
  RunSavingsCalculator(kAnnuityWindow, form);
}

// A live view, not a snapshot: later runs change what the caller sees.
const SavingsForm& AnnuityForm() {
  return form;
}
