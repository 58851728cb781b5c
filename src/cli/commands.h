// The subcommands, each on the arguments after its name.
#pragma once

#include <span>
#include <string_view>

#include "cli/command_args.h"

void RunLoanCommand(CommandRun& Run, std::span<const std::string_view> Args);
// investment, annuity and withdrawal
void RunSavingsCommand(CommandRun& Run, std::span<const std::string_view> Args);
// npv and irr
void RunCashFlowCommand(CommandRun& Run, std::span<const std::string_view> Args);

// Each subcommand's usage lines, as zentavo --help and zentavo NAME --help show them.
extern const std::string_view kLoanUsage;
extern const std::string_view kSavingsUsage;
extern const std::string_view kCashFlowUsage;
