// What F1 on a cash-flow screen comes to, without the screen, for the screens and the
// subcommands alike.
#pragma once

#include <cstddef>

#include "finance/cashflow_terms.h"
#include "input/text_line.h"

// The cells of row 4 a result may take; the screen clears them before it shows one.
inline constexpr std::size_t kCashFlowResultCells = 23;

// The text row 4 shows and the value it shows, or the box that refuses the calculation
// (a rate of -100 % or less, a result that is not a number or too wide for the row).
struct CashFlowResult {
  TextLine Text;
  double Value = 0;
  TextBlock Box;  // empty when Text is shown
};
CashFlowResult CashFlowResultOf(CashFlowScreen Screen, const CashFlowValues& Values);
