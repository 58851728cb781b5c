// The subcommands against the forms: the same inputs typed into the form (the headless
// program) and given on the command line must show the same texts, line for line,
// and the same box in its words.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/subcommands.h"
#include "harness/harness.h"
#include "headless/headless.h"

namespace {

// The order is that of the main menu: SavingsScript and CashFlowScript press {Down} as many times
// as the enumerator's value, so Npv takes four. Moving an enumerator would open the wrong form.
enum class Calc : std::uint8_t { Loan, Investment, Annuity, Withdrawal, Npv, Irr };

constexpr std::uint8_t kNormal = 0x17;  // the colours of the harness's settings file

// Where the box of a refused solve stands: top row, left column, rows, columns.
struct BoxPlace {
  // rows stays 0 when no box is expected; ExpectSameAsForm tests just that to choose between
  // comparing a box and comparing the form's lines.
  int top = 0, left = 0, rows = 0, cols = 0;
};

// One set of inputs. Loan and savings: the values of lines 1 to 4 (the empty one is
// solved), the term in years or months, and for the savings forms the frequency (1
// to 5). Cash flows: values[1] the rate, values[2] the investment, then the flows.
struct FormCase {
  // The tables fill these fields by position, so a new field belongs at the end, with a default.
  const char* name;
  Calc calc;
  // Counted from 0, a loan has its term at 2 and its payment at 3, a savings form its term at 3. A
  // cash-flow case has the rate at 0, the investment at 1 and the flows from 2 on, so five values
  // mean three flows.
  std::vector<std::string> values;
  bool years = false;
  // Counts from 1 as an entry of kFrequencies; loans and cash flows do not read it.
  int frequency = 1;
  std::string start = {};  // loan: "M/YYYY"
  BoxPlace box{};          // the box the form shows instead of a result
  // Read by LoanScript alone, which then stops typing at the term and never presses F1.
  bool termBox = false;    // the box shows when the term line is left
  // Unlike a refusal, an overflow still prints all the lines, but the exit code is 1.
  bool overflow = false;   // " OVERFLOW" on the solved line
};

// The name serves twice: as the first argument and in the "zentavo <name>: " prefix expected
// before an error.
std::string_view Subcommand(Calc calc) {
  switch (calc) {
    case Calc::Loan:
      return "loan";
    case Calc::Investment:
      return "investment";
    case Calc::Annuity:
      return "annuity";
    case Calc::Withdrawal:
      return "withdrawal";
    case Calc::Npv:
      return "npv";
    default:
      return "irr";
  }
}

// The empty entry marks the term, whose option Arguments picks by the unit. The default is the
// withdrawal; the cash flows never get here, as Arguments returns before.
std::vector<std::string> LineOptions(Calc calc) {
  switch (calc) {
    case Calc::Loan:
      return {"--present-value", "--rate", "", "--payment"};
    case Calc::Investment:
      return {"--principal", "--rate", "--final-value", ""};
    case Calc::Annuity:
      return {"--deposit", "--rate", "--final-value", ""};
    default:
      return {"--withdrawal", "--rate", "--principal", ""};
  }
}

// Row 0 is for the investment and row 1 for the annuity and the withdrawal; they differ in the
// first choice only.
const char* const kFrequencies[2][5] = {
    {"daily", "monthly", "quarterly", "semi-annually", "annually"},
    {"bi-weekly", "monthly", "quarterly", "semi-annually", "annually"}};

// The command line of a case.
std::vector<std::string> Arguments(const FormCase& c) {
  std::vector<std::string> args = {std::string(Subcommand(c.calc))};
  if (c.calc == Calc::Npv || c.calc == Calc::Irr) {
    args.push_back(c.calc == Calc::Npv ? "--rate" : "--estimate");
    args.push_back(c.values[0]);
    // A blank investment is left out rather than passed as an empty argument, to match a row left
    // blank on the form.
    if (!c.values[1].empty()) {
      args.push_back("--investment");
      args.push_back(c.values[1]);
    }
    // The flows follow as plain arguments without an option, in period order, negative ones
    // included.
    args.insert(args.end(), c.values.begin() + 2, c.values.end());
    return args;
  }
  // The loan's term is its line 4 and its payment line 5; the savings' term is line 4.
  const std::vector<std::string> options = LineOptions(c.calc);
  for (std::size_t i = 0; i < 4; ++i) {
    // Leaving the option out is what marks the value to be solved, as the empty line does on the
    // form.
    if (c.values[i].empty()) continue;
    const bool term = c.calc == Calc::Loan ? i == 2 : i == 3;
    std::string option = options[i];
    if (term) option = c.years ? "--years" : "--months";
    args.push_back(option);
    args.push_back(c.values[i]);
  }
  if (c.calc == Calc::Loan) {
    if (!c.start.empty()) {
      args.push_back("--start");
      args.push_back(c.start);
    }
  } else {
    args.push_back("--frequency");
    args.push_back(kFrequencies[c.calc == Calc::Investment ? 0 : 1][c.frequency - 1]);
  }
  return args;
}

CommandOutput RunCommand(const std::vector<std::string>& args) {
  HeadlessReset();  // the same today as a run of the program
  // The views point into the strings of args, which must outlive the call.
  const std::vector<std::string_view> views(args.begin(), args.end());
  return RunSubcommand(views);
}

std::string Repeat(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i)
    keys += key;
  return keys;
}

// The loan's seven lines: 1 present value, 2 rate, 3 unit, 4 term, 5 payment, 6 and 7
// the start. The keys go down to the line after the unknown one, fill the lines round
// to it and press F1 there, so no line is passed again after it was typed.
std::string LoanScript(const FormCase& c) {
  const std::vector<std::string> byLine = {c.values[0], c.values[1], "", c.values[2], c.values[3]};
  int unknown = 1;
  for (int line = 1; line <= 5; ++line) {
    if (line != 3 && byLine[static_cast<std::size_t>(line - 1)].empty()) unknown = line;
  }
  std::string month, year;
  if (!c.start.empty()) {
    month = c.start.substr(0, c.start.find('/'));
    year = c.start.substr(c.start.find('/') + 1);
  }
  std::string keys = "{Enter}" + Repeat("{Down}", unknown);
  for (int k = 1; k < 7; ++k) {
    const int line = (unknown - 1 + k) % 7 + 1;
    if (line == 3) {
      // The unit starts on months, so one {Right} changes it to years.
      keys += c.years ? "{Right}{Enter}" : "{Enter}";
    } else if (line == 6) {
      keys += month + "{Enter}";
    } else if (line == 7) {
      keys += year + "{Enter}";
    } else {
      keys += byLine[static_cast<std::size_t>(line - 1)] + "{Enter}";
      // Any further key would go to the box instead of the form, and the box has to be on the
      // screen when it is read.
      if (line == 4 && c.termBox) return keys;  // the term's box waits here
    }
  }
  return keys + "{F1}";
}

// The savings forms' six lines: 1 to 4 the values, 5 the unit, 6 the frequency.
std::string SavingsScript(const FormCase& c) {
  int unknown = 1;
  for (int line = 1; line <= 4; ++line) {
    if (c.values[static_cast<std::size_t>(line - 1)].empty()) unknown = line;
  }
  const int item = static_cast<int>(c.calc);
  std::string keys = Repeat("{Down}", item) + "{Enter}" + Repeat("{Down}", unknown);
  for (int k = 1; k < 6; ++k) {
    const int line = (unknown - 1 + k) % 6 + 1;
    if (line == 5) {
      keys += c.years ? "{Right}{Enter}" : "{Enter}";
    } else if (line == 6) {
      // The first frequency is already chosen when the line is reached, so frequency 5 takes four
      // {Right}.
      keys += Repeat("{Right}", c.frequency - 1) + "{Enter}";
    } else {
      keys += c.values[static_cast<std::size_t>(line - 1)] + "{Enter}";
    }
  }
  return keys + "{F1}";
}

// The cash-flow rows: the term, the rate, the investment, then the flows; F1 ends the
// last one typed.
std::string CashFlowScript(const FormCase& c) {
  const int item = static_cast<int>(c.calc);
  // The number of flows is also what gets typed as the term, so every case uses its whole term.
  const std::size_t flows = c.values.size() - 2;
  std::string keys = Repeat("{Down}", item) + "{Enter}" + std::to_string(flows) + "{Enter}" +
                     c.values[0] + "{Enter}" + c.values[1];
  // {Enter} comes before each flow, not after it, so F1 is pressed on the last row typed. Without
  // flows that row is the investment. The form skips its result row 4, so the first {Enter} leads
  // from row 3 to row 5.
  for (std::size_t k = 0; k < flows; ++k)
    keys += "{Enter}" + c.values[k + 2];
  return keys + "{F1}";
}

std::string Trimmed(std::string text) {
  // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
  // text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// A line the form leaves empty is its label and colon alone.
std::string Line(const std::string& label, const std::string& text) {
  const std::string shown = Trimmed(text);
  return Trimmed(label.substr(0, label.find(':'))) + (shown.empty() ? ":" : ": ") + shown + "\n";
}

bool Highlighted(const ScreenImage& s, int row, int col) {
  return ScreenAttrAt(s, row, col) != kNormal;
}

// The form's lines as the subcommand prints them, read off the screen.
std::string LoanLines(const ScreenImage& s) {
  std::string lines;
  for (int line = 1; line <= 9; ++line) {
    if (line == 8) continue;
    std::string text = ScreenTextAt(s, line + 1, 49, 31);
    // Both units stand on the form's line, so the text alone does not tell the choice. The colour
    // at column 49, where the months stand, does.
    if (line == 3) text = Highlighted(s, 4, 49) ? "Months" : "Years";
    lines += Line(ScreenTextAt(s, line + 1, 2, 46), text);
  }
  return lines;
}

std::string SavingsLines(const ScreenImage& s) {
  std::string lines;
  for (int line = 1; line <= 4; ++line)
    lines += Line(ScreenTextAt(s, line + 1, 2, 27), ScreenTextAt(s, line + 1, 29, 50));
  lines += Line(ScreenTextAt(s, 6, 2, 27), Highlighted(s, 6, 29) ? "Months" : "Years");
  std::string choice;
  for (int col = 29; col <= 79; ++col) {
    // All the frequencies stand side by side on row 7; gathering just the highlighted cells yields
    // the chosen one.
    if (Highlighted(s, 7, col)) choice += ScreenTextAt(s, 7, col, 1);
  }
  lines += Line(ScreenTextAt(s, 7, 2, 27), choice);
  return lines;
}

std::string CashFlowLines(const ScreenImage& s, std::size_t flows) {
  std::string lines;
  // Four rows come before the flows: term, rate, investment and result. The window's frame puts
  // form row r on screen row r + 1.
  for (int row = 1; row <= 4 + static_cast<int>(flows); ++row)
    lines += Line(ScreenTextAt(s, row + 1, 2, 25), ScreenTextAt(s, row + 1, 28, 40));
  return lines;
}

// The box's words: its interior rows, each without its blanks, joined by one blank.
std::string BoxWords(const ScreenImage& s, const BoxPlace& box) {
  std::string words;
  // Frame rows and columns are left out. For kCashFlowBox that leaves rows 10 to 12, 38 cells from
  // column 16: "The Discount Rate must be greater" and "than -100 %." become one sentence, however
  // the box breaks its lines.
  for (int row = box.top + 1; row < box.top + box.rows - 1; ++row) {
    const std::string line = Trimmed(ScreenTextAt(s, row, box.left + 1, box.cols - 2));
    if (line.empty()) continue;
    if (!words.empty()) words += ' ';
    words += line;
  }
  return words;
}

// The option a box concerns, which its message names first: a term refused as the
// line is left, the rate of a cash-flow screen, or else the line solved.
std::string Concern(const FormCase& c) {
  if (c.calc == Calc::Npv || c.calc == Calc::Irr) {
    return (c.calc == Calc::Npv ? "--rate '" : "--estimate '") + c.values[0] + "'";
  }
  if (c.termBox) return (c.years ? "--years '" : "--months '") + c.values[2] + "'";
  std::size_t unknown = 0;
  while (!c.values[unknown].empty())
    ++unknown;
  const std::string option = LineOptions(c.calc)[unknown];
  return option.empty() ? "--months" : option;
}

void ExpectSameAsForm(const FormCase& c) {
  SCOPED_TRACE(c.name);
  std::string script;
  if (c.calc == Calc::Loan) {
    script = LoanScript(c);
  } else if (c.calc == Calc::Npv || c.calc == Calc::Irr) {
    script = CashFlowScript(c);
  } else {
    script = SavingsScript(c);
  }
  ProgramRun run;
  run.Run(script);
  ASSERT_FALSE(run.Ended()) << script;
  const ScreenImage& s = run.Screen();
  const CommandOutput out = RunCommand(Arguments(c));
  const std::string name(Subcommand(c.calc));
  if (c.box.rows > 0) {
    EXPECT_EQ(out.ExitCode, 1);
    EXPECT_EQ(out.Out, "");
    EXPECT_EQ(out.Err, "zentavo " + name + ": " + Concern(c) + ": " + BoxWords(s, c.box) + "\n")
        << ScreenText(s);
    return;
  }
  std::string lines;
  if (c.calc == Calc::Loan) {
    lines = LoanLines(s);
  } else if (c.calc == Calc::Npv || c.calc == Calc::Irr) {
    lines = CashFlowLines(s, c.values.size() - 2);
  } else {
    lines = SavingsLines(s);
  }
  EXPECT_EQ(out.Out, lines) << ScreenText(s);
  EXPECT_EQ(out.ExitCode, c.overflow ? 1 : 0) << out.Err;
  // Beside an answer, standard error has only warnings (an answer that is no answer is
  // flagged; the warnings have their own test).
  if (!c.overflow) {
    std::istringstream err(out.Err);
    for (std::string line; std::getline(err, line);) {
      EXPECT_EQ(line.rfind("zentavo " + name + ": warning: ", 0), 0u) << line;
    }
  }
}

// Each gives top, left, rows and columns with the frame counted in. A size that does not fit the
// box would cut words off or bring frame characters into the compared text.
constexpr BoxPlace kPaymentBox{8, 20, 13, 44};
constexpr BoxPlace kTermInputsBox{8, 20, 14, 44};
constexpr BoxPlace kRateInputsBox{8, 18, 14, 44};
constexpr BoxPlace kRateResultBox{8, 24, 6, 32};
constexpr BoxPlace kTermLimitBox{10, 20, 7, 40};
constexpr BoxPlace kFillInBox{9, 15, 14, 40};
constexpr BoxPlace kSavingsResultBox{9, 15, 5, 35};
constexpr BoxPlace kCashFlowBox{9, 15, 5, 40};

TEST(CliFormsTest, LoanSolvesShowWhatTheFormShows) {
  // At 12 % a loan of 1000 costs 10 a month in interest: a payment of 10 never repays it and is
  // refused, while 10.01 does, after more than 360 months. Such a solved term is shown, but a
  // typed one of 400 months or 31 years (372 months) is refused as its line is left.
  const FormCase cases[] = {
      {"payment", Calc::Loan, {"10000", "7.42", "60", ""}},
      {"payment, term in years", Calc::Loan, {"100000", "10", "30", ""}, true},
      {"present value", Calc::Loan, {"", "10", "30", "877.57"}, true},
      {"largest present value", Calc::Loan, {"", ".1", "360", "41666683.89"}},
      {"term", Calc::Loan, {"100000", "10", "", "877.57"}},
      {"eleven payments", Calc::Loan, {"1000", "12", "", "100"}},
      {"term above 360, only shown", Calc::Loan, {"1000", "12", "", "10.01"}},
      {"rate", Calc::Loan, {"10000", "", "60", "200"}},
      {"typed texts as typed", Calc::Loan, {"0010000.5", "7.", "060", ""}, false, 1, "03/1990"},
      {"start month corrected", Calc::Loan, {"1000", "12", "12", ""}, false, 1, "13/1991"},
      {"start month 0", Calc::Loan, {"1000", "12", "12", ""}, false, 1, "0/1991"},
      {"payment refused", Calc::Loan, {"1000", "50.01", "12", ""}, false, 1, "", kPaymentBox},
      {"term refused", Calc::Loan, {"1000", "12", "", "10"}, false, 1, "", kTermInputsBox},
      {"rate refused", Calc::Loan, {"0.5", "", "12", "10"}, false, 1, "", kRateInputsBox},
      {"present value refused",
       Calc::Loan,
       {"", "12", "12", "41666683.9"},
       false,
       1,
       "",
       kTermInputsBox},
      {"rate above 100 %", Calc::Loan, {"1000", "", "1", "2000"}, false, 1, "", kRateResultBox},
      {"term above 360 refused",
       Calc::Loan,
       {"1000", "12", "400", ""},
       false,
       1,
       "",
       kTermLimitBox,
       true},
      {"31 years refused", Calc::Loan, {"1000", "12", "31", ""}, true, 1, "", kTermLimitBox, true},
  };
  for (const FormCase& c : cases)
    ExpectSameAsForm(c);
}

TEST(CliFormsTest, SavingsSolvesShowWhatTheFormShows) {
  // The cases cover each unknown of the three forms and both rows of kFrequencies. In the last one
  // 100000 at 6 % earns 500 a month, more than the 400 withdrawn, so the money never runs out;
  // that is a shown result with exit code 0, not a refusal.
  const FormCase cases[] = {
      {"investment final value, daily", Calc::Investment, {"1000", "10", "", "12"}, false, 1},
      {"investment final value, annually", Calc::Investment, {"1000", "10", "", "1"}, true, 5},
      {"investment term", Calc::Investment, {"1000", "10", "2000", ""}, false, 2},
      {"investment rate", Calc::Investment, {"1000", "", "2000", "84"}, false, 2},
      {"investment principal", Calc::Investment, {"", "10", "2000", "84"}, false, 2},
      {"investment final value cut", Calc::Investment, {"99999999.9", "100", "", "4"}, true, 5},
      {"investment principal overflow",
       Calc::Investment,
       {"", "1", "999999999999", "1"},
       false,
       2,
       "",
       {},
       false,
       true},
      {"investment final value overflow",
       Calc::Investment,
       {"999999999", "100", "", "50"},
       true,
       5,
       "",
       {},
       false,
       true},
      {"investment rate refused",
       Calc::Investment,
       {"2000", "", "1000", "12"},
       false,
       2,
       "",
       kFillInBox},
      {"investment term above 600",
       Calc::Investment,
       {"1", "1", "999999", ""},
       false,
       5,
       "",
       kSavingsResultBox},
      {"annuity final value, bi-weekly", Calc::Annuity, {"100", "6", "", "12"}, false, 1},
      {"annuity deposit", Calc::Annuity, {"", "6", "1233.56", "12"}, false, 2},
      {"annuity term, bi-weekly", Calc::Annuity, {"100", "6", "5000", ""}, false, 1},
      {"annuity negative rate, cut", Calc::Annuity, {"100", "", "1000", "12"}, false, 2},
      {"annuity rate above 100",
       Calc::Annuity,
       {"100", "", "1000", "2"},
       false,
       3,
       "",
       kSavingsResultBox},
      {"withdrawal principal, quarterly", Calc::Withdrawal, {"100", "6", "", "12"}, false, 3},
      {"withdrawal", Calc::Withdrawal, {"", "6", "1000", "12"}, false, 2},
      {"withdrawal term", Calc::Withdrawal, {"100", "6", "1000", ""}, false, 2},
      {"withdrawal rate", Calc::Withdrawal, {"86.07", "", "1000", "12"}, false, 2},
      {"withdrawal term never ends", Calc::Withdrawal, {"400", "6", "100000", ""}, false, 2},
  };
  for (const FormCase& c : cases)
    ExpectSameAsForm(c);
}

TEST(CliFormsTest, CashFlowsShowWhatTheFormShows) {
  // The minus sign is tried before and after the digits, since both sides must treat the typed
  // text alike. An empty investment stays blank on the form and drops its option.
  const FormCase cases[] = {
      {"npv", Calc::Npv, {"10", "1000", "400", "400", "400"}},
      {"irr from 10", Calc::Irr, {"10", "1000", "400", "400", "400"}},
      {"irr from 1", Calc::Irr, {"1", "1000", "400", "400", "400"}},
      {"irr below -50 %", Calc::Irr, {"10", "1000", "100", "100"}},
      {"npv of flows alone, a negative one", Calc::Npv, {"8", "", "-500", "300", "400-"}},
      {"npv without flows", Calc::Npv, {"5", "15"}},
      {"npv rate typed with its minus after", Calc::Npv, {"12-", "100", "50", "60"}},
      {"npv rate -100 refused", Calc::Npv, {"-100", "100", "50"}, false, 1, "", kCashFlowBox},
      {"irr estimate -100 refused", Calc::Irr, {"-100", "100", "50"}, false, 1, "", kCashFlowBox},
  };
  for (const FormCase& c : cases)
    ExpectSameAsForm(c);
}

// P on every page of the schedule (each P also turns to the next page) writes the
// report file; --schedule --dos prints the
// same bytes, and --schedule the same lines with plain line ends.
TEST(CliFormsTest, ScheduleIsTheReportFileOfEveryPage) {
  struct Case {
    FormCase loan;
    // Either empty or exactly three entries, as the script reads all three; an entry may itself be
    // empty.
    std::vector<std::string> names;  // lender, borrower, purpose; none for no names
    // One page for each calendar year touched: 30 payments from March 1990 reach into 1992, which
    // makes three.
    int pages;
  };
  const Case cases[] = {
      {{"a year from January", Calc::Loan, {"1000", "12", "12", ""}, false, 1, "1/1990"}, {}, 1},
      {{"from March, over three years", Calc::Loan, {"5000", "9", "30", ""}, false, 1, "3/1990"},
       {"First Bank", "A. Borrower", "House"},
       3},
      {{"a solved term in years' place",
        Calc::Loan,
        {"2000", "7.5", "", "100"},
        false,
        1,
        "11/1999"},
       {"Lender Only", "", ""},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loan.name);
    // LoanScript ends with F1, so the loan is solved before the schedule is opened. This P is the
    // one for the first page, which also brings up the questions for the names and the file.
    std::string keys = LoanScript(c.loan) + "{Right}{Enter}P";
    if (c.names.empty()) {
      keys += "{Enter}";
    } else {
      keys += "{Right}{Enter}" + c.names[0] + "{Enter}" + c.names[1] + "{Enter}" + c.names[2] +
              "{Enter}";
    }
    // The first page has had its P, so pages - 1 more follow; three pages take two here.
    keys += " {Enter}R.TXT{Enter}" + Repeat("P", c.pages - 1) + "{Esc}";
    ProgramRun run;
    run.Run(keys);
    ASSERT_TRUE(run.HasFile("R.TXT")) << ScreenText(run.Screen());
    const std::string file = run.ReadFile("R.TXT");

    std::vector<std::string> args = Arguments(c.loan);
    args.emplace_back("--schedule");
    const char* const nameOptions[] = {"--lender", "--borrower", "--purpose"};
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      // A name left empty still needs its {Enter} on the form, but on the command line its option
      // is dropped.
      if (c.names[i].empty()) continue;
      args.emplace_back(nameOptions[i]);
      args.push_back(c.names[i]);
    }
    const CommandOutput plain = RunCommand(args);
    // Added only after the plain run, so the two runs differ in nothing but --dos.
    args.emplace_back("--dos");
    const CommandOutput dos = RunCommand(args);
    EXPECT_EQ(dos.ExitCode, 0) << dos.Err;
    EXPECT_EQ(dos.Out, file);
    std::string lines = file;
    // Taking out the carriage returns is the only change made, so the plain output must match the
    // file in everything else.
    std::erase(lines, '\r');
    EXPECT_EQ(plain.ExitCode, 0) << plain.Err;
    EXPECT_EQ(plain.Out, lines);
    EXPECT_EQ(plain.Out.find('\f'), std::string::npos);
  }
}

// The test above compares two outputs that could change together; this one holds the page against
// a stored text, so a change common to both shows up here.
TEST(CliFormsTest, TheExampleLoanPrintsIts1990Page) {
  const CommandOutput out =
      RunCommand({"loan", "--present-value", "1000", "--rate", "12", "--months", "12", "--start",
                  "1/1990", "--schedule", "--dos"});
  EXPECT_EQ(out.ExitCode, 0);
  EXPECT_TRUE(MatchesTextGolden(out.Out, "loan/golden/report_example.txt"));
}

}  // namespace
