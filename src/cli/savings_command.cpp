// zentavo investment, annuity and withdrawal: a savings form's lines 1 to 4, three
// given and the fourth solved, with its term unit and frequency.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "finance/savings_results.h"
#include "finance/savings_terms.h"
#include "finance/savings_variants.h"
#include "input/number_field.h"

const std::string_view kSavingsUsage =
    "  zentavo investment --principal V --rate R --final-value V (--months N | --years N)\n"
    "               --frequency daily|monthly|quarterly|semi-annually|annually\n"
    "  zentavo annuity --deposit V --rate R --final-value V (--months N | --years N)\n"
    "               --frequency bi-weekly|monthly|quarterly|semi-annually|annually\n"
    "  zentavo withdrawal --withdrawal V --rate R --principal V (--months N | --years N)\n"
    "               --frequency bi-weekly|monthly|quarterly|semi-annually|annually\n"
    "      Three of lines 1 to 4 of the savings form; the fourth is solved as on the\n"
    "      form (a term in months). The frequency is the compounding of the\n"
    "      investment, the deposits of the annuity, the withdrawals.\n";

namespace {

// What differs between the three subcommands: the calculator, the options of its two
// amounts and the names of its frequencies on the command line.
struct SavingsCommand {
  std::string_view name;
  const SavingsVariant& (*variant)();
  std::string_view firstAmount;   // line 1
  std::string_view secondAmount;  // line 3
  std::array<std::string_view, kFrequencyCount> frequencies;
};

constexpr std::array<std::string_view, kFrequencyCount> kRecurring = {
    "bi-weekly", "monthly", "quarterly", "semi-annually", "annually"};
const std::array<SavingsCommand, 3> kSavingsCommands = {{
    {"investment",
     InvestmentVariant,
     "principal",
     "final-value",
     {"daily", "monthly", "quarterly", "semi-annually", "annually"}},
    {"annuity", AnnuityVariant, "deposit", "final-value", kRecurring},
    {"withdrawal", WithdrawalVariant, "withdrawal", "principal", kRecurring},
}};

const SavingsCommand& CommandNamed(std::string_view name) {
  for (const SavingsCommand& command : kSavingsCommands) {
    if (command.name == name) return command;
  }
  return kSavingsCommands[0];
}

// The label of line 1 to 6.
std::string_view LineLabel(const SavingsVariant& variant, int line) {
  return variant.labels[static_cast<std::size_t>(line - 1)];
}

std::string Option(std::string_view name) {
  return "--" + std::string(name);
}

// The option that gives line 1 to 4, without its dashes.
std::string_view LineOption(const SavingsCommand& command, const GivenArgs& given, int line) {
  if (line == SavingsLine::FirstAmount) return command.firstAmount;
  if (line == SavingsLine::Rate) return "rate";
  if (line == SavingsLine::SecondAmount) return command.secondAmount;
  return TermOption(given);
}

}  // namespace

void RunSavingsCommand(CommandRun& run, std::span<const std::string_view> args) {
  const SavingsCommand& command = CommandNamed(run.Name);
  const std::array<CommandOption, 7> options = {{
      {command.firstAmount},
      {"rate"},
      {command.secondAmount},
      {"months"},
      {"years"},
      {"frequency"},
      {"help", false},
  }};
  GivenArgs given;
  if (!ReadFormArgs(run, args, options, false, kSavingsUsage, given)) return;
  std::vector<std::string> missing;
  int unknownLine = 0;
  for (int line = 1; line <= static_cast<int>(kSolvedLines); ++line) {
    const std::string_view option = LineOption(command, given, line);
    if (!HasOption(given, option)) {
      missing.push_back(line == SavingsLine::Term ? "--months or --years" : Option(option));
      unknownLine = line;
    }
  }
  const std::vector<std::string_view> missingNames(missing.begin(), missing.end());
  if (!OneOfFourMissing(run,
                        Option(command.firstAmount) + ", --rate, " + Option(command.secondAmount) +
                            ", and --months or --years",
                        missingNames)) {
    return;
  }
  const auto frequency = OptionValue(given, "frequency");
  if (!frequency) {
    UsageError(run, "'--frequency' is missing: " + NameList(command.frequencies));
    return;
  }
  const auto named = std::find(command.frequencies.begin(), command.frequencies.end(), *frequency);
  if (named == command.frequencies.end()) {
    UsageError(run, "--frequency '" + std::string(*frequency) + "': give " +
                        NameList(command.frequencies));
    return;
  }
  SavingsValues values;
  values.Frequency = static_cast<std::uint8_t>(named - command.frequencies.begin() + 1);
  values.TermInMonths = !HasOption(given, "years");

  // The lines typed and left: the text each then shows.
  std::array<TextLine, kSolvedLines + 1> texts;
  for (int line = 1; line <= static_cast<int>(kSolvedLines); ++line) {
    if (line == unknownLine) continue;
    const std::string_view option = LineOption(command, given, line);
    TypedNumber read;
    if (!ReadFieldValue(run, Option(option), *OptionValue(given, option), SavingsLineRules(line),
                        line != SavingsLine::Term, read)) {
      return;
    }
    texts[static_cast<std::size_t>(line)] = read.Text;
    if (line == SavingsLine::Term) {
      values.Term = read.LongValue;
    } else {
      SavingsLineValue(values, line) = read.RealValue;
    }
  }

  const SavingsVariant& variant = command.variant();
  const SavingsOutcome outcome = SolveSavingsLine(variant, values, unknownLine);
  if (outcome != SavingsOutcome::Solved && outcome != SavingsOutcome::Overflow) {
    BoxError(run, SavingsOutcomeBox(variant, outcome, unknownLine));
    return;
  }
  // The editor opens on the line solved, or after an overflow on the line below the
  // blinking word; it shows that line's value in its field.
  int openLine = unknownLine;
  if (outcome == SavingsOutcome::Overflow) {
    texts[static_cast<std::size_t>(unknownLine)] = kSavingsOverflow;
    ++openLine;
  }
  const bool isReal = openLine != SavingsLine::Term;
  texts[static_cast<std::size_t>(openLine)] =
      FieldOpeningText(SavingsLineRules(openLine), isReal ? SavingsLineValue(values, openLine) : 0,
                       values.Term, isReal);

  for (int line = 1; line <= static_cast<int>(kSolvedLines); ++line) {
    WriteFormLine(run, LineLabel(variant, line), texts[static_cast<std::size_t>(line)]);
  }
  WriteFormLine(run, LineLabel(variant, SavingsLine::Unit),
                values.TermInMonths ? "Months" : "Years");
  WriteFormLine(run, LineLabel(variant, SavingsLine::Frequency),
                variant.choices[values.Frequency - 1]);
  if (outcome == SavingsOutcome::Overflow) {
    run.Output.ExitCode = 1;
    const std::string_view name = LabelName(LineLabel(variant, unknownLine));
    run.Output.Err +=
        "zentavo " + std::string(run.Name) + ": " + std::string(name) + ": OVERFLOW\n";
  }
}
