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
ScheduleState& Schedule() {
  return schedule;
}
ReportSession& ReportSessionState() {
  return reportSession;
}
