/*
 * Gives each loan form line its field rules and limits the term and the start month.
 */
#include "finance/loan_terms.h"

NumberFieldRules LoanLineRules(int Line) {
  switch (Line) {
    case kPresentValueLine:
      return FormFieldRules(true, true, 11);
    case kRateLine:
      return FormFieldRules(true, false, 5);
    case kPaymentLine:
      return FormFieldRules(true, true, 13);
    case kStartMonthLine:
      return FormFieldRules(false, false, 2);
    default:  // the term and the start year
      return FormFieldRules(false, false, 4);
  }
}

bool TermTooLong(const LoanTerms& Terms) {
  // The first test covers both units; 31 years pass it but mean 372 payments, so the second
  // refuses them.
  return Terms.Term > kMaxPayments || (!Terms.TermInMonths && Terms.Term > kMostYears);
}

std::int32_t CorrectedStartMonth(std::int32_t Month) {
  return Month < 1 ? 1 : (Month > 12 ? 12 : Month);
}
