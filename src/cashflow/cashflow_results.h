// F1 or "=" on the cash-flow screens: the result computed from the form and shown on
// row 4, blinking until a key is pressed.
#pragma once

#include "cashflow/cashflow_form.h"
#include "input/text_line.h"

// What F1 on a screen comes to, without the screen: the text row 4 shows, or the box
// that refuses the calculation (a rate of -100 % or less, a result that is not a
// number or too wide for the row).
struct CashFlowResult {
  TextLine Text;
  TextBlock Box;  // empty when Text is shown
};
CashFlowResult CashFlowResultOf(CashFlowScreen Screen, const CashFlowForm& Form);

// The net present value of the form's flows at its discount rate.
void CalculateNpv();
// The internal rate of return of the form's flows, searched from its estimate.
void CalculateIrr();
