// The zentavo command's arguments, and its refusal to run without a terminal.
#include <gtest/gtest.h>

#include <string>

#include "e2e/tmux_session.h"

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
}

TEST(Command, HelpOrVersionThatCannotBeWrittenIsAnError) {
  for (const char* arg : {"--help", "--version"}) {
    const auto result =
        RunCommand({"sh", "-c", "exec \"$0\" \"$1\" > /dev/full", ZENTAVO_BINARY, arg});
    EXPECT_EQ(result.exitCode, 1) << arg;
    EXPECT_NE(result.err.find("cannot write"), std::string::npos) << arg << ": " << result.err;
  }
}

TEST(Command, AnyOtherArgumentIsAUsageError) {
  for (const char* bad : {"-x", "extra", "--helpme", "-h"}) {
    const auto result = RunCommand({ZENTAVO_BINARY, bad});
    EXPECT_EQ(result.exitCode, 2) << bad;
    EXPECT_NE(result.err.find("Usage: zentavo"), std::string::npos) << bad;
    EXPECT_EQ(result.out, "") << bad;
  }
  const auto twice = RunCommand({ZENTAVO_BINARY, "--help", "--version"});
  EXPECT_EQ(twice.exitCode, 2);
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

}  // namespace
