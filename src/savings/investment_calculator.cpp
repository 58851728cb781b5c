// A fixed sum growing at compound interest: principal, rate, final value and term.
#include "savings/savings_calculators.h"
#include "savings/savings_form.h"
#include "screen/window_ids.h"

namespace {

// Each solver finds its own line's value from the others, and its result is checked by line: a
// rate above 100 or a term above 600 months is stored as 0 with a message box, and an amount too
// wide for its field becomes 0 with the overflow word. The choices form a ring: cursor right on
// Annually gives (5 - 1 + 1 + 5) % 5 + 1 = 1, Daily. They start at columns 28, 35, 44, 55 and 70,
// so a longer word moves those after it towards the window's edge. FillInBox adds title, prompt
// and two blank lines to nine body lines, making the 13 entries that the box's place expects.
const SavingsVariant kInvestmentVariant = {
    FormWindow::Investment,
    WindowId::Investment,
    " Investment Calculations ",
    {"Principal                 :", "Interest Rate (10 = 10%)  :", "Final Value of Investment :",
     "Term of Investment        :", "Term is in                :Months  Years",
     "Interest is Compounded    :"},
    {"Daily", "Monthly", "Quarterly", "Semi-Annually", "Annually"},
    {investment::SolvePrincipal, investment::SolveRate, investment::SolveFinalValue,
     investment::SolveTerm},
    {
        FillInBox({"To solve for the principal of an", "investment it is necessary to know",
                   "the following items:", "   Interest Rate (1 to 100%)", "   Final Value",
                   "   Term (1 Month to 50 Years)", "Please fill in those three fields",
                   "before trying to solve for the", "Principal."}),
        FillInBox({"To solve for the interest rate", "for an investment the following",
                   "three terms must be known", "      Principal",
                   "      Final Value ( > Principal )", "      Term (1 month to 50 Years)",
                   "Please fill in those three terms", "before trying to solve for the ",
                   "Interest Rate"}),
        FillInBox({"To calculate the final value of an", "investment the following information",
                   "must be known:", "        Principal", "        Interest Rate (0 to 100%)",
                   "        Term (1 Month to 50 Years)", "Please fill in those three fields",
                   "before attempting to solve for the", "final value"}),
        FillInBox({"To solve for the term of an", "investment the following three",
                   "fields must be filled in:", "  Principal", "  Interest Rate (1 to 100 %)",
                   "  Final Value", "Please fill in those three fields",
                   "before trying to solve for the", "Term."}),
    },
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

// Separate from the annuity's record, so working in one calculator leaves the other's entries
// alone. Between visits only QuitRequested is reset, which lets the form open again after Esc.
SavingsForm form;

}  // namespace

// Puts the cursor line back to 1 and drops the screen positions as well as the values, so it
// belongs before the window is built, not between two visits to a window that is only hidden.
void InitInvestmentCalculator() {
  form = SavingsForm{};
}

// The first visit builds the window and records its rows in the form; later visits raise the
// hidden window and rely on those rows.
void RunInvestmentCalculator() {
  RunSavingsCalculator(kInvestmentVariant, form);
}

const SavingsForm& InvestmentForm() {
  return form;
}

// The table is filled at start-up by calls to FillInBox, so static initialisers in other source
// files can't count on it being ready.
const SavingsVariant& InvestmentVariant() {
  return kInvestmentVariant;
}
