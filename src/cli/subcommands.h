// The calculators from the command line: `zentavo loan ...`, `zentavo investment ...`
// and the rest answer on standard output with the texts the forms show (or as JSON,
// CSV or TSV), through the engine the forms solve and format with, without a screen,
// a terminal or the settings file; `zentavo help NAME` shows each one's help.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

#include "cli/command_output.h"

// True for the name of a subcommand, help included.
bool IsSubcommand(std::string_view word);

// Runs the subcommand args[0] with the arguments after it; all it writes is kept.
CommandOutput RunSubcommand(std::span<const std::string_view> args);

// The same, writing to out and err as it goes (so that --input holds a buffer's worth
// of its output at most); its exit status. A failed write of standard output ends the
// run with exit status 1 and the reason on err.
int RunSubcommandOnStreams(std::span<const std::string_view> args, std::FILE* out, std::FILE* err);

// The subcommands and their options, for zentavo --help.
std::string_view SubcommandsHelp();
