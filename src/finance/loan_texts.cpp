/*
 * Holds the fixed wording of the loan's message boxes as constant line lists. In each, the first
 * two entries are the heading and the key prompt, and the body starts at the third. The limits
 * appear here as plain words, so a changed limit has to be changed in these texts as well.
 */
#include "finance/loan_texts.h"

// Both limits are the same term: 30 years x 12 payments = 360.
const TextBlock TermLimitText = {
    " Error ",
    "Any Key To Continue",
    "The Number Of Payments may not be",
    "greater than 30 years or 360 monthly",
    "Payments.  Please enter a smaller",
    "value.",
};

const TextBlock PaymentInputsText = {
    " Error ",
    " Press Any Key To Continue ",
    "To Calculate the Payment the Following",
    "fields must be filled in:",
    " ",
    "             Present Value",
    "             Interest Rate",
    "             # of Payments",
    "",
    "Present Value must be $1.00 or more",
    "Interest Rate must be between .1% and 50%",
    "# of Payments must be between 1-360.",
};

// The last rule exists because a payment no larger than the interest never reduces the debt:
// $10,000 at 1% a month costs $100, so paying $100 leaves $10,000 owed and no number of payments
// ends it.
const TextBlock TermInputsText = {
    " Error ",
    " Press Any Key To Continue ",
    "To Calculate the # of Payments the ",
    "following fields must be filled in:",
    " ",
    "             Present Value",
    "             Interest Rate",
    "             Amount of Payment",
    "",
    "Present Value must be $1.00 or more",
    "Interest Rate must be between .1% and 50%",
    "Amount of payment must be more than",
    "the interest charge.",
};

const TextBlock RateInputsText = {
    " Error ",
    " Press Any Key To Continue ",
    "To Calculate the Interest Rate the    ",
    "following fields must be filled in:",
    " ",
    "             Present Value",
    "             # of Payments",
    "             Payment Amount",
    "",
    "Present Value must be more than $1.00",
    "# of Payments must be between 1-360",
    "Payment Amount must be more than $1.00",
    "and less than $41,666,683.90",
};

const TextBlock PresentValueInputsText = {
    " Error ",
    " Press Any Key To Continue ",
    "To Calculate the Present Value the    ",
    "following fields must be filled in:",
    " ",
    "             Interest Rate",
    "             # of Payments",
    "             Payment Amount",
    "",
    "Interest Rate must be between .1% and 50%",
    "# of Payments must be between 1-360",
    "Payment Amount must be more than $1.00",
    "and less than $41,666,683.90",
};

// The empty fifth entry keeps the place of the calculated rate. The block is constant, so the rate
// has to go into a copy, at index 4.
const TextBlock RateResultText = {
    " Error ",
    " Press Any Key To Continue ",
    "The calculated interest rate",
    "for the terms specified is",
    "",  // filled in before the box is shown
};
