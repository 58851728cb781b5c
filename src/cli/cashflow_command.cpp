// zentavo npv and irr: the cash-flow form's term, rate, investment and flows, and its
// result on row 4.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/commands.h"
#include "finance/cashflow_results.h"
#include "finance/cashflow_terms.h"
#include "input/number_field.h"

const std::string_view kCashFlowUsage =
    "  zentavo npv --rate R [--investment V] FLOW...\n"
    "  zentavo irr --estimate R [--investment V] FLOW...\n"
    "      The net present value of the flows at the discount rate R, or their internal\n"
    "      rate of return searched from the estimate R, as on the cash-flow forms: up\n"
    "      to fifteen flows, one a period, after the initial investment (0 unless\n"
    "      given). A negative flow is written -400.\n";

namespace {

constexpr std::array<CommandOption, 3> kNpvOptions = {{{"rate"}, {"investment"}, {"help", false}}};
constexpr std::array<CommandOption, 3> kIrrOptions = {
    {{"estimate"}, {"investment"}, {"help", false}}};

}  // namespace

void RunCashFlowCommand(CommandRun& run, std::span<const std::string_view> args) {
  const bool npv = run.Name == "npv";
  const CashFlowScreen screen =
      npv ? CashFlowScreen::NetPresentValue : CashFlowScreen::InternalRateOfReturn;
  const std::string_view rateName = npv ? "rate" : "estimate";
  GivenArgs given;
  if (!ReadFormArgs(run, args, npv ? kNpvOptions : kIrrOptions, true, kCashFlowUsage, given)) {
    return;
  }
  const auto rate = OptionValue(given, rateName);
  if (!rate) {
    UsageError(run, "'--" + std::string(rateName) + "' is missing");
    return;
  }
  if (given.Words.size() > static_cast<std::size_t>(kMaxCashFlows)) {
    UsageError(run, std::to_string(given.Words.size()) + " flows: the form takes " +
                        std::to_string(kMaxCashFlows) + " at most");
    return;
  }

  // Each row typed and left shows its text. The investment's row is passed on the way
  // to the flows, so untyped it shows its empty field.
  CashFlowValues values;
  std::array<TextLine, kCashFlowRows + 1> texts;
  TypedNumber read;
  const std::string count = std::to_string(given.Words.size());
  if (!ReadFieldValue(run, "the count of flows", count, CashFlowRowRules(kTermRow), false, read)) {
    return;
  }
  values.Term = read.LongValue;
  texts[kTermRow] = read.Text;
  if (!ReadFieldValue(run, "--" + std::string(rateName), *rate, CashFlowRowRules(kRateRow), true,
                      read)) {
    return;
  }
  (npv ? values.DiscountRate : values.EstimatedRate) = read.RealValue;
  texts[kRateRow] = read.Text;
  if (const auto investment = OptionValue(given, "investment")) {
    if (!ReadFieldValue(run, "--investment", *investment, CashFlowRowRules(kInvestmentRow), true,
                        read)) {
      return;
    }
    values.Flows[FlowIndex(kInvestmentRow)] = read.RealValue;
    texts[kInvestmentRow] = read.Text;
  }
  for (std::size_t k = 1; k <= given.Words.size(); ++k) {
    const auto row = static_cast<std::int16_t>(kFirstFlowRow + k - 1);
    if (!ReadFieldValue(run, "flow " + std::to_string(k), given.Words[k - 1], CashFlowRowRules(row),
                        true, read)) {
      return;
    }
    values.Flows[FlowIndex(row)] = read.RealValue;
    texts[static_cast<std::size_t>(row)] = read.Text;
  }

  const CashFlowResult result = CashFlowResultOf(screen, values);
  if (!result.Box.empty()) {
    BoxError(run, result.Box);
    return;
  }
  texts[kResultRow] = result.Text;
  const auto lastRow = static_cast<std::int16_t>(kFirstFlowRow + values.Term - 1);
  for (std::int16_t row = kTermRow; row <= lastRow; ++row) {
    WriteFormLine(run, CashFlowRowLabel(screen, row), texts[static_cast<std::size_t>(row)]);
  }
}
