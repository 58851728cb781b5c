// --input FILE: one calculation for each row of a CSV file whose header names the
// options, read and answered a row at a time.
#pragma once

#include <span>
#include <string_view>

#include "cli/command_args.h"
#include "cli/command_run.h"
#include "cli/commands.h"

// Each row of the file at path (standard input for "-") as the calculator's options,
// with those of the command line (given) for every row, answered in shape. A row that
// fails is named on standard error and written as a refused row, and the rows after it
// go on; the exit status is then 1. A header that names no option of the calculator,
// or one the command line gives, is a bad use (exit status 2).
void RunInputRows(CommandRun& run, const Calculator& calculator,
                  std::span<const CommandOption> options, const GivenArgs& given,
                  std::string_view path, const OutputShape& shape);
