// The net present value and internal rate of return calculators: their screens, the
// key loop over the nineteen rows and the editor of their fields.
#pragma once

#include <cstdint>

// The values both screens share at their start values.
void InitCashFlows();
// Each builds its screen, runs the key loop until Esc in a field and closes it.
void RunNetPresentValue();
void RunInternalRateOfReturn();

// EditNumberField under CashFlowFieldRules, with the same parameters. The form's rows
// call the real and whole-number editors under those rules directly.
void EditCashFlowField(double& RealValue, std::int32_t& LongValue, bool& Extended, bool& Escaped,
                       std::uint8_t& LastKey, bool IsReal, bool WithCommas, int MaxLen);
