// The values the net-present-value and internal-rate-of-return screens share as the
// engine knows them: their rows, labels and the rules of their fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "input/number_field.h"

inline constexpr std::int32_t kMaxCashFlows = 15;
inline constexpr std::int16_t kCashFlowRows = 19;

// The rows of the two screens: the term, the rate, the investment, the result, and the
// flows from row 5.
inline constexpr std::int16_t kTermRow = 1;
inline constexpr std::int16_t kRateRow = 2;
inline constexpr std::int16_t kInvestmentRow = 3;
inline constexpr std::int16_t kResultRow = 4;
inline constexpr std::int16_t kFirstFlowRow = 5;

enum class CashFlowScreen : std::uint8_t { NetPresentValue, InternalRateOfReturn };

// The label of a row (1..19) on the screen, up to its colon.
std::string_view CashFlowRowLabel(CashFlowScreen Screen, std::int16_t Row);

// The entry of Flows a row shows: the investment on row 3, flow k on row k + 4.
std::size_t FlowIndex(std::int16_t Row);

// What the two screens compute from.
struct CashFlowValues {
  std::int32_t Term = 0;           // cash flows used, 0..15
  double DiscountRate = 0;         // NPV, in percent
  double EstimatedRate = 0;        // IRR search start, in percent
  std::array<double, 21> Flows{};  // [0] the investment, [1..15] the flows; 16..20 unused
};

// The cash-flow fields' editor is the number field editor under these rules: the
// form-field rules with "-" accepted once in a real field and the text right-aligned
// to end in column MaxLen.
NumberFieldRules CashFlowFieldRules(bool IsReal, bool WithCommas, int MaxLen);

// The field rules of a row: the term (two digits), the rate (five characters, no
// commas), an amount (fifteen, with commas); row 4 has no field.
NumberFieldRules CashFlowRowRules(std::int16_t Row);
