#include "loan/loan_results.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "finance/loan_math.h"
#include "finance/loan_results.h"
#include "finance/loan_terms.h"
#include "forms/form_services.h"
#include "input/console_services.h"
#include "loan/loan_state.h"
#include "loan/schedule.h"
#include "platform/console.h"
#include "screen/message_box.h"

namespace {

void GotoLine(int line) {
  GotoXY(kValueColumn, LoanLineRow(line));
}

void WriteBlanks(std::size_t count) {
  WriteText(std::string(count, ' '));
}

// Blanks from the cursor that stop at the window's right edge: past it they would
// wrap onto the next line and wipe the start of its label.
void WriteBlanksToEdge(std::size_t count) {
  // Columns count from 1 and the cursor's own column is free too: in a window 60 columns wide with
  // the cursor at 56, room is 5. A cursor past the edge gives a negative room, which must become 0
  // before the cast to an unsigned size.
  const int room = WindowRight() - WindowLeft() + 2 - WhereX();
  WriteBlanks(std::min(count, static_cast<std::size_t>(std::max(room, 0))));
}

// Where each box stands, the whole box shown.
BoxPlace LoanBoxPlace(int line, LoanOutcome outcome, const TextBlock& box) {
  const auto lines = static_cast<std::int16_t>(box.size());
  if (outcome == LoanOutcome::RateNegative || outcome == LoanOutcome::RateAbove100) {
    return {.top = 8, .left = 24, .rows = 6, .cols = 32, .lineCount = lines};
  }
  switch (line) {
    case kPaymentLine:
      return {.top = 8, .left = 20, .rows = 13, .cols = 44, .lineCount = lines};
    case kRateLine:
      return {.top = 8, .left = 18, .rows = 14, .cols = 44, .lineCount = lines};
    default:
      return {.top = 8, .left = 20, .rows = 14, .cols = 44, .lineCount = lines};
  }
}

// The box of a solve that did not simply succeed, with the warning beep.
void ShowLoanBox(int line, LoanOutcome outcome) {
  const TextBlock box = LoanOutcomeBox(line, outcome);
  ShowMessageBox(box, LoanBoxPlace(line, outcome, box), true);
}

// The solve of the line on the loan, its box shown when its inputs are refused;
// false then.
bool SolvedOnForm(int line) {
  const LoanOutcome outcome = SolveLoanLine(Loan(), line);
  // Only refused inputs count as a failure here. A rate search that leaves its range would pass
  // without a box, so the rate line does not go through this function.
  if (outcome != LoanOutcome::InputsRefused) return true;
  ShowLoanBox(line, outcome);
  return false;
}

}  // namespace

void SolvePayment() {
  if (!SolvedOnForm(kPaymentLine)) return;
  GotoLine(kPaymentLine);
  // The blanks wipe a longer value shown before. They move the cursor, so it has to go back before
  // the result is written.
  WriteBlanks(26);
  GotoLine(kPaymentLine);
  ShowHighlightedBlinking(LoanResultText(kPaymentLine, Loan()));
  WriteLine();
  UpdateTotalInterest();
  OfferSchedule();
  // The total and the offer have moved the cursor to other lines; it returns to the line that was
  // solved.
  GotoLine(kPaymentLine);
}

void SolveTerm() {
  // The result is a number of months, whether or not the inputs are accepted.
  Loan().TermInMonths = true;
  SetHighlight(false);
  GotoXY(kYearsColumn, LoanLineRow(kUnitLine));
  WriteText("Years");
  GotoLine(kUnitLine);
  SetHighlight(true);
  WriteText("Months");
  SetHighlight(false);

  if (!SolvedOnForm(kTermLine)) return;
  GotoLine(kTermLine);
  WriteBlanks(13);
  GotoLine(kTermLine);
  ShowHighlightedBlinking(LoanResultText(kTermLine, Loan()));
  WriteLine();
  // A count above the schedule's 360 payments is only shown; leaving the line refuses it.
  if (OffersSchedule(kTermLine, Loan())) {
    UpdateTotalInterest();
    OfferSchedule();
  }
  // The term's editor shows five cells: a longer result would leave its end behind.
  SetHighlight(false);
  GotoLine(kTermLine);
  WriteBlanks(13);
}

// Takes the same arguments as the search and adds the box for a rate out of range. The value
// returned is the annual rate in percent, not a monthly one, and it is 0 after such a box.
double SearchMonthlyRate(double Amount, double Payment, std::int32_t Count) {
  const RateSearch search = SearchRate(Amount, Payment, Count);
  const LoanOutcome outcome = RateSearchOutcome(search);
  if (outcome != LoanOutcome::Solved) ShowLoanBox(kRateLine, outcome);
  return search.AnnualRate;
}

void SolveInterestRate() {
  LoanTerms& loan = Loan();
  // Checked here rather than through SolvedOnForm, because this line has a second kind of box,
  // shown by SearchMonthlyRate.
  if (!RateInputsAccepted(loan)) {
    ShowLoanBox(kRateLine, LoanOutcome::InputsRefused);
    return;
  }
  loan.InterestRate = SearchMonthlyRate(loan.PresentValue, loan.PaymentAmount, PaymentCount(loan));
  GotoLine(kRateLine);
  ShowHighlightedBlinking(LoanResultText(kRateLine, loan));
  WriteText(" ");
  WriteLine();
  UpdateTotalInterest();
  OfferSchedule();
  GotoLine(kRateLine);
  // Wipes the blinking result once the offer is over; a rate such as 12.00 takes up exactly these
  // five columns.
  WriteBlanks(5);
}

void SolvePresentValue() {
  if (!SolvedOnForm(kPresentValueLine)) return;
  GotoLine(kPresentValueLine);
  ShowHighlightedBlinking(LoanResultText(kPresentValueLine, Loan()));
  // The highlight is turned off first so that the blanks after the amount are written in the plain
  // colour.
  SetHighlight(false);
  WriteBlanksToEdge(18);
  UpdateTotalInterest();
  OfferSchedule();
  GotoLine(kPresentValueLine);
  WriteBlanks(24);
}

void UpdateTotalInterest() {
  // The total is worked out anew from the loan, so the solved value must already be stored there
  // when this is called.
  const TextLine text = TotalInterestText(Loan());
  SetHighlight(false);
  GotoLine(kTotalLine);
  WriteBlanks(19);
  GotoLine(kTotalLine);
  WriteText(text);
}

void OfferSchedule() {
  const LoanTerms& loan = Loan();
  GotoLine(kOfferLine);
  LoanForm& form = LoanFormState();
  if (AskNoYes(false, form.LastKey, form.QuitRequested)) {
    ShowSchedule(loan.PresentValue, loan.PaymentAmount, loan.InterestRate,
                 static_cast<std::int16_t>(loan.Term));
  }
  // Cleared whatever the answer was, so that a quit at the question or in the schedule is not
  // still set when the caller goes on.
  form.QuitRequested = false;
}
