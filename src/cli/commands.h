// The subcommands, each on the arguments after its name.
#pragma once

#include <span>
#include <string_view>

#include "cli/command_args.h"

void RunLoanCommand(CommandRun& run, std::span<const std::string_view> args);
// investment, annuity and withdrawal
void RunSavingsCommand(CommandRun& run, std::span<const std::string_view> args);
// npv and irr
void RunCashFlowCommand(CommandRun& run, std::span<const std::string_view> args);

// Each subcommand's usage lines, as zentavo --help and zentavo NAME --help show them.
extern const std::string_view kLoanUsage;
extern const std::string_view kSavingsUsage;
extern const std::string_view kCashFlowUsage;
