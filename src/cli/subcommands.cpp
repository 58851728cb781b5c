/*
 * Runs one command line from its first word to its exit status. Run looks that word up in a table
 * of calculators, or turns to the help text, and both leave their output in a CommandRun that a
 * closing flush completes. A calculator's arguments are read against its own options joined with
 * the common ones; then either rows of input or a single answer is worked out and written. The two
 * public entry points share this path and differ in whether the CommandRun is given streams.
 */
#include "cli/subcommands.h"

#include <array>
#include <string>
#include <vector>

#include "cli/command_help.h"
#include "cli/command_run.h"
#include "cli/commands.h"
#include "cli/input_rows.h"
#include "cli/shown_value.h"

namespace {

// Dispatch and IsSubcommand both read this table, so a row here is enough for a name to be
// recognized. Rows that share a function are told apart by the name passed to it.
const std::array<Calculator, 6> kCalculators = {{
    {"loan", kLoanOptions, false, CalculateLoan},
    {"investment", SavingsOptions("investment"), false, CalculateSavings},
    {"annuity", SavingsOptions("annuity"), false, CalculateSavings},
    {"withdrawal", SavingsOptions("withdrawal"), false, CalculateSavings},
    {"npv", CashFlowOptions("npv"), true, CalculateCashFlows},
    {"irr", CashFlowOptions("irr"), true, CalculateCashFlows},
}};

// What every calculator takes besides its own options.
constexpr std::array<CommandOption, 3> kCommonOptions = {{
    {"format", true, false, false, 'O'},
    {"input", true, false},
    {"help", false, false, false, 'h'},
}};

// zentavo help [NAME]: a calculator's help, or the list of them.
void RunHelp(CommandRun& run, std::span<const std::string_view> args) {
  if (args.empty()) {
    run.Output.Out = std::string(SubcommandsOverview());
    return;
  }
  const std::string help = CommandHelp(args[0]);
  if (args.size() > 1 || help.empty()) {
    // An unknown name is reported ahead of a surplus argument: "help nosuch extra" complains of
    // nosuch, "help loan extra" of extra.
    const std::string_view wrong = help.empty() ? args[0] : args[1];
    run.Output.ExitCode = 2;
    run.Output.Err +=
        "zentavo help: " + std::string(help.empty() ? "no subcommand " : "unexpected argument ") +
        QuotedValue(wrong) + "; try 'zentavo --help'\n";
    return;
  }
  run.Output.Out = help;
}

void RunCalculator(CommandRun& run, const Calculator& calculator,
                   std::span<const std::string_view> args) {
  std::vector<CommandOption> options(calculator.Options.begin(), calculator.Options.end());
  options.insert(options.end(), kCommonOptions.begin(), kCommonOptions.end());
  GivenArgs given;
  // A problem in the arguments ends the run before --help is looked at.
  if (const std::string problem = ReadArgs(args, options, calculator.TakesWords, given);
      !problem.empty()) {
    WriteUsageError(run, problem);
    return;
  }
  if (HasOption(given, "help")) {
    run.Output.Out = CommandHelp(calculator.Name);
    return;
  }
  OutputShape shape;
  if (const auto format = OptionValue(given, "format")) {
    const std::optional<OutputFormat> named = FormatNamed(*format);
    if (!named) {
      WriteUsageError(
          run, "--format " + QuotedValue(*format) + ": give one of " + std::string(FormatNames()));
      return;
    }
    shape.Format = *named;
  }
  shape.Schedule = HasOption(given, "schedule");
  shape.Totals = HasOption(given, "totals");
  // The shape must be complete by here, because the row reader takes it over and the single answer
  // below is skipped.
  if (const auto input = OptionValue(given, "input")) {
    RunInputRows(run, calculator, options, given, *input, shape);
    return;
  }
  Answer answer;
  calculator.Calculate({calculator.Name, given, shape.Format}, answer);
  const bool delimited = shape.Format == OutputFormat::Csv || shape.Format == OutputFormat::Tsv;
  // HeaderOf reads the answer, so it has to come before the move below. Exit code 2 suppresses the
  // header; other codes keep it.
  if (delimited && answer.ExitCode != 2) run.Output.Out += HeaderOf(answer, shape, false);
  WriteAnswer(run, std::move(answer), shape, 0);
}

void Run(CommandRun& run, std::span<const std::string_view> args) {
  if (args.empty()) return;
  run.Name = args[0];
  if (run.Name == "help") {
    RunHelp(run, args.subspan(1));
  } else if (const Calculator* calculator = CalculatorNamed(run.Name)) {
    RunCalculator(run, *calculator, args.subspan(1));
  }
  FlushRun(run, true);
}

}  // namespace

// The match is exact, case included. The pointer leads into the static table, so callers never
// free it.
const Calculator* CalculatorNamed(std::string_view name) {
  for (const Calculator& calculator : kCalculators) {
    if (calculator.Name == name) return &calculator;
  }
  return nullptr;
}

bool IsSubcommand(std::string_view word) {
  return word == "help" || CalculatorNamed(word) != nullptr;
}

CommandOutput RunSubcommand(std::span<const std::string_view> args) {
  CommandRun run;
  Run(run, args);
  return run.Output;
}

int RunSubcommandOnStreams(std::span<const std::string_view> args, std::FILE* out, std::FILE* err) {
  CommandRun run;
  run.OutStream = out;
  run.ErrStream = err;
  Run(run, args);
  return run.Output.ExitCode;
}

std::string_view SubcommandsHelp() {
  return SubcommandsOverview();
}
