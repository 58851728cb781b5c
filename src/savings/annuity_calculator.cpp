// A deposit made at a regular frequency: deposit, rate, final value and term.
#include "savings/savings_calculators.h"
#include "savings/savings_form.h"
#include "screen/window_ids.h"

namespace {

const SavingsVariant kAnnuityVariant = {
    FormWindow::Annuity,
    WindowId::Annuity,
    " Annuity Calculations ",
    {"Deposit                   :", "Interest Rate (10 = 10%)  :", "Final Value of Annuity    :",
     "Term of Annuity           :", "Term is in                :Months  Years",
     "Deposits are made         :"},
    {"Bi-Weekly", "Monthly", "Quarterly", "Semi-Ann.", "Annually"},
    {annuity::SolveDeposit, annuity::SolveRate, annuity::SolveFinalValue, annuity::SolveTerm},
    {
        FillInBox({"To solve for the Deposit of an", "Annuity it is necessary to know",
                   "the following items:", "   Interest Rate (1 to 100%)", "   Final Value",
                   "   Term (1 Month to 50 Years)", "Please fill in those three fields",
                   "before trying to solve for the", "Deposit."}),
        FillInBox({"To solve for the interest rate", "for an Annuity the following",
                   "three terms must be known", "      Deposit", "      Final Value ( > Deposit )",
                   "      Term (1 month to 50 Years)", "Please fill in those three terms",
                   "before trying to solve for the ", "Interest Rate"}),
        FillInBox({"To calculate the final value of an", "Annuity the following information",
                   "must be known:", "        Deposit", "        Interest Rate (0 to 100%)",
                   "        Term (1 Month to 50 Years)", "Please fill in those three fields",
                   "before attempting to solve for the", "final value"}),
        FillInBox({"To solve for the term of an", "Annuity the following three",
                   "fields must be filled in:", "  Deposit", "  Interest Rate (1 to 100 %)",
                   "  Final Value", "Please fill in those three fields",
                   "before trying to solve for the", "Term."}),
    },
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

// Lives as long as the program, so values, unit, frequency and current line are still there on the
// next visit. It also holds the rows and choice columns recorded when the window was drawn.
SavingsForm form;

}  // namespace

// Clears the recorded rows and columns too. They are filled again only when the window is built,
// so the window's built flag must not still be set when the form is next run.
void InitAnnuityCalculator() {
  form = SavingsForm{};
}

// Returns without running the key loop, and with the entered values unchanged, if the window can't
// be opened.
void RunAnnuityCalculator() {
  RunSavingsCalculator(kAnnuityVariant, form);
}

// Refers to the live record, so a reference kept by the caller follows later edits and resets.
const SavingsForm& AnnuityForm() {
  return form;
}

// Together with SolveSavingsLine this allows a solve on a separate SavingsValues, leaving the form
// above untouched.
const SavingsVariant& AnnuityVariant() {
  return kAnnuityVariant;
}
