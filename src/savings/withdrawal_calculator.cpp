// A principal from which a fixed amount is withdrawn at a regular frequency:
// withdrawal, rate, principal and term.
#include "savings/savings_calculators.h"
#include "savings/savings_form.h"
#include "screen/window_ids.h"

namespace {

const SavingsVariant kWithdrawalVariant = {
    FormWindow::Withdrawal,
    WindowId::Withdrawal,
    " Investment with Withdrawal Calculations ",
    {"Withdrawal                :", "Interest Rate (10 = 10%)  :", "Principal                 :",
     "Term                      :", "Term is in                :Months  Years",
     "Withdrawals are made      :"},
    {"Bi-Weekly", "Monthly", "Quarterly", "Semi-Ann.", "Annually"},
    {withdrawal::SolveWithdrawal, withdrawal::SolveRate, withdrawal::SolvePrincipal,
     withdrawal::SolveTerm},
    {
        FillInBox({"To solve for the Withdrawal of an", "investment it is necessary to know",
                   "the following items:", "   Interest Rate (1 to 100%)", "   Final Value",
                   "   Term (1 Month to 50 Years)", "Please fill in those three fields",
                   "before trying to solve for the", "Withdrawal."}),
        FillInBox({"To solve for the interest rate", "for an Investment the following",
                   "three terms must be known", "      Withdrawal",
                   "      Principal ( > Withdrawal )", "      Term (1 month to 50 Years)",
                   "Please fill in those three terms", "before trying to solve for the ",
                   "Interest Rate"}),
        FillInBox({"To calculate the principal for  an", "investment the following information",
                   "must be known:", "        Withdrawal", "        Interest Rate (0 to 100%)",
                   "        Term (1 Month to 50 Years)", "Please fill in those three fields",
                   "before attempting to solve for the", "Principal."}),
        FillInBox({"To solve for the term of an", "Investment the following three",
                   "fields must be filled in:", "  Withdrawal", "  Interest Rate (1 to 100 %)",
                   "  Principal.", "Please fill in those three fields",
                   "before trying to solve for the", "Term."}),
    },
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

// The one form of this calculator. It lives as long as the program and is visible by name only in
// this file; other code reaches it through the functions below.
SavingsForm form;

}  // namespace

// Assigns default values into the existing object, so a reference obtained earlier from
// WithdrawalForm stays valid and shows the reset form.
void InitWithdrawalCalculator() {
  form = SavingsForm{};
}

// Passes the form as it stands without resetting it first; a caller that wants default values
// calls InitWithdrawalCalculator before this.
void RunWithdrawalCalculator() {
  RunSavingsCalculator(kWithdrawalVariant, form);
}

// A read-only view of the live form, not a copy: later changes to the form show through it.
const SavingsForm& WithdrawalForm() {
  return form;
}

// The reference stays good for the whole run, since the variant is a constant with static
// lifetime.
const SavingsVariant& WithdrawalVariant() {
  return kWithdrawalVariant;
}
