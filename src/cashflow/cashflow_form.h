// The record the net-present-value and internal-rate-of-return screens share, and the
// editor of their fields.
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

// EditNumberField under CashFlowFieldRules, with the same parameters. The form's rows
// call the real and whole-number editors under those rules directly.
void EditCashFlowField(double& RealValue, std::int32_t& LongValue, bool& Extended, bool& Escaped,
                       std::uint8_t& LastKey, bool IsReal, bool WithCommas, int MaxLen);
