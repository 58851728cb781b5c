// The subcommands' answers beyond the text format: the keys of JSON and CSV, how a
// refusal or an overflow is written, the answers that are not answers flagged, values
// as people type them, and the help of each subcommand.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/subcommands.h"
#include "finance/loan_math.h"
#include "finance/loan_terms.h"
#include "finance/savings_terms.h"

namespace {

using Json = nlohmann::ordered_json;

// Subcommands are run in process, and their exit status, standard output and standard error are
// checked. Tables of argument lists are run as they stand or with a format added; JSON is parsed
// back, while text, CSV and help are compared or searched as strings. Status 0 goes with an
// answer, 1 with a refusal or an overflow, which the machine formats still write out, and 2 with a
// bad use, which leaves standard output empty. Arguments are views, so the strings behind them
// must live until the call returns.
CommandOutput RunCommand(const std::vector<std::string_view>& args) {
  return RunSubcommand(args);
}

// The order returned is the order in the output, because Json is the ordered variant; with the
// sorting one a misplaced key would go unnoticed.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items())
    keys.push_back(item.key());
  return keys;
}

// The value solved for has its key among the given ones: a loan of 1000 at 12 % over 12 months
// still lists payment. A value left out keeps its key too, as the investment does in the npv case.
TEST(CliAnswersTest, EachCalculatorHasItsKeysInOrder) {
  struct Case {
    std::vector<std::string_view> args;
    std::vector<std::string> keys;
  };
  // These keys end the object of each calculator, so a case lists only the keys before them.
  const std::vector<std::string> status = {"status", "message", "notes", "warnings"};
  const Case cases[] = {
      {{"loan", "--present-value", "1000", "--rate", "12", "--months", "12", "--start", "1/1990"},
       {"calculator", "present_value", "annual_rate_percent", "term_months", "term_unit", "payment",
        "start", "total_interest", "solved"}},
      {{"investment", "--principal", "1000", "--rate", "10", "--months", "12", "--frequency",
        "daily"},
       {"calculator", "principal", "annual_rate_percent", "final_value", "term_months", "term_unit",
        "frequency", "solved"}},
      {{"annuity", "--deposit", "100", "--rate", "6", "--months", "12", "--frequency", "monthly"},
       {"calculator", "deposit", "annual_rate_percent", "final_value", "term_months", "term_unit",
        "frequency", "solved"}},
      {{"withdrawal", "--principal", "1000", "--rate", "6", "--months", "12", "--frequency",
        "monthly"},
       {"calculator", "withdrawal", "annual_rate_percent", "principal", "term_months", "term_unit",
        "frequency", "solved"}},
      {{"npv", "--rate", "10", "400"},
       {"calculator", "discount_rate_percent", "investment", "flows", "npv"}},
      {{"irr", "--estimate", "10", "--investment", "1000", "1100"},
       {"calculator", "estimate_percent", "investment", "flows", "irr_percent"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> args = c.args;
    // The format's value must stay the last argument, since the CSV run below replaces just that
    // element.
    args.insert(args.end(), {"--format", "json"});
    const CommandOutput json = RunCommand(args);
    // This stops the test before the parse, which throws on text that is not JSON.
    ASSERT_EQ(json.ExitCode, 0) << json.Err;
    std::vector<std::string> keys = c.keys;
    keys.insert(keys.end(), status.begin(), status.end());
    const Json object = Json::parse(json.Out);
    EXPECT_EQ(Keys(object), keys) << json.Out;
    EXPECT_EQ(object["calculator"], std::string(c.args[0]));
    EXPECT_EQ(object["status"], "ok");
    EXPECT_TRUE(object["message"].is_null());
    // The same keys head the CSV, and tab-separated the TSV.
    args.back() = "csv";
    const CommandOutput csv = RunCommand(args);
    std::string header;
    for (const std::string& key : keys)
      header += (header.empty() ? "" : ",") + key;
    EXPECT_EQ(csv.Out.substr(0, csv.Out.find('\n')), header);
    // Two line ends mean one header and one row; a line break inside a cell would raise the count.
    EXPECT_EQ(std::count(csv.Out.begin(), csv.Out.end(), '\n'), 2) << csv.Out;
  }
}

// A refusal is still an answer in the machine formats, with the box's words; a bad use
// is not (nothing on standard output, exit status 2).
TEST(CliAnswersTest, RefusalsOverflowsAndEmptyLinesInJson) {
  // An empty message stands for a JSON null, and an empty nullKey means that no value is checked
  // for null.
  struct Case {
    std::vector<std::string_view> args;
    int exitCode;
    std::string status;
    std::string message;
    std::string nullKey;  // a value the form leaves empty, and so do the formats
  };
  // Two of these are answers with a gap. At 12 % a loan of 1000 costs 10 interest in its first
  // month, so a payment of 10.01 repays one cent of it and takes about 695 months, too long for a
  // total interest. At 6 % a principal of 100000 earns 500 a month, so withdrawing 400 never uses
  // it up and there is no term.
  const Case cases[] = {
      {{"loan", "--present-value", "1000", "--rate", "60", "--months", "12", "--start", "1/1990"},
       1,
       "refused",
       "--payment: To Calculate the Payment the Following fields must be filled in: Present Value "
       "Interest Rate # of Payments Present Value must be $1.00 or more Interest Rate must be "
       "between .1% and 50% # of Payments must be between 1-360.",
       "payment"},
      {{"loan", "--present-value", "1000", "--rate", "12", "--payment", "10.01", "--start",
        "1/1990"},
       0,
       "ok",
       "",
       "total_interest"},
      {{"investment", "--rate", "1", "--final-value", "999999999999", "--months", "1",
        "--frequency", "monthly"},
       1,
       "overflow",
       "--principal: OVERFLOW",
       ""},
      {{"withdrawal", "--withdrawal", "400", "--rate", "6", "--principal", "100000", "--frequency",
        "monthly"},
       0,
       "ok",
       "",
       "term_months"},
      {{"npv", "--rate", "-100", "--investment", "100", "50"},
       1,
       "refused",
       "--rate '-100': The Discount Rate must be greater than -100 %.",
       "npv"},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> args = c.args;
    // The tests spell the format option in several ways (-O json, -Ojson, --format json,
    // --format=json), so each of these spellings is exercised.
    args.insert(args.end(), {"-O", "json"});
    const CommandOutput out = RunCommand(args);
    EXPECT_EQ(out.ExitCode, c.exitCode) << out.Err;
    const Json object = Json::parse(out.Out);
    EXPECT_EQ(object["status"], c.status) << out.Out;
    if (c.message.empty()) {
      EXPECT_TRUE(object["message"].is_null()) << out.Out;
    } else {
      EXPECT_EQ(object["message"], c.message);
      // Standard error puts the program and subcommand before the message, hence a search and not
      // a comparison.
      EXPECT_NE(out.Err.find(c.message), std::string::npos) << out.Err;
    }
    if (!c.nullKey.empty()) {
      // The object is const, so [] adds nothing: the key must be present. On a mutable object a
      // missing key would be inserted as null and the check would pass wrongly.
      EXPECT_TRUE(object[c.nullKey].is_null()) << out.Out;
    }
    // A value left empty on an answer has its reason in the notes.
    if (c.status == "ok" && !c.nullKey.empty()) {
      // The size is asserted first because the next line reads element 0.
      ASSERT_EQ(object["notes"].size(), 1u) << out.Out;
      // A search backwards from position 0 can match only at the start, so this tests for a
      // prefix: the note opens with the key it explains.
      EXPECT_EQ(object["notes"][0].get<std::string>().rfind(c.nullKey + ": ", 0), 0u);
    }
  }
  // The overflow's amount is given, never cut.
  const CommandOutput overflow =
      RunCommand({"investment", "--rate", "1", "--final-value", "999999999999", "--months", "1",
                  "--frequency", "monthly", "-Ojson"});
  // 999,999,999,999 divided by 1 + 0.01/12 is about 9.992e11. The bound leaves room for rounding,
  // yet a value that had lost a digit would fail.
  EXPECT_GT(Json::parse(overflow.Out)["principal"].get<double>(), 9e11);

  // A rate that is no number is a bad use, so even with JSON asked for no object is written.
  const CommandOutput badUse = RunCommand({"loan", "--rate", "x", "-O", "json"});
  EXPECT_EQ(badUse.ExitCode, 2);
  EXPECT_EQ(badUse.Out, "");
}

// Flagged on standard error and in "warnings", the exit status and the text as they
// were.
TEST(CliAnswersTest, AnswersThatAreNotAnswersAreFlagged) {
  // The warnings stand without the prefix that standard error adds, and in the order they are
  // given.
  struct Case {
    std::vector<std::string_view> args;
    std::vector<std::string> warnings;
    std::string textLine;  // a line of the text, as the form shows it
  };
  // Some of the sums: flows of 100 and 100 are worth only 200 + 400 = 600 at -50 %, short of the
  // 1000 invested. 99,999,999.9 doubled four times is 1,599,999,998.40, one character wider than
  // the line. A loan of 1,000,000 at 0.1 % costs 83.33 interest in its first month, so a payment
  // of 83.35 repays under two cents of it, which leads to 102,213 months.
  const Case cases[] = {
      {{"irr", "--estimate", "0", "--investment", "1000", "400", "400", "400"},
       {"the search ended at its first pass, as it does from an estimate below 0.012 %: 0.00 is "
        "where it started, not a rate of return; give an estimate such as 10"},
       "Actual IRR      (%): 0.00"},
      {{"irr", "--estimate", "10", "--investment", "1000", "100", "100"},
       {"the search ended at its bound of -50 %: no rate between -50 % and 1000 % makes the flows "
        "worth the investment, and -50.02 is none"},
       "Actual IRR      (%): -50.02"},
      {{"irr", "--estimate", "500", "--investment", "100", "1000", "1000"},
       {"the search ended at its bound of 1000 %: no rate between -50 % and 1000 % makes the flows "
        "worth the investment, and 1,000.00 is none"},
       "Actual IRR      (%): 1,000.00"},
      {{"withdrawal", "--withdrawal", "400", "--rate", "6", "--principal", "100000", "--frequency",
        "quarterly"},
       {"the term is empty, as on the form: the withdrawal is no larger than the interest the "
        "principal earns, so the principal is never used up"},
       "Term:"},
      {{"investment", "--principal", "99999999.9", "--rate", "100", "--years", "4", "--frequency",
        "annually"},
       {"--final-value: the form's line shows 1,599,999,998.4, the value 1,599,999,998.40 cut to "
        "its width"},
       "Final Value of Investment: 1,599,999,998.4"},
      {{"loan", "--present-value", "1,000,000", "--rate", "0.1", "--payment", "83.35", "--start",
        "1/2027"},
       {"the term solved, 102,213 months, is above 360: the form shows no total interest and "
        "offers no schedule for it",
        "--months: the form's line shows 1022, the term 102,213 cut to its width"},
       "Term of the Loan: 1022"},
  };
  for (const Case& c : cases) {
    const CommandOutput text = RunCommand(c.args);
    EXPECT_EQ(text.ExitCode, 0) << text.Err;
    // The line end is part of the search: it proves that nothing follows "Term:", and that 1022 is
    // not just the beginning of a longer number.
    EXPECT_NE(text.Out.find(c.textLine + "\n"), std::string::npos) << text.Out;
    std::string err;
    for (const std::string& warning : c.warnings) {
      err += "zentavo " + std::string(c.args[0]) + ": warning: " + warning + "\n";
    }
    // Standard error is compared whole, so a missing, extra or reordered warning fails as well as
    // a changed one.
    EXPECT_EQ(text.Err, err);
    std::vector<std::string_view> args = c.args;
    args.insert(args.end(), {"--format=json"});
    const CommandOutput json = RunCommand(args);
    EXPECT_EQ(json.ExitCode, 0);
    EXPECT_EQ(Json::parse(json.Out)["warnings"], Json(c.warnings)) << json.Out;
  }
}

// A payment of 1,280,260.69 on a loan of 1.9 gives a term that rounds to 0 months. That is a valid
// answer by itself, and only asking for its schedule turns it into a refusal.
TEST(CliAnswersTest, AScheduleOfNoPaymentsIsRefused) {
  const std::vector<std::string_view> args = {"loan",  "--present-value", "1.9",        "--rate",
                                              "18",    "--payment",       "1280260.69", "--start",
                                              "6/1995"};
  const CommandOutput shown = RunCommand(args);
  EXPECT_EQ(shown.ExitCode, 0);
  EXPECT_NE(shown.Out.find("Term of the Loan: 0\n"), std::string::npos) << shown.Out;
  for (const std::string_view format : {"text", "json", "csv"}) {
    std::vector<std::string_view> scheduled = args;
    scheduled.insert(scheduled.end(), {"--schedule", "--format", format});
    const CommandOutput refused = RunCommand(scheduled);
    EXPECT_EQ(refused.ExitCode, 1) << format;
    // The refusal reads the same whatever the format; only standard output differs, as the
    // branches below show.
    EXPECT_EQ(refused.Err,
              "zentavo loan: --schedule: the term solved is 0 months (a payment of 1,280,260.69 "
              "repays the loan at once), and a schedule of no payments is not shown\n");
    if (format == "text") {
      EXPECT_EQ(refused.Out, "");
    }
    if (format == "json") {
      EXPECT_EQ(Json::parse(refused.Out)["status"], "refused");
    }
    // A reader of the CSV still gets its columns, followed by no rows.
    if (format == "csv") {
      EXPECT_EQ(refused.Out, "month,balance,principal,interest\n");
    }
  }
}

// Values as the form shows them are taken back: thousands commas, names left empty.
TEST(CliAnswersTest, ValuesAsPeopleTypeThem) {
  const CommandOutput plain = RunCommand({"loan", "--present-value", "1234567", "--rate", "7.5",
                                          "--months", "240", "--start", "1/2027"});
  const CommandOutput commas = RunCommand({"loan", "--present-value", "1,234,567", "--rate", "7.5",
                                           "--months", "240", "--start", "1/2027"});
  EXPECT_EQ(commas.ExitCode, 0) << commas.Err;
  EXPECT_EQ(commas.Out, plain.Out);
  // Equal outputs alone would not show how the amount is printed: the form of the input does not
  // matter, the text has its commas either way.
  EXPECT_NE(commas.Out.find("Present Value of the Loan: 1,234,567\n"), std::string::npos);
  // The flow begins with a minus, yet it must be read as a value and not as an option.
  const CommandOutput cents =
      RunCommand({"npv", "--rate", "10", "--investment", "1,000.50", "-1,234.56", "-O", "json"});
  EXPECT_EQ(cents.ExitCode, 0) << cents.Err;
  EXPECT_EQ(Json::parse(cents.Out)["flows"], Json::parse("[-1234.56]"));

  // An empty name can be given as a separate empty argument or as nothing after the equals sign.
  // Both come back as empty strings, not as null.
  const CommandOutput named = RunCommand(
      {"loan", "--present-value", "1000", "--rate", "12", "--months", "12", "--start", "1/1990",
       "--schedule", "--lender", "Bank", "--borrower", "", "--purpose=", "-O", "json"});
  EXPECT_EQ(named.ExitCode, 0) << named.Err;
  const Json object = Json::parse(named.Out);
  EXPECT_EQ(object["lender"], "Bank");
  EXPECT_EQ(object["borrower"], "");
  EXPECT_EQ(object["purpose"], "");
  const CommandOutput report =
      RunCommand({"loan", "--present-value", "1000", "--rate", "12", "--months", "12", "--start",
                  "1/1990", "--schedule", "--borrower", ""});
  // Naming the borrower alone, even with an empty name, brings out the lender's line too, with
  // nothing after its colon.
  EXPECT_EQ(report.Out.rfind("Lending Institution : \nBorrower's Name     : \n", 0), 0u)
      << report.Out;
  // Only a name may be empty.
  EXPECT_EQ(RunCommand({"loan", "--rate", ""}).ExitCode, 2);
}

// What the command line itself refuses is echoed so that the terminal does not act on
// it, and no longer than a line.
TEST(CliAnswersTest, RefusedValuesAreEscapedAndCut) {
  struct Case {
    std::vector<std::string_view> args;
    std::string err;
  };
  // Control and non-ASCII bytes are echoed as visible escapes: the escape byte as \e, the bell as
  // \x07, byte 255 as \xff, a line break as \n. A long value is cut after 40 characters and gets
  // three dots, as the 53 characters of the lender's name show. The option --totals has two
  // conditions, and a missing --schedule is reported before an unsuitable format.
  const Case cases[] = {
      {{"loan", "--present-value", "\x1b]0;x\a", "--rate", "1", "--months", "2"},
       "zentavo loan: --present-value '\\e]0;x\\x07': the field takes digits and one '.', not a "
       "character outside printable ASCII; try 'zentavo loan --help'\n"},
      {{"loan", "--colour\xff"},
       "zentavo loan: unknown option '--colour\\xff'; try 'zentavo loan --help'\n"},
      {{"investment", "--principal", "1", "--rate", "1", "--months", "1", "--frequency",
        "weekly\nmonthly"},
       "zentavo investment: --frequency 'weekly\\nmonthly': give one of daily, monthly, quarterly, "
       "semi-annually or annually; try 'zentavo investment --help'\n"},
      {{"loan", "--present-value", "1000", "--rate", "12", "--months", "12", "--schedule",
        "--lender", "A lender whose name runs on and on and on, past forty"},
       "zentavo loan: --lender 'A lender whose name runs on and on and o...': longer than the "
       "field's 29 characters; try 'zentavo loan --help'\n"},
      {{"npv", "--rate", "10", "-O", "xml", "1"},
       "zentavo npv: --format 'xml': give one of text, json, csv or tsv; try 'zentavo npv "
       "--help'\n"},
      {{"loan", "--present-value", "1000", "--rate", "12", "--months", "12", "--totals"},
       "zentavo loan: '--totals' goes with '--schedule'; try 'zentavo loan --help'\n"},
      {{"loan", "--present-value", "1000", "--rate", "12", "--months", "12", "--schedule",
        "--totals"},
       "zentavo loan: '--totals' goes with --format csv or tsv; try 'zentavo loan --help'\n"},
      {{"loan", "-x"}, "zentavo loan: unknown option '-x'; try 'zentavo loan --help'\n"},
  };
  for (const Case& c : cases) {
    const CommandOutput out = RunCommand(c.args);
    EXPECT_EQ(out.ExitCode, 2) << c.err;
    // The whole line is compared, so the wording, the quoting and the closing hint are all fixed
    // here.
    EXPECT_EQ(out.Err, c.err);
    EXPECT_EQ(out.Out, "");
  }
}

TEST(CliAnswersTest, EachSubcommandsHelpSaysWhatAShellUserNeeds) {
  for (const std::string_view name :
       {"loan", "investment", "annuity", "withdrawal", "npv", "irr"}) {
    SCOPED_TRACE(name);
    const CommandOutput help = RunCommand({name, "-h"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_EQ(help.Err, "");
    EXPECT_EQ(help.Out.rfind("Usage: zentavo " + std::string(name) + " ", 0), 0u) << help.Out;
    // The two help options and the help subcommand must print the same text, so the checks below
    // need only one copy.
    EXPECT_EQ(RunCommand({name, "--help"}).Out, help.Out);
    EXPECT_EQ(RunCommand({"help", name}).Out, help.Out);
    for (const char* words : {"-O, --format FORMAT", "json", "csv or tsv", "--input FILE",
                              "Exit status: 0", "1 when", "2 for a bad use"}) {
      EXPECT_NE(help.Out.find(words), std::string::npos) << words;
    }
    // The help needs no knowledge of the form: no line numbers.
    for (char digit = '1'; digit <= '9'; ++digit) {
      EXPECT_EQ(help.Out.find(std::string("line ") + digit), std::string::npos);
    }
    // The search starts again one past each hit, so the loop ends and each trailing blank is
    // reported with its own position; the failure does not stop the test.
    for (std::size_t at = 0; (at = help.Out.find(" \n", at)) != std::string::npos; ++at) {
      ADD_FAILURE() << "a trailing blank at " << at;
    }
    // Its example answers.
    const std::size_t example = help.Out.find("Example:\n  zentavo ");
    // Without this stop a failed search would wrap around in the sum below and take some other
    // piece of the help as the example.
    ASSERT_NE(example, std::string::npos);
    // 11 is the length of "Example:", its line end and the two blanks of the indent, so the line
    // starts at the program's name.
    std::string line = help.Out.substr(example + 11);
    line = line.substr(0, line.find('\n'));
    std::vector<std::string> words;
    // The line is split at single blanks, without a shell's quoting: an example with a quoted
    // value would be split inside it, and a double blank would give an empty argument. For the
    // last word the failed search is brought down to the line's length, which also ends the loop.
    for (std::size_t at = 0; at < line.size();) {
      const std::size_t end = std::min(line.find(' ', at), line.size());
      words.push_back(line.substr(at, end - at));
      at = end + 1;
    }
    // The program's name is dropped, as RunSubcommand starts at the subcommand. The views point
    // into words, which must stay unchanged until the run is over.
    const std::vector<std::string_view> args(words.begin() + 1, words.end());
    const CommandOutput answer = RunCommand(args);
    EXPECT_EQ(answer.ExitCode, 0) << line << ": " << answer.Err;
    // An example must also be free of warnings, which would leave the exit status at 0.
    EXPECT_EQ(answer.Err, "") << line;
  }
  EXPECT_EQ(RunCommand({"help", "nothing"}).ExitCode, 2);
  EXPECT_EQ(RunCommand({"help"}).Out, std::string(SubcommandsHelp()));
}

// The ranges the help names are the ones the forms enforce.
TEST(CliAnswersTest, TheHelpNamesTheFormsLimits) {
  const std::string loan = RunCommand({"loan", "--help"}).Out;
  // Limits built from the constants follow them. The rates and the payment are spelled out as the
  // help prints them, and the equalities below tie those texts to their constants, so changing a
  // limit means changing both.
  for (const std::string& limit :
       {std::string("0.1 to 50"), "1 to " + std::to_string(kMaxPayments) + " months",
        "1 to " + std::to_string(kMostYears) + " years", std::string("41,666,683.89")}) {
    EXPECT_NE(loan.find(limit), std::string::npos) << limit;
  }
  EXPECT_EQ(kLowestRate, 0.1);
  EXPECT_EQ(kHighestRate, 50);
  EXPECT_EQ(kLargestPayment, 41666683.89);
  const std::string investment = RunCommand({"investment", "--help"}).Out;
  EXPECT_NE(investment.find("1 to " + std::to_string(kMaxTermMonths) + " months"),
            std::string::npos);
  // The cast drops the decimals: to_string writes six of them for a floating value, which the help
  // would not contain.
  EXPECT_NE(investment.find("at most " + std::to_string(static_cast<int>(kMaxRate))),
            std::string::npos);
  // The largest values the fields take (and the lowest where a minus is taken), as the
  // refusal of a wider one names them.
  const auto largest = [](std::vector<std::string_view> args) {
    const std::string err = RunCommand(args).Err;
    // The longer wording must be tried first because it contains the shorter one: "it takes "
    // would match inside it and leave "is " in front of the number.
    for (const std::string_view words : {"the largest value it takes is ", "it takes "}) {
      const std::size_t at = err.find(words);
      if (at != std::string::npos) {
        return err.substr(at + words.size(), err.find(';', at) - at - words.size());
      }
    }
    return err;
  };
  const std::string presentValue =
      largest({"loan", "--present-value", "1234567890", "--rate", "1", "--months", "1"});
  EXPECT_NE(loan.find("1.00 to " + presentValue), std::string::npos) << presentValue;
  // The rest of a valid investment, shared by two calls, so that the wide amount is the only thing
  // to refuse.
  const std::vector<std::string_view> term = {"--rate", "1",           "--months",
                                              "1",      "--frequency", "daily"};
  std::vector<std::string_view> principal = {"investment", "--principal", "12345678901"};
  principal.insert(principal.end(), term.begin(), term.end());
  EXPECT_NE(investment.find("up to " + largest(principal)), std::string::npos);
  std::vector<std::string_view> finalValue = {"investment", "--final-value", "12345678901234"};
  finalValue.insert(finalValue.end(), term.begin(), term.end());
  EXPECT_NE(investment.find("up to " + largest(finalValue)), std::string::npos);
  const std::string npv = RunCommand({"npv", "--help"}).Out;
  const std::string rates = largest({"npv", "--rate", "123456"});
  // Only the last word is taken, so it does not matter whether the refusal names one limit or a
  // range.
  EXPECT_EQ(rates.substr(rates.rfind(' ') + 1), "99999");
  // The line break and the indent belong to the text searched for, so wrapping the help
  // differently breaks this check, and the one at the end of this test, even when the limits stay
  // the same.
  EXPECT_NE(npv.find("above -100, at most\n                     99999\n"), std::string::npos);
  // This field takes a minus, so its refusal names both ends. The lower one has a digit less,
  // since the sign takes up a place.
  const std::string range = largest({"npv", "--rate", "1", "--investment", "1234567890123456"});
  EXPECT_EQ(range, "-99,999,999,999 to 999,999,999,999");
  EXPECT_NE(npv.find("up to\n                     999,999,999,999, or as low as -99,999,999,999"),
            std::string::npos);
}

}  // namespace
