// The calculators from the command line: `zentavo loan ...`, `zentavo investment ...`
// and the rest answer on standard output with the texts the forms show, through the
// forms' own solvers and formatting, without a screen, a terminal or the settings file.
#pragma once

#include <span>
#include <string>
#include <string_view>

// What one run of a subcommand writes and how it ends: 0 for an answer, 1 for what
// the form would show in a box, 2 for a bad use of the command.
struct CommandOutput {
  int ExitCode = 0;
  std::string Out;
  std::string Err;
};

// True for the name of a subcommand.
bool IsSubcommand(std::string_view Word);

// Runs the subcommand Args[0] with the arguments after it.
CommandOutput RunSubcommand(std::span<const std::string_view> Args);

// The subcommands and their options, for zentavo --help.
std::string_view SubcommandsHelp();
