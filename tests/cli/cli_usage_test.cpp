// The subcommands' refusals: a bad use of the command gets one line naming the problem
// and exit status 2, before anything is computed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/subcommands.h"
#include "headless/headless.h"

namespace {

// The parameter's type lets a test write its arguments as a braced list.
CommandOutput RunCommand(const std::vector<std::string_view>& args) {
  return RunSubcommand(args);
}

// A fault in a single option is named ahead of values left out: the repeated --rate is reported
// although the present value and the term are absent too. With "--rate=" the following 12 is not
// taken as its value.
TEST(CliUsageTest, BadUsesNameTheProblemInOneLine) {
  struct Case {
    std::vector<std::string_view> args;
    std::string err;
  };
  // Several cases sit just past a limit. 123456789012 has twelve digits, and 15 characters with
  // its commas, where the field takes 11, as in 999,999,999. The lender's name has 30 characters
  // against 29. After --estimate and its 10, irr gets 16 flows, one over 15. In the last case "--"
  // ends the options, so "--5" is read as a flow and fails as a number, not as an unknown option.
  const Case cases[] = {
      {{"loan", "--rate", "12", "--months", "12", "--present-value", "1000", "--colour"},
       "zentavo loan: unknown option '--colour'; try 'zentavo loan --help'\n"},
      {{"loan", "-r", "12"}, "zentavo loan: unknown option '-r'; try 'zentavo loan --help'\n"},
      {{"loan", "--present-value", "1000", "--months", "12", "--payment"},
       "zentavo loan: '--payment' needs a value; try 'zentavo loan --help'\n"},
      {{"loan", "--rate=", "12"},
       "zentavo loan: '--rate' needs a value; try 'zentavo loan --help'\n"},
      {{"loan", "--present-value", "1000", "--rate", "12", "--months", "12", "--payment", "90"},
       "zentavo loan: give three of --present-value, --rate, --months or --years, and --payment, "
       "not all four: the fourth is solved; try 'zentavo loan --help'\n"},
      {{"loan", "--present-value", "1000", "--months", "12"},
       "zentavo loan: give three of --present-value, --rate, --months or --years, and --payment: "
       "--rate and --payment are missing; try 'zentavo loan --help'\n"},
      {{"loan", "--rate", "12", "--rate", "11"},
       "zentavo loan: '--rate' is given twice; try 'zentavo loan --help'\n"},
      {{"loan", "--present-value", "1000", "--rate", "12", "--months", "12", "--years", "1"},
       "zentavo loan: give --months or --years, not both; try 'zentavo loan --help'\n"},
      {{"loan", "--present-value", "1000", "--rate", "12", "--months", "12", "--lender", "Bank"},
       "zentavo loan: '--lender' goes with '--schedule'; try 'zentavo loan --help'\n"},
      {{"loan", "--present-value", "1000", "--rate", "12", "--months", "12", "12"},
       "zentavo loan: unexpected argument '12'; try 'zentavo loan --help'\n"},
      // Each value as its field takes typed keys: its characters, its width, no minus.
      {{"loan", "--present-value", "1,00", "--rate", "12", "--months", "12"},
       "zentavo loan: --present-value '1,00': a thousands comma out of place (they stand between "
       "groups of three digits, as in 10,000 or 1,234.56); try 'zentavo loan --help'\n"},
      {{"loan", "--present-value", "1000", "--rate", "1,2", "--months", "12"},
       "zentavo loan: --rate '1,2': the field takes digits and one '.', not ','; try 'zentavo "
       "loan --help'\n"},
      {{"loan", "--present-value", "-1000", "--rate", "12", "--months", "12"},
       "zentavo loan: --present-value '-1000': the field takes digits and one '.', not '-'; try "
       "'zentavo loan --help'\n"},
      {{"loan", "--present-value", "123456789012", "--rate", "12", "--months", "12"},
       "zentavo loan: --present-value '123456789012': wider than the field's 11 characters, its "
       "commas counted: the largest value it takes is 999,999,999; try 'zentavo loan --help'\n"},
      {{"loan", "--present-value", "1000", "--rate", "1.2.3", "--months", "12"},
       "zentavo loan: --rate '1.2.3': the field takes one '.'; try 'zentavo loan --help'\n"},
      {{"loan", "--present-value", "1000", "--rate", "12", "--months", "1.5"},
       "zentavo loan: --months '1.5': the field takes digits only, not '.'; try 'zentavo loan "
       "--help'\n"},
      {{"loan", "--present-value", "1000", "--rate", "12", "--months", "12", "--start", "1990"},
       "zentavo loan: --start '1990': give the month and year as M/YYYY; try 'zentavo loan "
       "--help'\n"},
      {{"loan", "--present-value", "1000", "--rate", "12", "--months", "12", "--schedule",
        "--lender", "A name longer than the field's"},
       "zentavo loan: --lender 'A name longer than the field's': longer than the field's 29 "
       "characters; try 'zentavo loan --help'\n"},
      {{"investment", "--principal", "1000", "--rate", "10", "--months", "12"},
       "zentavo investment: '--frequency' is missing: give one of daily, monthly, quarterly, "
       "semi-annually or annually; try 'zentavo investment --help'\n"},
      {{"annuity", "--deposit", "100", "--rate", "6", "--months", "12", "--frequency", "daily"},
       "zentavo annuity: --frequency 'daily': give one of bi-weekly, monthly, quarterly, "
       "semi-annually or annually; try 'zentavo annuity --help'\n"},
      {{"withdrawal", "--withdrawal", "100", "--rate", "6", "--frequency", "monthly"},
       "zentavo withdrawal: give three of --withdrawal, --rate, --principal, and --months or "
       "--years: --principal and --months or --years are missing; try 'zentavo withdrawal "
       "--help'\n"},
      {{"npv", "--investment", "1000", "400"},
       "zentavo npv: '--rate' is missing; try 'zentavo npv --help'\n"},
      {{"irr", "--estimate", "10", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
        "13", "14", "15", "16"},
       "zentavo irr: 16 flows: the form takes 15 at most; try 'zentavo irr --help'\n"},
      {{"npv", "--rate", "10", "--", "--5"},
       "zentavo npv: flow 1 '--5': the field takes one '-'; try 'zentavo npv --help'\n"},
  };
  for (const Case& c : cases) {
    const CommandOutput out = RunCommand(c.args);
    EXPECT_EQ(out.ExitCode, 2) << c.err;
    // The whole of Err is compared, so a second message or a changed line end fails as well.
    EXPECT_EQ(out.Err, c.err);
    // Nothing may reach the output before the arguments have been accepted.
    EXPECT_EQ(out.Out, "") << c.err;
  }
}

TEST(CliUsageTest, EachSubcommandHasItsHelp) {
  // The names are listed by hand, so a new subcommand is covered only once it is added here.
  for (std::string_view name : {"loan", "investment", "annuity", "withdrawal", "npv", "irr"}) {
    const CommandOutput out = RunCommand({name, "--help"});
    EXPECT_EQ(out.ExitCode, 0) << name;
    // The space after the name makes it match as a whole word.
    EXPECT_NE(out.Out.find("zentavo " + std::string(name) + " "), std::string::npos) << out.Out;
    // The common help must name the subcommand too, not just its own page.
    EXPECT_NE(SubcommandsHelp().find("zentavo " + std::string(name) + " "), std::string::npos);
    // Help that was asked for is a result: it goes to the output with status 0, and Err stays
    // empty.
    EXPECT_EQ(out.Err, "") << name;
  }
}

// Without --start the payments start in the month after today, as on the form; in
// December 9999 in that month itself, the last one a four-digit year holds.
TEST(CliUsageTest, WithoutAStartTheMonthAfterTodayUpToDecember9999) {
  struct Case {
    std::int32_t year, month;
    const char* start;
  };
  // January moves on to February, and December rolls over into the next year. A month after
  // December 9999 would need a five-digit year, so that one stays put.
  const Case cases[] = {{2027, 1, "2027-02"}, {2027, 12, "2028-01"}, {9999, 12, "9999-12"}};
  for (const Case& c : cases) {
    HeadlessOptions options;
    options.start.year = c.year;
    options.start.month = c.month;
    // The date has to be set before the command runs, since the arguments carry no --start for it
    // to use.
    HeadlessReset(options);
    const CommandOutput out = RunCommand(
        {"loan", "--present-value", "1000", "--rate", "12", "--months", "12", "-O", "csv"});
    EXPECT_EQ(out.ExitCode, 0) << out.Err;
    // The commas on both sides make the date match a complete CSV field.
    EXPECT_NE(out.Out.find(std::string(",") + c.start + ","), std::string::npos) << out.Out;
  }
  // Later tests in the same process would otherwise run with December 9999 as today. EXPECT checks
  // do not leave the test, so this line is reached after a failed one too.
  HeadlessReset();
}

// A dash followed by a digit or a point begins a flow, so -100 and -.5 need no "--" before them,
// whereas "-r" is refused as an option.
TEST(CliUsageTest, NegativeFlowsAndOptionsWithEquals) {
  const CommandOutput out =
      RunCommand({"npv", "--rate=10", "--investment=0", "-100", "-.5", "200"});
  EXPECT_EQ(out.ExitCode, 0) << out.Err;
  EXPECT_NE(out.Out.find("Cash Flow #  1: -100\n"), std::string::npos) << out.Out;
  // The flow is shown as typed, without a zero before the point.
  EXPECT_NE(out.Out.find("Cash Flow #  2: -.5\n"), std::string::npos) << out.Out;
}

// What the form shows only on a line, without a box, still ends with status 1 when no
// answer came of it: an overflow, and a schedule for a solved term the schedule cannot hold.
TEST(CliUsageTest, AnOverflowOrATermWithoutScheduleExitsWithOne) {
  // One month at 1% a year takes off less than a thousandth, so the principal solved from this
  // final value is about as large, twelve digits long.
  const CommandOutput overflow =
      RunCommand({"investment", "--rate", "1", "--final-value", "999999999999", "--months", "1",
                  "--frequency", "monthly"});
  EXPECT_EQ(overflow.ExitCode, 1);
  // Searching backwards from position 0 can match only at position 0, so this tests what the
  // output starts with.
  EXPECT_EQ(overflow.Out.rfind("Principal: OVERFLOW\n", 0), 0u) << overflow.Out;
  // The message names --principal, the value being solved, though it was not on the command line.
  EXPECT_EQ(overflow.Err, "zentavo investment: --principal: OVERFLOW\n");

  // The first month's interest is 10.00, so a payment of 10.01 repays a single cent of the 1000.
  // ln(1001) / ln(1.01) is 694.3, rounded up to a term of 695 months, far beyond the 360 a
  // schedule can hold.
  const std::vector<std::string_view> longTerm = {
      "loan", "--present-value", "1000", "--rate", "12", "--payment", "10.01", "--start", "1/1990"};
  // Without --schedule the long term is a valid answer and the status is 0.
  const CommandOutput shown = RunCommand(longTerm);
  EXPECT_EQ(shown.ExitCode, 0);
  EXPECT_NE(shown.Out.find("Term of the Loan: 695\nPayment Amount: 10.01\n"), std::string::npos)
      << shown.Out;
  // The line break right after the colon shows that the total is left blank for this term.
  EXPECT_NE(shown.Out.find("Total Interest:\n"), std::string::npos) << shown.Out;
  // The second run differs from the first in this one option, so the refusal can come only from
  // the schedule.
  std::vector<std::string_view> withSchedule = longTerm;
  withSchedule.emplace_back("--schedule");
  const CommandOutput refused = RunCommand(withSchedule);
  EXPECT_EQ(refused.ExitCode, 1);
  // The solved term is not shown either once the schedule is refused.
  EXPECT_EQ(refused.Out, "");
  // The text is the one a typed --months 400 gets, but it is put down to --schedule, because here
  // the term was solved and not given.
  EXPECT_EQ(refused.Err,
            "zentavo loan: --schedule: The Number Of Payments may not be greater than 30 years or "
            "360 monthly Payments.  Please enter a smaller value.\n");
}

}  // namespace
