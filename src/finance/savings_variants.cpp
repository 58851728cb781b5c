#include "finance/savings_variants.h"

#include <cstddef>

namespace {

// A "fill in" box: the body lines 3, 4, 5, 7, 8, 9, 11, 12 and 13, blank lines between.
TextBlock FillInBox(std::array<std::string_view, 9> Body) {
  TextBlock box = {" Error ", " Press Any Key To Continue "};
  for (std::size_t j = 0; j < Body.size(); ++j) {
    if (j == 3 || j == 6) box.emplace_back();  // lines 6 and 10 stay empty
    box.emplace_back(Body[j]);
  }
  return box;
}

const SavingsVariant kInvestmentVariant = {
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
};

// The first choice is "Bi-Weekly" instead of "Daily", because these solvers count deposits with
// kRecurringPeriodsPerYear, where entry 0 is 26. That choice also has its own rounding in
// PeriodCount: 5 months give 13 x 5 / 6 = 10.83, taken as 11 deposits. Moving the name to another
// place would leave the rule behind at choice 1.
const SavingsVariant kAnnuityVariant = {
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
};

const SavingsVariant kWithdrawalVariant = {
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
};

}  // namespace

// This and the two accessors below return a reference to the one shared table, which lasts as long
// as the program and cannot be changed through it. The boxes are built by FillInBox during static
// initialization, so another file's static initializers must not count on them being ready.
const SavingsVariant& InvestmentVariant() {
  return kInvestmentVariant;
}

const SavingsVariant& AnnuityVariant() {
  return kAnnuityVariant;
}

const SavingsVariant& WithdrawalVariant() {
  return kWithdrawalVariant;
}
