// Many calculations in one run: --input FILE, a calculation a row of a CSV file whose
// header names the options, each answered in the format chosen; a row that fails is
// named and written as refused while the others go on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/subcommands.h"
#include "kit/run_directory.h"

namespace {

using Json = nlohmann::ordered_json;

// The file's rows with its name as --input, after the other arguments.
CommandOutput RunRows(const test_kit::RunDirectory& dir, std::string_view rows,
                      std::vector<std::string_view> args) {
  // The name is fixed, so a second call on the same directory replaces the rows of the call before
  // it.
  dir.WriteFile("rows.csv", rows);
  // args holds string views, so the path needs a named string that lives until RunSubcommand has
  // returned; a view of a temporary would dangle.
  const std::string path = (dir.Path() / "rows.csv").string();
  // args is the function's own copy, so a caller can pass the same list again, as the test below
  // does with cases[5].args. Appending keeps the subcommand's name in first place.
  args.insert(args.end(), {"--input", path});
  return RunSubcommand(args);
}

// The header counts as row 1, so the first calculation is row 2. The blank field is the one to
// solve. In row 6, 88.85 a month for 12 months at 1% a month is worth 1,000.01, a cent over the
// round 1,000 because the payment itself is rounded.
constexpr std::string_view kLoans =
    "present-value,rate,months,payment\n"
    "10000,7.42,60,\n"        // row 2: the payment
    "\"10,000\",7.42,,200\n"  // row 3: the term, the amount with its comma
    "1000,99,12,\n"           // row 4: a rate the form refuses
    "1000,12\n"               // row 5: too few fields
    ",12,12,88.85\n";         // row 6: the present value

// The same rows go through text, JSON and CSV, so a change to how rows are solved or refused shows
// up in three expectations, a change to one format in one.
TEST(CliInputRowsTest, EachRowIsAnsweredAndAFailedOneIsNamed) {
  const test_kit::RunDirectory dir("zentavo-rows", test_kit::SettingsFile::None);
  // One line for each refused row, in row order. Row 4 is blamed on --payment because that is its
  // blank field, the value being solved; row 5 fails on its field count.
  const std::string errors =
      "zentavo loan: row 4: --payment: To Calculate the Payment the Following fields must be "
      "filled in: Present Value Interest Rate # of Payments Present Value must be $1.00 or more "
      "Interest Rate must be between .1% and 50% # of Payments must be between 1-360.\n"
      "zentavo loan: row 5: 2 fields where the header has 4\n";
  // The start on the command line holds for every row.
  const CommandOutput text = RunRows(dir, kLoans, {"loan", "--start", "1/1990"});
  // Two refused rows are enough for status 1, though three others were answered.
  EXPECT_EQ(text.ExitCode, 1);
  EXPECT_EQ(text.Err, errors);
  // Cuts the output to row 2's block, its closing empty line included. If "Row: 3" never appeared,
  // find would give npos, substr would keep the whole output and the comparison would fail. The
  // total is 1,999.97, not the 2,000.00 that 60 payments of the rounded 200.00 would give.
  EXPECT_EQ(text.Out.substr(0, text.Out.find("Row: 3")),
            "Row: 2\n"
            "Present Value of the Loan: 10,000\n"
            "Interest Rate  (10 = 10%): 7.42\n"
            "Is the Term in Months or Years?: Months\n"
            "Term of the Loan: 60\n"
            "Payment Amount: 200.00\n"
            "Starting Month  (1..12, 1 = Jan etc): 1\n"
            "Starting Year: 1990\n"
            "Total Interest: 1,999.97\n"
            "\n");
  // A refused row is written to the output as well as to Err. The leading line break ties "Row: 4"
  // to the start of a line.
  EXPECT_NE(text.Out.find("\nRow: 4\nStatus: refused\nMessage: --payment: To Calculate"),
            std::string::npos);
  // Row 6 comes after both refusals, so finding its answer shows that the run went on.
  EXPECT_NE(text.Out.find("\nRow: 6\nPresent Value of the Loan: 1,000.01\n"), std::string::npos)
      << text.Out;

  const CommandOutput json = RunRows(dir, kLoans, {"loan", "--start", "1/1990", "-O", "json"});
  EXPECT_EQ(json.ExitCode, 1);
  EXPECT_EQ(json.Err, errors);
  // The JSON output is one object a line, not an array, so each line is parsed by itself.
  std::istringstream lines(json.Out);
  std::vector<std::string> seen;
  for (std::string line; std::getline(lines, line);) {
    const Json object = Json::parse(line);
    // This relies on ordered_json, which keeps the keys as written; plain nlohmann::json would
    // sort them and begin() would be another key.
    EXPECT_EQ(object.begin().key(), "row");
    // A refused row has null under "solved", and get<std::string>() on null would throw, hence the
    // "-". The object is const, so the three keys read here must be present in refused rows too.
    seen.push_back(std::to_string(object["row"].get<int>()) + " " +
                   object["status"].get<std::string>() + " " +
                   (object["solved"].is_null() ? "-" : object["solved"].get<std::string>()));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"2 ok payment", "3 ok term_months", "4 refused -",
                                            "5 refused -", "6 ok present_value"}));

  const CommandOutput csv = RunRows(dir, kLoans, {"loan", "--start", "1/1990", "-O", "csv"});
  EXPECT_EQ(csv.ExitCode, 1);
  // Rows 2 and 3 describe the same loan from two sides and differ only in the row number and the
  // solved column. Row 4 keeps the inputs it was given, while row 5 is blank up to its status,
  // even for the start from the command line, because its two fields do not fit the header.
  EXPECT_EQ(csv.Out,
            "row,calculator,present_value,annual_rate_percent,term_months,term_unit,payment,start,"
            "total_interest,solved,status,message,notes,warnings\n"
            "2,loan,10000.00,7.42,60,months,200.00,1990-01,1999.97,payment,ok,,,\n"
            "3,loan,10000.00,7.42,60,months,200.00,1990-01,1999.97,term_months,ok,,,\n"
            "4,loan,1000.00,99.00,12,months,,1990-01,,,refused,--payment: To Calculate the "
            "Payment the Following fields must be filled in: Present Value Interest Rate # of "
            "Payments Present Value must be $1.00 or more Interest Rate must be between .1% and "
            "50% # of Payments must be between 1-360.,,\n"
            "5,loan,,,,,,,,,refused,2 fields where the header has 4,,\n"
            "6,loan,1000.01,12.00,12,months,88.85,1990-01,66.19,present_value,ok,,,\n");
}

// A row can yield several lines of output here, so the row number is repeated on each of them.
TEST(CliInputRowsTest, SchedulesAndCashFlowsFromRows) {
  const test_kit::RunDirectory dir("zentavo-rows", test_kit::SettingsFile::None);
  const std::string_view loans =
      "present-value,rate,months,start\n"
      "1000,12,2,11/1990\n"
      "1000,12,400,1/1990\n";
  // At 1% a month the first interest is 10.00, and 497.51 of the 507.51 payment is principal. That
  // leaves 502.49, which bears 5.02. Row 3 asks for 400 months, over the limit of 360, and still
  // gets a line with its number and blank columns.
  const CommandOutput payments = RunRows(dir, loans, {"loan", "--schedule", "-O", "csv"});
  EXPECT_EQ(payments.ExitCode, 1);
  EXPECT_EQ(payments.Out,
            "row,month,balance,principal,interest\n"
            "2,1990-11,1000.00,497.51,10.00\n"
            "2,1990-12,502.49,502.49,5.02\n"
            "3,,,,\n");
  // The year's line sums the two months above: 10.00 + 5.02 = 15.02 interest and 497.51 + 502.49 =
  // 1000.00 principal.
  const CommandOutput years = RunRows(dir, loans, {"loan", "--schedule", "--totals", "-O", "tsv"});
  EXPECT_EQ(years.Out,
            "row\tyear\tinterest\tprincipal\n"
            "2\t1990\t15.02\t1000.00\n"
            "3\t\t\t\n");
  EXPECT_EQ(years.Err,
            "zentavo loan: row 3: --months '400': The Number Of Payments may not be greater than "
            "30 years or 360 monthly Payments.  Please enter a smaller value.\n");

  // One field holds all the flows, parted by spaces. A minus may also trail its number: "400-" is
  // read as -400. The second row leaves the investment blank and is still answered.
  const CommandOutput flows = RunRows(dir,
                                      "rate,investment,flows\n"
                                      "10,1000,400 400 400\n"
                                      "8,,\"-500 300 400-\"\n",
                                      {"npv", "--format", "json"});
  EXPECT_EQ(flows.ExitCode, 0) << flows.Err;
  std::istringstream lines(flows.Out);
  std::string first;
  std::string second;
  std::getline(lines, first);
  std::getline(lines, second);
  // 400/1.1 + 400/1.21 + 400/1.331 is 994.74, less 1000 is -5.26. The value is written rounded to
  // cents, so it parses to the same double as the literal.
  EXPECT_EQ(Json::parse(first)["npv"], -5.26);
  EXPECT_EQ(Json::parse(second)["flows"], Json::parse("[-500.0, 300.0, -400.0]"));
}

// What is wrong with the file itself: exit status 2 for a header the command cannot
// use or a file it cannot read, 1 for a fault after rows were answered.
TEST(CliInputRowsTest, AFileTheCommandCannotUse) {
  const test_kit::RunDirectory dir("zentavo-rows", test_kit::SettingsFile::None);
  struct Case {
    std::string rows;
    std::vector<std::string_view> args;
    // The status also tells the loop whether the output must be empty.
    int exitCode;
    std::string err;
  };
  // Ends the messages about the header's columns; the faults in the file's content below carry no
  // such hint.
  const std::string tryHelp = "; try 'zentavo loan --help'\n";
  // The order matters: the unclosed quote must stay at index 5, which is used again after the
  // loop. A column has to be spelled exactly like its option, so present_value is refused, and
  // schedule is refused because it is an option but no value of the loan.
  const Case cases[] = {
      {"present_value,rate\n1,2\n",
       {"loan"},
       2,
       "zentavo loan: --input's column 'present_value' is none of the values of zentavo loan "
       "(present-value, rate, months, years, payment, start, lender, borrower and purpose)" +
           tryHelp},
      {"rate,months\n12,12\n",
       {"loan", "--rate", "12"},
       2,
       "zentavo loan: --input's column 'rate' is given on the command line too" + tryHelp},
      {"rate,rate\n12,12\n",
       {"loan"},
       2,
       "zentavo loan: --input's column 'rate' stands twice in the header" + tryHelp},
      {"schedule\nyes\n",
       {"loan"},
       2,
       "zentavo loan: --input's column 'schedule' is none of the values of zentavo loan "
       "(present-value, rate, months, years, payment, start, lender, borrower and purpose)" +
           tryHelp},
      {"",
       {"loan"},
       2,
       "zentavo loan: --input '" + (dir.Path() / "rows.csv").string() + "': no header row\n"},
      {"present-value,rate,months\n1000,12,12\n\"1000,12,12\n",
       {"loan", "--start", "1/1990", "-O", "csv"},
       1,
       "zentavo loan: --input '" + (dir.Path() / "rows.csv").string() +
           "': a quote opened on line 3 is never closed\n"},
  };
  for (const Case& c : cases) {
    const CommandOutput out = RunRows(dir, c.rows, c.args);
    EXPECT_EQ(out.ExitCode, c.exitCode) << c.err;
    EXPECT_EQ(out.Err, c.err);
    // The unclosed quote is left out here, since its first row was already answered when the fault
    // was met.
    if (c.exitCode == 2) {
      EXPECT_EQ(out.Out, "");
    }
  }
  // The row before the fault is answered.
  const CommandOutput cut = RunRows(dir, cases[5].rows, cases[5].args);
  EXPECT_NE(cut.Out.find("\n2,loan,1000.00,12.00,12,months,88.85,"), std::string::npos) << cut.Out;

  // This file is never written. RunRows would create one and add its own --input, so the command
  // is called directly.
  const std::string missing = (dir.Path() / "none.csv").string();
  const CommandOutput unread =
      RunSubcommand(std::vector<std::string_view>{"loan", "--input", missing});
  EXPECT_EQ(unread.ExitCode, 2);
  EXPECT_EQ(unread.Err, "zentavo loan: cannot read '" + missing + "': No such file or directory\n");
}

TEST(CliInputRowsTest, AllRowsAnsweredExitWithZero) {
  const test_kit::RunDirectory dir("zentavo-rows", test_kit::SettingsFile::None);
  const CommandOutput out = RunRows(dir,
                                    "principal,rate,years,frequency\n"
                                    "1000,6,10,monthly\n"
                                    "\"2,500\",5.5,3,quarterly\n",
                                    {"investment", "-O", "csv"});
  EXPECT_EQ(out.ExitCode, 0) << out.Err;
  EXPECT_EQ(out.Err, "");
  // The header and two answers make three line breaks.
  EXPECT_EQ(std::count(out.Out.begin(), out.Out.end(), '\n'), 3) << out.Out;
  // The quoted "2,500" comes back as 2500.00, without its comma.
  EXPECT_NE(out.Out.find("\n3,investment,2500.00,5.50,"), std::string::npos) << out.Out;
}

}  // namespace
