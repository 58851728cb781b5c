// zentavo npv and irr: the cash-flow form's term, rate, investment and flows, and its
// result on row 4.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/shown_value.h"
#include "finance/cashflow_math.h"
#include "finance/cashflow_results.h"
#include "finance/cashflow_terms.h"
#include "input/amount_text.h"
#include "input/number_field.h"

namespace {

constexpr std::array<CommandOption, 2> kNpvOptions = {{{"rate"}, {"investment"}}};
constexpr std::array<CommandOption, 2> kIrrOptions = {{{"estimate"}, {"investment"}}};

std::string PercentText(double percent) {
  TextLine text = FormatAmount(percent, 0, 2);
  StripSpaces(text);
  return text;
}

// The ways the rate search ends on a rate that is no rate of return of the flows: at its
// first pass, where the first step is already below the tolerance, or past a bound.
// Wherever else it ends, it has narrowed its step around a change of sign of the net
// present value, so a root lies within a few tolerances of the rate found.
void WarnOfUnsettledRate(Answer& answer, const CashFlowValues& values, double found) {
  const double estimate = values.EstimatedRate / 100;
  const std::string rate = PercentText(found);
  if (estimate / IrrSearch::kStepDivisor + IrrSearch::kStepAddend < IrrSearch::kTolerance) {
    answer.Warnings.push_back(
        "the search ended at its first pass, as it does from an estimate below 0.012 %: " + rate +
        " is where it started, not a rate of return; give an estimate such as 10");
  } else if (found / 100 > IrrSearch::kUpperBound || found / 100 < IrrSearch::kLowerBound) {
    answer.Warnings.push_back(std::string("the search ended at its bound of ") +
                              (found > 0 ? "1000 %" : "-50 %") +
                              ": no rate between -50 % and 1000 % makes the flows worth the "
                              "investment, and " +
                              rate + " is none");
  }
}

}  // namespace

std::span<const CommandOption> CashFlowOptions(std::string_view name) {
  if (name == "npv") return kNpvOptions;
  return kIrrOptions;
}

void CalculateCashFlows(const CalculationCall& call, Answer& answer) {
  const GivenArgs& given = call.Given;
  const bool npv = call.Name == "npv";
  const CashFlowScreen screen =
      npv ? CashFlowScreen::NetPresentValue : CashFlowScreen::InternalRateOfReturn;
  const std::string_view rateName = npv ? "rate" : "estimate";
  const std::string rateOption = Dashed(rateName);
  const std::string_view rateKey = npv ? "discount_rate_percent" : "estimate_percent";
  const std::string_view resultKey = npv ? "npv" : "irr_percent";
  answer.Record = RecordOf(call.Name, {rateKey, "investment", "flows", resultKey});
  const auto rate = OptionValue(given, rateName);
  if (!rate) {
    RefuseUse(answer, "'" + rateOption + "' is missing");
    return;
  }
  if (given.Words.size() > static_cast<std::size_t>(kMaxCashFlows)) {
    RefuseUse(answer, std::to_string(given.Words.size()) + " flows: the form takes " +
                          std::to_string(kMaxCashFlows) + " at most");
    return;
  }

  // Each row typed and left shows its text. The investment's row is passed on the way
  // to the flows, so untyped it shows its empty field.
  CashFlowValues values;
  std::array<TextLine, kCashFlowRows + 1> texts;
  TypedNumber read;
  const std::string count = std::to_string(given.Words.size());
  if (!ReadFieldValue(answer, "the count of flows", count, CashFlowRowRules(kTermRow), false,
                      read)) {
    return;
  }
  values.Term = read.LongValue;
  texts[kTermRow] = read.Text;
  if (!ReadFieldValue(answer, rateOption, *rate, CashFlowRowRules(kRateRow), true, read)) {
    return;
  }
  (npv ? values.DiscountRate : values.EstimatedRate) = read.RealValue;
  texts[kRateRow] = read.Text;
  SetValue(answer, rateKey, TypedAmount(read.RealValue, *rate));
  if (const auto investment = OptionValue(given, "investment")) {
    if (!ReadFieldValue(answer, "--investment", *investment, CashFlowRowRules(kInvestmentRow), true,
                        read)) {
      return;
    }
    values.Flows[FlowIndex(kInvestmentRow)] = read.RealValue;
    texts[kInvestmentRow] = read.Text;
    SetValue(answer, "investment", TypedAmount(read.RealValue, *investment));
  } else {
    SetValue(answer, "investment", Amount{0});
  }
  std::vector<Amount> flows;
  for (std::size_t k = 1; k <= given.Words.size(); ++k) {
    const auto row = static_cast<std::int16_t>(kFirstFlowRow + k - 1);
    if (!ReadFieldValue(answer, "flow " + std::to_string(k), given.Words[k - 1],
                        CashFlowRowRules(row), true, read)) {
      return;
    }
    values.Flows[FlowIndex(row)] = read.RealValue;
    texts[static_cast<std::size_t>(row)] = read.Text;
    flows.push_back(TypedAmount(read.RealValue, given.Words[k - 1]));
  }
  SetValue(answer, "flows", std::move(flows));

  const CashFlowResult result = CashFlowResultOf(screen, values);
  if (!result.Box.empty()) {
    // The box of a rate of -100 % or less concerns the rate; that of a result too large
    // concerns no option.
    const bool rateRefused = !DiscountRateUsable(npv ? values.DiscountRate : values.EstimatedRate);
    RefuseWithBox(answer, rateRefused ? rateOption + " " + QuotedValue(*rate) : "", result.Box);
    return;
  }
  SetValue(answer, resultKey, Amount{result.Value});
  if (!npv) WarnOfUnsettledRate(answer, values, result.Value);
  texts[kResultRow] = result.Text;
  const auto lastRow = static_cast<std::int16_t>(kFirstFlowRow + values.Term - 1);
  for (std::int16_t row = kTermRow; row <= lastRow; ++row) {
    AddFormLine(answer, CashFlowRowLabel(screen, row), texts[static_cast<std::size_t>(row)]);
  }
}
