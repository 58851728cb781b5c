/*
 * Maps a row of either cash-flow screen to its label, its entry in the flows and the rules of its
 * field. The rows are plain indexes and go unchecked, so callers must pass those that exist.
 */
#include "finance/cashflow_terms.h"

#include <array>

namespace {

constexpr int kTermLen = 2;
constexpr int kRateLen = 5;
constexpr int kAmountLen = 15;

// Labels 1-19 are the NPV screen's rows; the IRR screen shows 20, 21, 3 and 23 on
// rows 1 to 4 (22 is never shown).
constexpr std::array<std::string_view, 23> CashFlowLabels = {
    "Term                    :", "Discount Rate (%)       :", "Initial Investment      :",
    "Net Present Value       :", "Cash Flow #  1          :", "Cash Flow #  2          :",
    "Cash Flow #  3          :", "Cash Flow #  4          :", "Cash Flow #  5          :",
    "Cash Flow #  6          :", "Cash Flow #  7          :", "Cash Flow #  8          :",
    "Cash Flow #  9          :", "Cash Flow # 10          :", "Cash Flow # 11          :",
    "Cash Flow # 12          :", "Cash Flow # 13          :", "Cash Flow # 14          :",
    "Cash Flow # 15          :", "Term                    :", "Estimated IRR   (%)     :",
    "Initial Investment      :", "Actual IRR      (%)     :",
};

}  // namespace

NumberFieldRules CashFlowFieldRules(bool IsReal, bool WithCommas, int MaxLen) {
  NumberFieldRules rules = FormFieldRules(IsReal, WithCommas, MaxLen);
  // Whole-number fields take no minus, so a term cannot be typed as negative.
  rules.allowMinus = IsReal;
  rules.align = FieldAlign::Right;
  return rules;
}

std::string_view CashFlowRowLabel(CashFlowScreen Screen, std::int16_t Row) {
  constexpr std::array<std::size_t, 4> kIrrTop = {20, 21, 3, 23};
  // Row 2 of the IRR screen picks kIrrTop[1] = 21, which is CashFlowLabels[20], the estimated IRR.
  // From row 5 on both screens share the labels.
  if (Screen == CashFlowScreen::InternalRateOfReturn && Row <= kResultRow) {
    return CashFlowLabels[kIrrTop[static_cast<std::size_t>(Row - 1)] - 1];
  }
  return CashFlowLabels[static_cast<std::size_t>(Row - 1)];
}

// Row 5 gives 1 and row 19 gives 15. Rows 1 and 2 have no entry: Row - 4 would be negative and
// wrap to a huge index.
std::size_t FlowIndex(std::int16_t Row) {
  return Row == kInvestmentRow ? 0 : static_cast<std::size_t>(Row - 4);
}

NumberFieldRules CashFlowRowRules(std::int16_t Row) {
  if (Row == kTermRow) return CashFlowFieldRules(false, false, kTermLen);
  if (Row == kRateRow) return CashFlowFieldRules(true, false, kRateLen);
  return CashFlowFieldRules(true, true, kAmountLen);
}
