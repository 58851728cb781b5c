#include "loan/loan_calculator.h"

#include "forms/form_services.h"
#include "forms/shared_state.h"
#include "loan/loan_form.h"
#include "loan/loan_report.h"
#include "loan/loan_state.h"
#include "platform/console.h"
#include "screen/color_setup.h"
#include "screen/window_ids.h"
#include "screen/windows.h"

namespace {
// Opens the loan window with its frame texts, key line and labels. False when the
// window manager could not open it (it has said why).
bool BuildLoanWindow() {
  const std::uint8_t attr = ColorSettings().TextAttribute;
  SetNextWindowModes(ModeExplode);
  if (!OpenWindow(1, 1, 14, 80, attr, attr, kSingleLineStyle, WindowId::Loan)) return false;
  SetCalculatorWindowBuilt(FormWindow::Loan, true);
  WriteWindowTitle(kTopLine, kCentred, " Loan Amortization Calculations ");
  WriteFormKeys(12);
  GotoXY(1, 1);
  DrawLoanLabels();
  return true;
}

}  // namespace

void InitLoanCalculator() {
  Loan() = LoanTerms{};
  LoanFormState() = LoanForm{};
  Schedule() = ScheduleState{};
  InitLoanReport();
}

void RunLoanCalculator() {
  LoanFormState().QuitRequested = false;
  if (CalculatorWindowBuilt(FormWindow::Loan)) {
    RaiseWindow(WindowId::Loan);
  } else if (!BuildLoanWindow()) {
    return;
  }
  RunLoanForm();
  HideWindow();
}
