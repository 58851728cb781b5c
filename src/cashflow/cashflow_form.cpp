#include "cashflow/cashflow_form.h"

#include "cashflow/cashflow_calculators.h"
#include "input/number_field.h"

namespace {

CashFlowForm form;

}  // namespace

void InitCashFlows() {
  form = CashFlowForm{};
}

CashFlowForm& CashFlowFormState() {
  return form;
}

void EditCashFlowField(double& RealValue, std::int32_t& LongValue, bool& Extended, bool& Escaped,
                       std::uint8_t& LastKey, bool IsReal, bool WithCommas, int MaxLen) {
  EditNumberFieldWith(CashFlowFieldRules(IsReal, WithCommas, MaxLen), RealValue, LongValue,
                      Extended, Escaped, LastKey, IsReal, WithCommas);
}
