#include "loan/loan_results.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "forms/form_services.h"
#include "input/amount_text.h"
#include "input/console_services.h"
#include "loan/loan_form.h"
#include "loan/loan_math.h"
#include "loan/loan_state.h"
#include "loan/loan_texts.h"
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
  const int room = WindowRight() - WindowLeft() + 2 - WhereX();
  WriteBlanks(std::min(count, static_cast<std::size_t>(std::max(room, 0))));
}

// An amount as the form shows a result: commas, no blanks around it.
TextLine AmountText(double value, std::uint8_t width) {
  TextLine text = InsertCommas(FixedPointText(value, width, 2));
  StripSpaces(text);
  return text;
}

}  // namespace

void SolvePayment() {
  LoanTerms& loan = Loan();
  const std::optional<double> payment = PaymentFor(loan);
  if (!payment) {
    ShowMessageBox(PaymentInputsText, 8, 20, 13, 44, 12, true);
    return;
  }
  loan.PaymentAmount = *payment;
  GotoLine(kPaymentLine);
  WriteBlanks(26);
  GotoLine(kPaymentLine);
  ShowHighlightedBlinking(AmountText(loan.PaymentAmount, 11));
  WriteLine();
  UpdateTotalInterest();
  OfferSchedule();
  GotoLine(kPaymentLine);
}

void SolveTerm() {
  LoanTerms& loan = Loan();
  // The result is a number of months, whether or not the inputs are accepted.
  loan.TermInMonths = true;
  SetHighlight(false);
  GotoXY(kYearsColumn, LoanLineRow(kUnitLine));
  WriteText("Years");
  GotoLine(kUnitLine);
  SetHighlight(true);
  WriteText("Months");
  SetHighlight(false);

  const std::optional<std::int32_t> term = TermFor(loan);
  if (!term) {
    ShowMessageBox(TermInputsText, 8, 20, 14, 44, 13, true);
    return;
  }
  loan.Term = *term;
  TextLine text = FixedPointText(loan.Term, 3, 0);
  StripSpaces(text);
  GotoLine(kTermLine);
  WriteBlanks(13);
  GotoLine(kTermLine);
  ShowHighlightedBlinking(text);
  WriteLine();
  // A count above the schedule's 360 payments is only shown; leaving the line refuses it.
  if (loan.Term <= kMaxPayments) {
    UpdateTotalInterest();
    OfferSchedule();
  }
}

double SearchMonthlyRate(double Amount, double Payment, std::int32_t Count) {
  const RateSearch search = SearchRate(Amount, Payment, Count);
  if (search.Outcome != RateOutcome::Found) {
    TextBlock box = RateResultText;
    box[4] = search.Outcome == RateOutcome::Negative ? "a negative number." : "greater than 100%.";
    ShowMessageBox(box, 8, 24, 6, 32, 5, true);
  }
  return search.AnnualRate;
}

void SolveInterestRate() {
  LoanTerms& loan = Loan();
  if (!RateInputsAccepted(loan)) {
    ShowMessageBox(RateInputsText, 8, 18, 14, 44, 13, true);
    return;
  }
  loan.InterestRate = SearchMonthlyRate(loan.PresentValue, loan.PaymentAmount, PaymentCount(loan));
  GotoLine(kRateLine);
  ShowHighlightedBlinking(FixedPointText(loan.InterestRate, 4, 2));
  WriteText(" ");
  WriteLine();
  UpdateTotalInterest();
  OfferSchedule();
  GotoLine(kRateLine);
  WriteBlanks(5);
}

void SolvePresentValue() {
  LoanTerms& loan = Loan();
  const std::optional<double> value = PresentValueFor(loan);
  if (!value) {
    ShowMessageBox(PresentValueInputsText, 8, 20, 14, 44, 13, true);
    return;
  }
  loan.PresentValue = *value;
  GotoLine(kPresentValueLine);
  ShowHighlightedBlinking(AmountText(loan.PresentValue, 14));
  SetHighlight(false);
  WriteBlanksToEdge(18);
  UpdateTotalInterest();
  OfferSchedule();
  GotoLine(kPresentValueLine);
  WriteBlanks(24);
}

void UpdateTotalInterest() {
  const TextLine text = AmountText(TotalInterest(Loan()), 15);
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
  form.QuitRequested = false;
}
