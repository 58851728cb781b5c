#include "cli/subcommands.h"

#include <array>
#include <string>

#include "cli/commands.h"

namespace {

struct Subcommand {
  std::string_view name;
  void (*run)(CommandRun&, std::span<const std::string_view>);
};
constexpr std::array<Subcommand, 6> kSubcommands = {{
    {"loan", RunLoanCommand},
    {"investment", RunSavingsCommand},
    {"annuity", RunSavingsCommand},
    {"withdrawal", RunSavingsCommand},
    {"npv", RunCashFlowCommand},
    {"irr", RunCashFlowCommand},
}};

}  // namespace

bool IsSubcommand(std::string_view word) {
  for (const Subcommand& subcommand : kSubcommands) {
    if (subcommand.name == word) return true;
  }
  return false;
}

CommandOutput RunSubcommand(std::span<const std::string_view> args) {
  CommandRun run;
  if (args.empty()) return run.Output;
  run.Name = args[0];
  for (const Subcommand& subcommand : kSubcommands) {
    if (subcommand.name == run.Name) subcommand.run(run, args.subspan(1));
  }
  return run.Output;
}

std::string_view SubcommandsHelp() {
  static const std::string help =
      "Subcommands, each printing the form's lines as \"Label: text\" without a\n"
      "terminal (exit status 1 with the words of the form's box on standard error):\n" +
      std::string(kLoanUsage) + std::string(kSavingsUsage) + std::string(kCashFlowUsage);
  return help;
}
