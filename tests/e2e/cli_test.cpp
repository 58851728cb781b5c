// The zentavo command's arguments, and its refusal to run without a terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/tmux_session.h"
#include "kit/run_directory.h"

namespace {

using e2e::RunCommand;

TEST(Command, HelpAndVersionGoToStandardOutput) {
  const auto help = RunCommand({ZENTAVO_BINARY, "--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("Usage: zentavo"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");

  const auto version = RunCommand({ZENTAVO_BINARY, "--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_NE(version.out.find(ZENTAVO_VERSION), std::string::npos) << version.out;
  EXPECT_EQ(version.err, "");

  // The short options do exactly what the long ones do.
  const auto shortHelp = RunCommand({ZENTAVO_BINARY, "-h"});
  EXPECT_EQ(shortHelp.exitCode, 0);
  EXPECT_EQ(shortHelp.out, help.out);
  EXPECT_EQ(shortHelp.err, "");
  const auto shortVersion = RunCommand({ZENTAVO_BINARY, "-V"});
  EXPECT_EQ(shortVersion.exitCode, 0);
  EXPECT_EQ(shortVersion.out, version.out);
  EXPECT_EQ(shortVersion.err, "");
}

TEST(Command, HelpOrVersionThatCannotBeWrittenIsAnError) {
  for (const char* arg : {"--help", "--version", "-h", "-V"}) {
    const auto result =
        RunCommand({"sh", "-c", "exec \"$0\" \"$1\" > /dev/full", ZENTAVO_BINARY, arg});
    EXPECT_EQ(result.exitCode, 1) << arg;
    EXPECT_NE(result.err.find("cannot write"), std::string::npos) << arg << ": " << result.err;
  }
}

// One line on standard error names the argument and points to --help; nothing on
// standard output.
TEST(Command, AnyOtherArgumentIsAUsageError) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"-x"}, "zentavo: unknown option '-x'; try 'zentavo --help'\n"},
      {{"--helpme"}, "zentavo: unknown option '--helpme'; try 'zentavo --help'\n"},
      {{"-hV"}, "zentavo: unknown option '-hV'; try 'zentavo --help'\n"},
      {{"extra"}, "zentavo: unexpected argument 'extra'; try 'zentavo --help'\n"},
      {{"--help", "--version"}, "zentavo: unexpected argument '--version'; try 'zentavo --help'\n"},
      {{"-V", "-q"}, "zentavo: unknown option '-q'; try 'zentavo --help'\n"},
      {{"-"}, "zentavo: unexpected argument '-'; try 'zentavo --help'\n"},
      {{"--no-blinking"}, "zentavo: unknown option '--no-blinking'; try 'zentavo --help'\n"},
      {{"--no-blink", "--help"}, "zentavo: unexpected argument '--help'; try 'zentavo --help'\n"},
      {{"--help", "--no-blink"},
       "zentavo: unexpected argument '--no-blink'; try 'zentavo --help'\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {ZENTAVO_BINARY};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto result = RunCommand(args);
    EXPECT_EQ(result.exitCode, 2) << c.args[0];
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "") << c.args[0];
  }
}

TEST(Command, WithoutATerminalItSaysSoAndLeaves) {
  // Standard input is /dev/null and standard output a pipe.
  const auto result = RunCommand({ZENTAVO_BINARY});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("terminal"), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");  // not a byte of terminal control
}

TEST(Command, ATerminalThatCannotPlaceTheCursorIsRefused) {
  for (const char* term : {"dumb", "no-such-terminal"}) {
    const std::string script = std::string("TERM=") + term + " \"$0\" 2> err; echo $? > exitcode";
    e2e::TmuxSession session({}, script.c_str());
    ASSERT_TRUE(session.Started());
    EXPECT_EQ(session.WaitForExitCode(), 1) << term;
    EXPECT_NE(session.WaitForFile("err").find(term), std::string::npos) << term;
  }
}

// A subcommand in a directory of its own, without a terminal.
e2e::CommandResult RunInDirectory(const std::filesystem::path& dir,
                                  const std::vector<std::string>& args) {
  std::vector<std::string> command = {"sh", "-c", "cd \"$1\" && shift && exec \"$0\" \"$@\"",
                                      ZENTAVO_BINARY, dir.string()};
  command.insert(command.end(), args.begin(), args.end());
  return RunCommand(command);
}

TEST(Command, SubcommandsAnswerOnTheirStreamsWithTheirExitCodes) {
  test_kit::RunDirectory dir("zentavo-cli", test_kit::SettingsFile::None);
  dir.WriteFile("Zentavo2.DAT", "bad");  // a settings file the program would not take
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
    std::string err;
  };
  const Case cases[] = {
      {{"npv", "--rate", "10", "--investment", "1000", "400", "400", "400"},
       0,
       "Term: 3\nDiscount Rate (%): 10\nInitial Investment: 1,000\nNet Present Value: -5.26\n"
       "Cash Flow #  1: 400\nCash Flow #  2: 400\nCash Flow #  3: 400\n",
       ""},
      {{"loan", "--present-value", "1000", "--payment", "2000", "--months", "1"},
       1,
       "",
       "zentavo loan: The calculated interest rate for the terms specified is greater than "
       "100%.\n"},
      {{"loan", "--rate", "12"},
       2,
       "",
       "zentavo loan: give three of --present-value, --rate, --months or --years, and "
       "--payment: --present-value, --months or --years and --payment are missing; try "
       "'zentavo loan --help'\n"},
  };
  for (const Case& c : cases) {
    const auto result = RunInDirectory(dir.Path(), c.args);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.args[0];
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
  }
  // Nothing was read into a dialog or written: the directory is as it was.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"Zentavo2.DAT"});
  EXPECT_EQ(dir.ReadFile("Zentavo2.DAT"), "bad");
}

TEST(Command, ASubcommandThatCannotWriteItsAnswerFails) {
  const auto result =
      RunCommand({"sh", "-c", "exec \"$0\" irr --estimate 10 1 > /dev/full", ZENTAVO_BINARY});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("cannot write"), std::string::npos) << result.err;
}

TEST(Command, HelpListsTheSubcommands) {
  const auto help = RunCommand({ZENTAVO_BINARY, "--help"});
  for (const char* name : {"loan", "investment", "annuity", "withdrawal", "npv", "irr"}) {
    EXPECT_NE(help.out.find(std::string("zentavo ") + name + " --"), std::string::npos) << name;
  }
}

}  // namespace
