/*
 * Solves one line of the loan form and words the result. SolveLoanLine picks the solver, stores
 * what it finds in the terms and returns an outcome; LoanOutcomeBox turns that outcome into a
 * message, and LoanResultText formats the stored value. The text functions read the terms as they
 * stand, so the solve has to come first. In these switches a line that is not payment, term or
 * rate is handled as the present value.
 */
#include "finance/loan_results.h"

#include <optional>

#include "finance/loan_texts.h"
#include "input/amount_text.h"

namespace {

// An amount as the form shows a result: commas, no blanks around it.
TextLine AmountText(double value, std::uint8_t width) {
  TextLine text = InsertCommas(FixedPointText(value, width, 2));
  // Stripped last, so that padding from the fixed width is gone whatever the commas did to the
  // length.
  StripSpaces(text);
  return text;
}

}  // namespace

LoanOutcome RateSearchOutcome(const RateSearch& search) {
  switch (search.Outcome) {
    case RateOutcome::Found:
      return LoanOutcome::Solved;
    case RateOutcome::Negative:
      return LoanOutcome::RateNegative;
    default:
      return LoanOutcome::RateAbove100;
  }
}

LoanOutcome SolveLoanLine(LoanTerms& Terms, int Line) {
  switch (Line) {
    case kPaymentLine: {
      const std::optional<double> payment = PaymentFor(Terms);
      if (!payment) return LoanOutcome::InputsRefused;
      Terms.PaymentAmount = *payment;
      return LoanOutcome::Solved;
    }
    case kTermLine: {
      // The term found is a number of months. Were the unit left at years, a result of 24 would be
      // read by PaymentCount as 288 payments.
      Terms.TermInMonths = true;
      const std::optional<std::int32_t> term = TermFor(Terms);
      if (!term) return LoanOutcome::InputsRefused;
      Terms.Term = *term;
      return LoanOutcome::Solved;
    }
    case kRateLine: {
      if (!RateInputsAccepted(Terms)) return LoanOutcome::InputsRefused;
      const RateSearch search =
          SearchRate(Terms.PresentValue, Terms.PaymentAmount, PaymentCount(Terms));
      // Stored before the outcome is looked at, so a search that left the range overwrites the old
      // rate with 0.
      Terms.InterestRate = search.AnnualRate;
      return RateSearchOutcome(search);
    }
    default: {
      const std::optional<double> value = PresentValueFor(Terms);
      if (!value) return LoanOutcome::InputsRefused;
      Terms.PresentValue = *value;
      return LoanOutcome::Solved;
    }
  }
}

TextBlock LoanOutcomeBox(int Line, LoanOutcome Outcome) {
  switch (Outcome) {
    case LoanOutcome::Solved:
      return {};
    case LoanOutcome::RateNegative:
    case LoanOutcome::RateAbove100: {
      TextBlock box = RateResultText;
      // The fifth line depends on the outcome, so RateResultText must have at least five.
      box[4] = Outcome == LoanOutcome::RateNegative ? "a negative number." : "greater than 100%.";
      return box;
    }
    // Refused inputs leave this switch, and the line solved then decides which box is shown.
    default:
      break;
  }
  switch (Line) {
    case kPaymentLine:
      return PaymentInputsText;
    case kTermLine:
      return TermInputsText;
    case kRateLine:
      return RateInputsText;
    default:
      return PresentValueInputsText;
  }
}

TextLine LoanResultText(int Line, const LoanTerms& Terms) {
  switch (Line) {
    case kPaymentLine:
      return AmountText(Terms.PaymentAmount, 11);
    case kTermLine: {
      TextLine text = FixedPointText(Terms.Term, 3, 0);
      StripSpaces(text);
      return text;
    }
    case kRateLine:
      // Needs no stripping: with two decimals even the smallest rate, 0.00, fills the four
      // characters.
      return FixedPointText(Terms.InterestRate, 4, 2);
    default:
      return AmountText(Terms.PresentValue, 14);
  }
}

TextLine TotalInterestText(const LoanTerms& Terms) {
  return AmountText(TotalInterest(Terms), 15);
}

bool OffersSchedule(int Line, const LoanTerms& Terms) {
  return Line != kTermLine || Terms.Term <= kMaxPayments;
}
