// The amount lines of every form at their widest values: a field whose text is cut
// when it opens and that the user leaves untouched keeps its value and shows the text
// it showed on entry.
#include <gtest/gtest.h>

#include <string>

#include "cashflow/cashflow_state.h"
#include "harness/harness.h"
#include "loan/loan_state.h"
#include "savings/savings_form.h"

namespace {

double LoanPresentValue() {
  return Loan().PresentValue;
}
double LoanPayment() {
  return Loan().PaymentAmount;
}
double InvestmentFirst() {
  return InvestmentForm().FirstAmount;
}
double InvestmentSecond() {
  return InvestmentForm().SecondAmount;
}
double AnnuityFirst() {
  return AnnuityForm().FirstAmount;
}
double AnnuitySecond() {
  return AnnuityForm().SecondAmount;
}
double WithdrawalFirst() {
  return WithdrawalForm().FirstAmount;
}
double WithdrawalSecond() {
  return WithdrawalForm().SecondAmount;
}
double InitialInvestment() {
  return CashFlowFormState().Flows[0];
}
double FirstCashFlow() {
  return CashFlowFormState().Flows[1];
}

TEST(AmountFieldsTest, UntouchedWidestValueShowsItsEntryText) {
  struct Case {
    const char* name;
    const char* keys;  // from the main menu to the line's editor, the value in it
    int row;           // screen row and column of the field
    int col;
    std::string cells;  // the field's cells on entry, and after leaving it untouched
    double (*value)();
    double held;  // the value kept
  };
  const Case cases[] = {
      {"loan present value",
       "{Enter}{Enter}0.1{Enter}{Enter}360{Enter}41666683.89{Up*4}{F1}{Enter}", 2, 49,
       "14,776,632, ", LoanPresentValue, 14776632838.69},
      {"loan payment", "{Enter}{Down*4}9999999999{Enter}{Up}", 6, 49, "9,999,999,999 ", LoanPayment,
       9999999999},
      {"investment principal", "{Down}{Enter}9999999999{Enter}{Up}", 2, 29, "9,999,999,99 ",
       InvestmentFirst, 9999999999},
      {"investment final value",
       "{Down}{Enter}{Up}{Left}{Down}9999999999{Enter}100{Enter}{Enter}9{Down}{Right}{Up*2}{F1}", 4,
       29, "5,119,999,999,4 ", InvestmentSecond, 5119999999488},
      {"annuity deposit", "{Down*2}{Enter}9999999999{Enter}{Up}", 2, 29, "9,999,999,99 ",
       AnnuityFirst, 9999999999},
      {"annuity final value", "{Down*2}{Enter}9999999999{Enter}10{Enter}{Enter}100{Up}{F1}", 4, 29,
       "3,380,629,940,4 ", AnnuitySecond, 3380629940443.66},
      {"withdrawal", "{Down*3}{Enter}9999999999{Enter}{Up}", 2, 29, "9,999,999,99 ",
       WithdrawalFirst, 9999999999},
      {"withdrawal principal", "{Down*3}{Enter}9999999999{Enter}10{Enter}{Enter}100{Up}{F1}", 4, 29,
       "1,469,684,286,1 ", WithdrawalSecond, 1469684286134.69},
      {"NPV initial investment", "{Down*4}{Enter}{Down*2}999999999999{Enter}{Up}", 4, 28,
       "999,999,999,999 ", InitialInvestment, 999999999999},
      {"NPV initial investment cut at the point", "{Down*4}{Enter}{Down*2}99999999999.{Enter}{Up}",
       4, 28, "99,999,999,999. ", InitialInvestment, 99999999999},
      {"IRR cash flow 1", "{Down*5}{Enter}{Down*3}-9999999999.{Enter}{Up}", 6, 28,
       "-9,999,999,999. ", FirstCashFlow, -9999999999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run;
    run.Run(std::string(c.keys) + "{Snap}{Enter}{Snap}");
    ASSERT_EQ(run.SnapCount(), 2u);
    const int width = static_cast<int>(c.cells.size());
    EXPECT_EQ(ScreenTextAt(run.Snap(0), c.row, c.col, width), c.cells);
    EXPECT_EQ(ScreenTextAt(run.Snap(1), c.row, c.col, width), c.cells);
    EXPECT_NEAR(c.value(), c.held, 0.01);
    EXPECT_EQ(run.Bells(), 0);
  }
}

}  // namespace
