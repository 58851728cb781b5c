// The zentavo command: checks its arguments and the terminal, runs the program on
// the terminal and gives the terminal back as it was on every way out.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "cli/shown_value.h"
#include "cli/subcommands.h"
#include "platform/backend.h"
#include "shell/main_program.h"
#include "terminal/terminal_display.h"
#include "terminal/terminal_session.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: zentavo [--no-blink | -h | --help | -V | --version]\n"
    "       zentavo SUBCOMMAND OPTION...   (loan, investment, annuity, withdrawal, npv, irr)\n"
    "\n"
    "Zentavo II, a financial calculator: loans, investments, annuities,\n"
    "withdrawals, net present value and internal rate of return, with a\n"
    "pop-up calendar (F2) and calculator (F3) on every screen.\n"
    "\n"
    "Run it without arguments (or with --no-blink) in a terminal of at least\n"
    "80 x 24.\n"
    "Keys: cursor keys and Enter choose, F1 or = computes, Esc goes back,\n"
    "F5 shows help; Shift+Esc or Ctrl+Q in the main menu ends the program\n"
    "(Ctrl+Q on every terminal, Shift+Esc where the terminal reports it;\n"
    "the main screen shows Ctrl Q in the place of Shift Esc where the\n"
    "terminal has not said that it reports it).\n"
    "\n"
    "Files: the settings file Zentavo2.DAT in the current directory; loan\n"
    "reports under the names you give.\n"
    "Environment: TERM; NO_COLOR non-empty for a monochrome display;\n"
    "ZENTAVO_NO_BLINK non-empty as --no-blink; LANG (UTF-8 or not);\n"
    "PRINTER or LPDEST name the lp print queue; SHELL is what F6 runs.\n"
    "Exit status: 0 at the end, 1 without a usable terminal, 2 for a bad\n"
    "argument. See zentavo(1).\n"
    "\n"
    "      --no-blink  show blinking text (a solved value) steady, in bold\n"
    "  -h, --help      show this text\n"
    "  -V, --version   show the version\n"
    "\n";

// False when the text could not be written in full.
bool Print(std::FILE* stream, std::string_view text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return std::fflush(stream) == 0 && written;
}

// Text on standard output; a failed write is an error.
int PrintToStandardOutput(std::string_view text) {
  if (Print(stdout, text)) return 0;
  const int error = errno;
  const std::string reason = error != 0 ? std::strerror(error) : "write error";
  Print(stderr, "zentavo: cannot write to standard output: " + reason + "\n");
  return 1;
}

bool IsHelp(std::string_view arg) {
  return arg == "-h" || arg == "--help";
}
bool IsVersion(std::string_view arg) {
  return arg == "-V" || arg == "--version";
}
bool IsNoBlink(std::string_view arg) {
  return arg == "--no-blink";
}

// The one line for an argument the command does not take: an unknown option for a
// word that starts with '-' and is none of its options, an unexpected argument for
// anything else (one of its own options after another, too).
std::string UsageError(std::string_view arg) {
  const bool unknownOption =
      arg.size() > 1 && arg[0] == '-' && !IsHelp(arg) && !IsVersion(arg) && !IsNoBlink(arg);
  return std::string("zentavo: ") + (unknownOption ? "unknown option " : "unexpected argument ") +
         QuotedValue(arg) + "; try 'zentavo --help'\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && IsSubcommand(argv[1])) {
    // A subcommand: its answer on standard output as it goes, its complaints on
    // standard error.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return RunSubcommandOnStreams(args, stdout, stderr);
  }
  if (argc == 2 && IsNoBlink(argv[1])) {
    ShowBlinkingTextSteady(true);
  } else if (argc > 1) {
    const std::string_view arg = argv[1];
    if (argc == 2 && IsHelp(arg)) {
      return PrintToStandardOutput(std::string(kUsage) + std::string(SubcommandsHelp()));
    }
    if (argc == 2 && IsVersion(arg)) {
      return PrintToStandardOutput("zentavo (Zentavo II) " ZENTAVO_VERSION "\n");
    }
    // Each option is taken alone; otherwise the first argument is the one refused.
    const bool firstKnown = IsHelp(arg) || IsVersion(arg) || IsNoBlink(arg);
    Print(stderr, UsageError(firstKnown ? argv[2] : argv[1]));
    return 2;
  }
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    Print(stderr, "zentavo: needs a terminal; standard input and output must both be one\n");
    return 1;
  }
  std::string problem;
  if (!StartTerminal(problem)) {
    Print(stderr, "zentavo: " + problem + "\n");
    return 1;
  }
  int exitCode = 1;
  std::string fatal;
  try {
    exitCode = ZentavoMain();
  } catch (const TerminalQuit& quit) {
    exitCode = quit.signal == 0 ? 0 : 128 + quit.signal;
  } catch (const std::exception& e) {
    fatal = e.what();
  } catch (...) {
    fatal = "unknown exception";
  }
  BackendPrinterClose();  // whatever was sent to the printer is printed
  StopTerminal();
  if (!fatal.empty()) Print(stderr, "zentavo: fatal error: " + fatal + "\n");
  return exitCode;
}
