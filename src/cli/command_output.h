// What one run of a subcommand writes and how it ends.
#pragma once

#include <string>

// The exit status is 0 for an answer, 1 for what the form would show in a box, 2 for a
// bad use of the command.
struct CommandOutput {
  int ExitCode = 0;
  std::string Out;
  std::string Err;
};
