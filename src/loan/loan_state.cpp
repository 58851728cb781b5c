/*
 * Holds the loan calculator's shared records as file-private objects, handed out by reference so
 * callers change them in place.
 */
#include "loan/loan_state.h"

namespace {

LoanTerms loanTerms;
LoanForm loanForm;
ScheduleState schedule;
ReportSession reportSession;

}  // namespace

LoanTerms& Loan() {
  return loanTerms;
}
LoanForm& LoanFormState() {
  return loanForm;
}
int LoanLineRow(int line) {
  return loanForm.LineRow[static_cast<std::size_t>(line - 1)];
}
ScheduleState& Schedule() {
  return schedule;
}
ReportSession& ReportSessionState() {
  return reportSession;
}
