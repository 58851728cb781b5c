// The zentavo command's arguments, and its refusal to run without a terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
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
  // Comparing with the long option's output, rather than with fixed text, lets the wording change
  // without touching this test.
  EXPECT_EQ(shortHelp.out, help.out);
  EXPECT_EQ(shortHelp.err, "");
  const auto shortVersion = RunCommand({ZENTAVO_BINARY, "-V"});
  EXPECT_EQ(shortVersion.exitCode, 0);
  EXPECT_EQ(shortVersion.out, version.out);
  EXPECT_EQ(shortVersion.err, "");
}

// Every write to /dev/full fails as on a full disk. With buffered output that failure may only
// appear at the flush, so the exit code can be right only if the flush is checked too. The shell
// does the redirection, and exec makes the program's exit code the one seen here.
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
  // The message names the argument that does not fit, not simply the first one: after --help it is
  // --version, after -V it is -q. Short options are not bundled (-hV), long ones are not matched
  // by their beginning (--helpme), and a lone dash counts as an argument, not as an option.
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
      // Shown so that the terminal acts on none of it: escapes for controls and bytes
      // that are not UTF-8.
      {{"\x1b]0;x\a"}, "zentavo: unexpected argument '\\e]0;x\\x07'; try 'zentavo --help'\n"},
      {{"-\xff"}, "zentavo: unknown option '-\\xff'; try 'zentavo --help'\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {ZENTAVO_BINARY};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto result = RunCommand(args);
    // Usage errors exit with 2, which keeps them apart from the 1 of a run that was understood but
    // failed.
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

// The tmux pane is a real terminal, so TERM alone causes the refusal. The dumb entry exists but
// has no cursor movement, and the other name has no entry at all; both must end the same way.
// Standard error goes to a file, so the message can be read apart from the pane.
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
  // With sh -c the first word after the script becomes $0, here the program, and the next becomes
  // $1, the directory. The shift drops the directory, so "$@" holds just the subcommand and its
  // arguments, with their quoting intact. If cd fails, the && keeps the program from running in
  // the wrong directory.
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
  // One case for each exit code. The flows of 400 at 10 % are worth 363.64 + 330.58 + 300.53 =
  // 994.74 today, 5.26 less than the 1,000 invested. Paying 2,000 after one month for a loan of
  // 1,000 means 100 % a month, far over the yearly limit, so the input is well formed but has no
  // answer. The last case gives too few values to start from.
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
  // The order in which a directory is listed is unspecified; that does not matter here because a
  // single name is expected. Another file beside it would need a sort first.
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
    // The two dashes after the name tie the match to the place where help introduces the
    // subcommand, so the mere word loan in a sentence does not count.
    EXPECT_NE(help.out.find(std::string("zentavo ") + name + " --"), std::string::npos) << name;
  }
}

// The completions as the package installs them, each under the name its shell looks
// for in its folder.
const std::filesystem::path kCompletions =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "pkg" /
    "completions";

// The folder may exist already, but the file may not: copy_file throws when its target is there.
// Each name can therefore be copied once into a given folder.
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
  // The exact ending matters, because the next step types the value straight after it: bash adds a
  // blank, zsh an equals sign.
  const char* option;              // an option that takes a value, as Tab completes it
};

TEST(Command, TabCompletesSubcommandsAndOptionsInBashAndZsh) {
  // Starting through env -i with HOME in the session's directory keeps the user's variables and
  // startup files out. The fixed prompt '$ ' is part of the lines waited for below, so changing
  // PS1 means changing those too.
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
    // The files have to be in place before the setup lines are typed, because zsh's compinit scans
    // the folders in fpath when it runs and would not notice a file copied later. Both files are
    // copied for either shell; each finds its own.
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
    // The steps build up one command line and Enter is never pressed. In bash the second leaves "$
    // zentavo loan --present-value" on the screen, its blank trimmed by find_last_not_of, and the
    // third ends in "--present-value 1000 --format json". In zsh the equals sign is not a blank,
    // so it stays in the expected line. A step that fails also spoils those after it.
    const std::pair<const char*, std::string> steps[] = {
        {"zentavo lo", "$ zentavo loan"},
        {"--pr",
         loan.substr(0, loan.find_last_not_of(' ') + 1)},  // the pane keeps no trailing blank
        {"1000 --format j", loan + "1000 --format json"},
    };
    for (const auto& [typed, line] : steps) {
      // Text such as --pr starts with dashes, so the "--" is needed to stop tmux from reading it
      // as an option of its own. With -l the text is sent as characters and is not looked up as
      // key names.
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
  // The link gives the program the plain name that the completion is written for, whatever the
  // built file is called, and the bin folder comes first in the PATH below.
  std::filesystem::create_symlink(ZENTAVO_BINARY, dir.Path() / "bin" / "zentavo");
  const std::string home = dir.Path().string();
  // fish's complete -C prints the candidates for a line without a terminal, one to a line, with a
  // tab before the description. The line is put between single quotes, so it must not contain one
  // itself. HOME and the config folder point into the test's directory, which keeps the user's
  // fish settings out.
  const auto complete = [&](std::string_view line) {
    const std::string command = "complete -C '" + std::string(line) + "'";
    return RunCommand({"env", "PATH=" + home + "/bin:/usr/bin:/bin", "XDG_DATA_DIRS=" + home,
                       "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config", "fish", "-c",
                       command})
        .out;
  };
  // The whole output is compared, so a second candidate would fail the test as surely as a missing
  // one. Only the last query has two that fit: text and tsv both start with t.
  EXPECT_EQ(complete("zentavo lo"), "loan\tSolve a loan's present value, rate, term or payment\n");
  EXPECT_EQ(complete("zentavo loan --pr"), "--present-value\tThe amount of the loan\n");
  EXPECT_EQ(complete("zentavo investment --frequency s"), "semi-annually\tThe compounding\n");
  EXPECT_EQ(complete("zentavo npv -O t"), "text\tThe output format\ntsv\tThe output format\n");
}

// Python's json and csv modules read what the machine formats wrote: the JSON object,
// and the first row of the CSV and the TSV under their headers, each printed back as
// one JSON object by format, flows split into numbers and numeric fields as numbers.
constexpr const char* kReadFormats = R"(
import csv, json, sys
def value(key, text):
    if key == "flows":
        return [float(x) for x in text.split()]
    try:
        return float(text)
    except ValueError:
        return text
read = {"json": json.load(open(sys.argv[1]))}
for name, path, dialect in (("csv", sys.argv[2], "excel"), ("tsv", sys.argv[3], "excel-tab")):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f, dialect=dialect))
    read[name] = {key: value(key, text) for key, text in rows[0].items()}
    read[name + "_rows"] = len(rows)
print(json.dumps(read))
)";

// Debian's python3 where it is (a wrapper on the PATH may start slowly), else the
// one on the PATH.
std::string Python() {
  return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

// A number as the text format shows it, without its commas.
double TextNumber(std::string text) {
  // Without this, stod would stop at the first comma and read 1,000.00 as 1. It also ignores
  // whatever follows the number, and throws when the text does not begin with one.
  std::erase(text, ',');
  return std::stod(text);
}

TEST(Command, EveryFormatGivesTheNumbersOfTheText) {
  using Labels = std::vector<std::pair<std::string, std::string>>;  // text label, key
  // The labels must match the text output to the blank: the loan's rate label has two spaces
  // before its bracket, the savings calculators' has one.
  const Labels loan = {{"Present Value of the Loan", "present_value"},
                       {"Interest Rate  (10 = 10%)", "annual_rate_percent"},
                       {"Term of the Loan", "term_months"},
                       {"Payment Amount", "payment"},
                       {"Total Interest", "total_interest"}};
  // The three savings calculators share the rate's label and key and the term's key; the other
  // labels and keys are passed in.
  const auto savings = [](const std::string& first, const std::string& firstKey,
                          const std::string& second, const std::string& secondKey,
                          const std::string& term) {
    return Labels{{first, firstKey},
                  {"Interest Rate (10 = 10%)", "annual_rate_percent"},
                  {second, secondKey},
                  {term, "term_months"}};
  };
  const Labels investment = savings("Principal", "principal", "Final Value of Investment",
                                    "final_value", "Term of Investment");
  const Labels annuity =
      savings("Deposit", "deposit", "Final Value of Annuity", "final_value", "Term of Annuity");
  const Labels withdrawal = savings("Withdrawal", "withdrawal", "Principal", "principal", "Term");
  const Labels npv = {{"Discount Rate (%)", "discount_rate_percent"},
                      {"Initial Investment", "investment"},
                      {"Net Present Value", "npv"}};
  const Labels irr = {{"Estimated IRR   (%)", "estimate_percent"},
                      {"Initial Investment", "investment"},
                      {"Actual IRR      (%)", "irr_percent"}};
  struct Case {
    std::vector<std::string> args;
    // Points to one of the tables above, which live as long as the cases do.
    const Labels* labels;
  };
  // The cases leave out a different value each time, so that each result is solved for: the loan's
  // payment, term, rate and present value in turn, then the investment's final value, term and
  // rate. The annuity solves for its final value and its deposit, the withdrawal for its principal
  // and its rate. One amount is typed with a comma, which the machine formats must still give as a
  // plain number.
  const Case cases[] = {
      {{"loan", "--present-value", "10000", "--rate", "7.42", "--months", "60", "--start",
        "3/2027"},
       &loan},
      {{"loan", "--present-value", "100,000", "--rate", "10", "--payment", "877.57", "--start",
        "1/1990"},
       &loan},
      {{"loan", "--present-value", "10000", "--months", "60", "--payment", "200", "--start",
        "1/1990"},
       &loan},
      {{"loan", "--rate", "10", "--months", "360", "--payment", "877.57", "--start", "1/1990"},
       &loan},
      {{"investment", "--principal", "1000", "--rate", "10", "--months", "12", "--frequency",
        "daily"},
       &investment},
      {{"investment", "--principal", "1000", "--rate", "10", "--final-value", "2000", "--frequency",
        "monthly"},
       &investment},
      {{"investment", "--principal", "1000", "--final-value", "2000", "--months", "84",
        "--frequency", "monthly"},
       &investment},
      {{"annuity", "--deposit", "100", "--rate", "6", "--months", "12", "--frequency", "bi-weekly"},
       &annuity},
      {{"annuity", "--rate", "6", "--final-value", "1233.56", "--months", "12", "--frequency",
        "monthly"},
       &annuity},
      {{"withdrawal", "--withdrawal", "100", "--rate", "6", "--months", "12", "--frequency",
        "quarterly"},
       &withdrawal},
      {{"withdrawal", "--withdrawal", "86.07", "--principal", "1000", "--months", "12",
        "--frequency", "monthly"},
       &withdrawal},
      {{"npv", "--rate", "10", "--investment", "1000", "400", "400", "400"}, &npv},
      {{"irr", "--estimate", "10", "--investment", "1000", "400", "400", "400"}, &irr},
  };
  test_kit::RunDirectory dir("zentavo-formats", test_kit::SettingsFile::None);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2]);
    std::vector<std::string> args = {ZENTAVO_BINARY};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The text output is the reference: the machine formats come from the same arguments with only
    // --format added, so any difference lies in how the answer is written.
    const auto text = RunCommand(args);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    for (const char* format : {"json", "csv", "tsv"}) {
      std::vector<std::string> machine = args;
      machine.insert(machine.end(), {"--format", format});
      const auto out = RunCommand(machine);
      ASSERT_EQ(out.exitCode, 0) << out.err;
      // The same three files are overwritten for each case. The assertion before this line stops
      // the test on a failed run, so Python never reads an answer left over from the case before.
      dir.WriteFile(std::string("answer.") + format, out.out);
    }
    const auto read =
        RunCommand({Python(), "-c", kReadFormats, (dir.Path() / "answer.json").string(),
                    (dir.Path() / "answer.csv").string(), (dir.Path() / "answer.tsv").string()});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    const nlohmann::json formats = nlohmann::json::parse(read.out);
    // The Python script adds this count next to the first row. Only that row is compared below, so
    // a stray second row would otherwise go unnoticed.
    EXPECT_EQ(formats["csv_rows"], 1);
    EXPECT_EQ(formats["tsv_rows"], 1);
    // The three have the same keys.
    std::vector<std::string> keys;
    for (const auto& item : formats["json"].items())
      keys.push_back(item.key());
    for (const char* format : {"csv", "tsv"}) {
      std::vector<std::string> delimited;
      for (const auto& item : formats[format].items())
        delimited.push_back(item.key());
      // Both lists are sorted, so the order of the columns is not judged; only a missing or an
      // additional key fails.
      std::sort(delimited.begin(), delimited.end());
      std::vector<std::string> sorted = keys;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(delimited, sorted) << format;
    }
    std::map<std::string, std::string> shown;
    std::istringstream lines(text.out);
    for (std::string line; std::getline(lines, line);) {
      // The line is cut at its first colon and blank: "Cash Flow #  1: 400" is stored as "Cash
      // Flow #  1" with the value "400". Lines without that pair are passed over, and a label that
      // comes twice keeps its last value.
      const std::size_t colon = line.find(": ");
      if (colon != std::string::npos) shown[line.substr(0, colon)] = line.substr(colon + 2);
    }
    for (const auto& [label, key] : *c.labels) {
      // This has to come before shown[label], because the index operator would insert an empty
      // string for a missing label and stod would then throw instead of naming the label.
      ASSERT_EQ(shown.count(label), 1u) << label << " in\n" << text.out;
      const double number = TextNumber(shown[label]);
      for (const char* format : {"json", "csv", "tsv"}) {
        // Exact equality of doubles is right here, since both sides are parsed from decimal text:
        // 10 and 10.00 give the same double, and Python prints a float with enough digits to read
        // back unchanged. A machine format with more decimals than the text would fail. A cell
        // that Python left as text makes get<double> throw.
        EXPECT_EQ(formats[format][key].get<double>(), number) << format << " " << key;
      }
    }
    if (c.args[0] == "npv" || c.args[0] == "irr") {
      // The text numbers its flows from 1 and the arrays from 0, hence k - 1. The loop ends at the
      // first number that is not shown; asking with count adds no entry to the map. The label has
      // two blanks before a single digit.
      for (std::size_t k = 1; shown.count("Cash Flow #  " + std::to_string(k)) == 1; ++k) {
        const double flow = TextNumber(shown["Cash Flow #  " + std::to_string(k)]);
        for (const char* format : {"json", "csv", "tsv"}) {
          EXPECT_EQ(formats[format]["flows"][k - 1].get<double>(), flow) << format;
        }
      }
    }
  }
}

// The 1,000 at 12 % from January 1990: twelve payment rows with the report's figures,
// and the year's totals the report's; the payments' rounded figures add up to them
// within half a cent a payment, as the report's own lines do.
TEST(Command, TheSchedulesRowsAreTheReportsFigures) {
  const std::vector<std::string> loan = {ZENTAVO_BINARY, "loan",   "--present-value", "1000",
                                         "--rate",       "12",     "--months",        "12",
                                         "--start",      "1/1990", "--schedule"};
  const auto report = RunCommand(loan);
  ASSERT_EQ(report.exitCode, 0) << report.err;
  std::vector<std::array<double, 3>> lines;  // balance, principal, interest
  std::map<std::string, double> totals;
  std::istringstream text(report.out);
  for (std::string line; std::getline(text, line);) {
    // A payment row starts like "Jan 1990 ": three letters, then the year between blanks at offset
    // 3, then the figures from offset 9. The length is tested first because substr throws when its
    // start lies past the end of a short line.
    if (line.size() > 9 && line.substr(3, 6) == " 1990 ") {
      std::istringstream figures(line.substr(9));
      std::string balance, principal, interest;
      figures >> balance >> principal >> interest;
      lines.push_back({TextNumber(balance), TextNumber(principal), TextNumber(interest)});
    } else if (line.rfind("YTD ", 0) == 0) {
      // From "YTD Principal  =  1,000.00" this takes the word between offset 4 and the next blank
      // as the key, and the number after the equals sign; stod skips the blanks in front of it.
      totals[line.substr(4, line.find(' ', 4) - 4)] = TextNumber(line.substr(line.find('=') + 1));
    }
  }
  // This must stop the test, as the loop below indexes twelve lines without checking again.
  ASSERT_EQ(lines.size(), 12u) << report.out;

  std::vector<std::string> json = loan;
  json.insert(json.end(), {"-O", "json"});
  const auto out = RunCommand(json);
  ASSERT_EQ(out.exitCode, 0) << out.err;
  const nlohmann::json answer = nlohmann::json::parse(out.out);
  const nlohmann::json& payments = answer["payments"];
  ASSERT_EQ(payments.size(), 12u);
  double interest = 0;
  double principal = 0;
  for (std::size_t k = 0; k < 12; ++k) {
    // "1990-01" is seven characters, so with its terminating null it just fills the buffer.
    char month[8];
    std::snprintf(month, sizeof month, "1990-%02zu", k + 1);
    EXPECT_EQ(payments[k]["month"], month);
    EXPECT_EQ(payments[k]["balance"].get<double>(), lines[k][0]) << k;
    EXPECT_EQ(payments[k]["principal"].get<double>(), lines[k][1]) << k;
    EXPECT_EQ(payments[k]["interest"].get<double>(), lines[k][2]) << k;
    interest += payments[k]["interest"].get<double>();
    principal += payments[k]["principal"].get<double>();
  }
  ASSERT_EQ(answer["years"].size(), 1u);
  EXPECT_EQ(answer["years"][0]["year"], 1990);
  EXPECT_EQ(answer["years"][0]["interest"].get<double>(), totals["Interest"]);
  EXPECT_EQ(answer["years"][0]["principal"].get<double>(), totals["Principal"]);
  // The tolerance is 12 × 0.005 = 0.06: with 66.18 of interest for the year, the twelve rounded
  // figures may add up to anything from 66.12 to 66.24.
  EXPECT_NEAR(interest, totals["Interest"], 12 * 0.005);
  EXPECT_NEAR(principal, totals["Principal"], 12 * 0.005);

  // The CSV's rows are the JSON's, and with --totals its one year.
  std::vector<std::string> csv = loan;
  csv.insert(csv.end(), {"-O", "csv"});
  const auto rows = RunCommand(csv);
  std::istringstream csvLines(rows.out);
  std::string header;
  std::getline(csvLines, header);
  EXPECT_EQ(header, "month,balance,principal,interest");
  for (std::size_t k = 0; k < 12; ++k) {
    std::string row;
    std::getline(csvLines, row);
    char expected[96];
    // The expected row is rebuilt from the report's figures with two decimals and no thousands
    // commas, which would split a field: January is 1990-01,1000.00,78.85,10.00.
    std::snprintf(expected, sizeof expected, "%s,%.2f,%.2f,%.2f",
                  payments[k]["month"].get<std::string>().c_str(), lines[k][0], lines[k][1],
                  lines[k][2]);
    EXPECT_EQ(row, expected);
  }
  csv.emplace_back("--totals");
  // With --totals the yearly row takes the place of the monthly ones, and interest comes before
  // principal, the other way round from the monthly columns.
  EXPECT_EQ(RunCommand(csv).out, "year,interest,principal\n1990,66.18,1000.00\n");
}

// Standard input as the file of rows, from the real command.
TEST(Command, RowsFromStandardInput) {
  test_kit::RunDirectory dir("zentavo-rows", test_kit::SettingsFile::None);
  // The flows share one CSV field, separated by blanks. Rows are numbered as lines of the file, so
  // the header is row 1 and the bad flow x is in row 3.
  dir.WriteFile("rows.csv", "rate,investment,flows\n10,1000,400 400 400\n10,1000,x\n");
  const auto result = RunCommand({"sh", "-c", "exec \"$0\" npv --input - -O csv < \"$1\"",
                                  ZENTAVO_BINARY, (dir.Path() / "rows.csv").string()});
  // A refused row does not stop the run: row 2 is still answered, and the refusal shows in the
  // exit code.
  EXPECT_EQ(result.exitCode, 1);
  // The refused row keeps the inputs that could be read and leaves flows and npv empty, so every
  // row has the same columns. Its message contains a comma and is therefore quoted here, while
  // standard error carries it unquoted.
  EXPECT_EQ(result.out,
            "row,calculator,discount_rate_percent,investment,flows,npv,status,message,notes,"
            "warnings\n"
            "2,npv,10.00,1000.00,400.00 400.00 400.00,-5.26,ok,,,\n"
            "3,npv,10.00,1000.00,,,refused,\"flow 1 'x': the field takes digits, one '.' and "
            "one '-', not 'x'\",,\n");
  EXPECT_EQ(result.err,
            "zentavo npv: row 3: flow 1 'x': the field takes digits, one '.' and one '-', not "
            "'x'\n");
}

// The completions offer every option a subcommand's help names, and no other.
TEST(Command, CompletionsOfferTheOptionsTheHelpNames) {
  // Completion is run without a terminal by filling in the variables bash would set on Tab: the
  // words typed, the index of the word being completed, the line, and the cursor at its end. The
  // function leaves its candidates in COMPREPLY. If there are none, printf still writes one empty
  // line, which becomes an empty name in the set and fails the comparison.
  const std::string script =
      "source /usr/share/bash-completion/bash_completion; source \"$1\"; "
      "COMP_WORDS=(zentavo \"$2\" --); COMP_CWORD=2; COMP_LINE=\"zentavo $2 --\"; "
      "COMP_POINT=${#COMP_LINE}; _zentavo; printf '%s\\n' \"${COMPREPLY[@]}\" | sort";
  for (const char* name : {"loan", "investment", "annuity", "withdrawal", "npv", "irr"}) {
    const auto help = RunCommand({ZENTAVO_BINARY, name, "--help"});
    std::set<std::string> named;
    std::istringstream words(help.out);
    for (std::string word; words >> word;) {
      // Options stand in the help's prose and usage lines with punctuation attached:
      // "[--schedule]," loses its comma and closing bracket here, and its opening bracket below.
      while (!word.empty() && std::string(",.;)]").find(word.back()) != std::string::npos) {
        word.pop_back();
      }
      if (word.rfind("[", 0) == 0) word.erase(0, 1);
      // A bare "--" is no option, and a word with an equals sign is an option together with its
      // value, so neither is counted.
      if (word.rfind("--", 0) == 0 && word.size() > 2 && word.find('=') == std::string::npos) {
        named.insert(word);
      }
    }
    const auto bash = RunCommand(
        {"bash", "--norc", "-c", script, "bash", (kCompletions / "zentavo.bash").string(), name});
    std::set<std::string> offered;
    std::istringstream lines(bash.out);
    for (std::string line; std::getline(lines, line);)
      offered.insert(line);
    // Comparing sets lets the help name an option many times and in any order; what differs either
    // way fails.
    EXPECT_EQ(offered, named) << name << ": " << bash.err;
  }
}

}  // namespace
