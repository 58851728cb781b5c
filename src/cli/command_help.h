// The help of the subcommands: each one's usage, the values it takes and their ranges,
// its output formats, its exit statuses and an example, for `zentavo NAME --help`
// and `zentavo help NAME`; and the list of them for `zentavo --help`.
#pragma once

#include <string>
#include <string_view>

// The help of the subcommand Name (loan, investment, ...); empty for any other name.
std::string CommandHelp(std::string_view name);

// The subcommands, a line each with their values, and where their help is.
std::string_view SubcommandsOverview();
