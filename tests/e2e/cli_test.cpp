// The zentavo command's arguments, and its refusal to run without a terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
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
       "zentavo loan: --rate: The calculated interest rate for the terms specified is greater "
       "than 100%.\n"},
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

// The completions as the package installs them, each under the name its shell looks
// for in its folder.
const std::filesystem::path kCompletions =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "pkg" /
    "completions";

void CopyCompletion(const std::string& from, const std::filesystem::path& folder,
                    const std::string& name) {
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(kCompletions / from, folder / name);
}

// A shell started without its own settings in a terminal of its own, typing at its
// prompt; the line holds what completion wrote.
struct ShellCase {
  const char* name;
  const char* script;              // started in the session's directory
  std::vector<std::string> setup;  // lines typed before the completions are tried
  const char* option;              // an option that takes a value, as Tab completes it
};

TEST(Command, TabCompletesSubcommandsAndOptionsInBashAndZsh) {
  const ShellCase shells[] = {
      // bash-completion loads completions/zentavo from the user's data folder on the
      // first Tab, as it loads the package's from /usr/share.
      {"bash",
       "exec env -i TERM=screen HOME=\"$PWD\" XDG_DATA_HOME=\"$PWD/data\" PATH=/usr/bin:/bin "
       "PS1='$ ' bash --norc --noprofile",
       {"source /usr/share/bash-completion/bash_completion"},
       "--present-value "},
      {"zsh",
       "exec env -i TERM=screen HOME=\"$PWD\" PATH=/usr/bin:/bin PS1='$ ' zsh -f",
       {"fpath=(\"$PWD/vendor-completions\" $fpath); autoload -U compinit; compinit -u -D"},
       "--present-value="},
  };
  for (const ShellCase& shell : shells) {
    e2e::TmuxSession session({}, shell.script);
    ASSERT_TRUE(session.Started()) << shell.name;
    CopyCompletion("zentavo.bash", session.Dir() / "data" / "bash-completion" / "completions",
                   "zentavo");
    CopyCompletion("_zentavo", session.Dir() / "vendor-completions", "_zentavo");
    for (const std::string& line : shell.setup) {
      session.SendKeys(line, true);
      session.SendKeys("Enter");
    }
    // Each Tab completes the one word that fits and the space after it; each step
    // waits for its line, so no key overtakes a completion.
    const std::string loan = std::string("$ zentavo loan ") + shell.option;
    const std::pair<const char*, std::string> steps[] = {
        {"zentavo lo", "$ zentavo loan"},
        {"--pr",
         loan.substr(0, loan.find_last_not_of(' ') + 1)},  // the pane keeps no trailing blank
        {"1000 --format j", loan + "1000 --format json"},
    };
    for (const auto& [typed, line] : steps) {
      session.Tmux({"send-keys", "-t", "z", "-l", "--", typed});
      session.SendKeys("Tab");
      e2e::Screen screen;
      EXPECT_TRUE(session.WaitFor(
          [&line = line](const e2e::Screen& s) { return e2e::Shows(s, line); }, &screen))
          << shell.name << ", " << typed << ":\n"
          << screen.Plain();
    }
  }
}

// fish finds the completion in its vendor folder under XDG_DATA_DIRS, as the
// package's under /usr/share.
TEST(Command, FishCompletesSubcommandsOptionsAndFrequencies) {
  test_kit::RunDirectory dir("zentavo-fish", test_kit::SettingsFile::None);
  CopyCompletion("zentavo.fish", dir.Path() / "fish" / "vendor_completions.d", "zentavo.fish");
  // fish loads a completion only for a command it finds.
  std::filesystem::create_directories(dir.Path() / "bin");
  std::filesystem::create_symlink(ZENTAVO_BINARY, dir.Path() / "bin" / "zentavo");
  const std::string home = dir.Path().string();
  const auto complete = [&](std::string_view line) {
    const std::string command = "complete -C '" + std::string(line) + "'";
    return RunCommand({"env", "PATH=" + home + "/bin:/usr/bin:/bin", "XDG_DATA_DIRS=" + home,
                       "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config", "fish", "-c",
                       command})
        .out;
  };
  EXPECT_EQ(complete("zentavo lo"), "loan\tSolve a loan's present value, rate, term or payment\n");
  EXPECT_EQ(complete("zentavo loan --pr"), "--present-value\tThe amount of the loan\n");
  EXPECT_EQ(complete("zentavo investment --frequency s"), "semi-annually\tThe compounding\n");
  EXPECT_EQ(complete("zentavo npv -O t"), "text\tThe output format\ntsv\tThe output format\n");
}

}  // namespace
