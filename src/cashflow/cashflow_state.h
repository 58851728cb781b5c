// The record the net-present-value and internal-rate-of-return screens share, kept
// for the whole run.
#pragma once

#include <cstdint>

#include "finance/cashflow_terms.h"

struct CashFlowForm : CashFlowValues {
  std::int16_t CurrentRow = 1;  // 1..19, kept between visits of both screens
  std::uint8_t LastKey = ' ';   // the key that ended the last field (a scan code when extended)
  bool LastKeyExtended = false;
  bool LeaveForm = false;  // a field was left with Esc
};

CashFlowForm& CashFlowFormState();
