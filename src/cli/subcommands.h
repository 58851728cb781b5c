// The calculators from the command line: `zentavo loan ...`, `zentavo investment ...`
// and the rest answer on standard output with the texts the forms show, through the
// engine the forms solve and format with, without a screen, a terminal or the settings
// file.
#pragma once

#include <span>
#include <string_view>

#include "cli/command_output.h"

// True for the name of a subcommand.
bool IsSubcommand(std::string_view word);

// Runs the subcommand args[0] with the arguments after it.
CommandOutput RunSubcommand(std::span<const std::string_view> args);

// The subcommands and their options, for zentavo --help.
std::string_view SubcommandsHelp();
