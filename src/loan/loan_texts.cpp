/*
 * Holds the loan form's help wording as constant data, one entry a line, including the keys that
 * start a solve, so a change to those keys has to be repeated here.
 */
#include "loan/loan_texts.h"

// The header's extern declaration gives this constant external linkage; without that include it
// would be local to this source file. Empty strings are entries too and count towards the block's
// size.
const TextBlock LoanHelpText = {
    " Help ",
    " Press Any Key To Continue ",
    "       This screen allows you to solve for any of 4 unknowns involved in",
    "  making a loan.   The four variables are:",
    "",
    "         Present Value       This is the amount of the loan.",
    "",
    "         Interest Rate       The Annual Percentage Rate ",
    "",
    "         Term of the Loan    This is the length of time the loan is",
    "                             for.  It may be specified in months or",
    "                             years.",
    "",
    "         Payment Amount      The amount that must be paid each month",
    "                             to end the loan in the specified term.",
    "",
    "       To solve for any one of the variables the other three must",
    "  be known.  To solve for an unknown, fill in the three known variables,",
    "  move the cursor to the line for the unknown value and press function",
    "  key F1 or the = sign.  The calculated value will then be displayed.",
};
