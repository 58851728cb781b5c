// zentavo loan: the loan form's four values, three given and the fourth solved, and
// its schedule as the report writes it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "finance/loan_report.h"
#include "finance/loan_results.h"
#include "finance/loan_terms.h"
#include "finance/loan_texts.h"
#include "finance/month_year.h"
#include "input/number_field.h"
#include "input/text_editor.h"
#include "platform/dos.h"
#include "platform/text_output.h"

const std::string_view kLoanUsage =
    "  zentavo loan --present-value V --rate R (--months N | --years N) --payment P\n"
    "               [--start M/YYYY] [--schedule [--lender NAME] [--borrower NAME]\n"
    "               [--purpose TEXT] [--dos]]\n"
    "      Three of the present value, the rate, the term and the payment; the fourth\n"
    "      is solved as on the loan form (a term in months). --start is the month of\n"
    "      the first payment (the month after today unless given). --schedule prints\n"
    "      the amortization report, a page a year, with the names in its header when\n"
    "      given; --dos writes it with the report file's CR LF line ends.\n";

namespace {

constexpr std::array<CommandOption, 12> kLoanOptions = {{
    {"present-value"},
    {"rate"},
    {"months"},
    {"years"},
    {"payment"},
    {"start"},
    {"schedule", false},
    {"lender"},
    {"borrower"},
    {"purpose"},
    {"dos", false},
    {"help", false},
}};

// The four values by their form lines, with the options that give them as a missing
// one is named.
struct LoanValue {
  int line;
  std::string_view missing;
};
constexpr std::array<LoanValue, 4> kLoanValues = {{
    {kPresentValueLine, "--present-value"},
    {kRateLine, "--rate"},
    {kTermLine, "--months or --years"},
    {kPaymentLine, "--payment"},
}};

// The option that gives a value line, without its dashes.
std::string_view LineOption(const GivenArgs& given, int line) {
  if (line == kPresentValueLine) return "present-value";
  if (line == kRateLine) return "rate";
  if (line == kTermLine) return TermOption(given);
  return "payment";
}

// The texts of lines 1 to 9 (index 0 unused).
using LineTexts = std::array<TextLine, 10>;

// The typed value of a number line into the loan, its text as the line then shows it.
bool ReadLine(CommandRun& run, const GivenArgs& given, int line, LoanTerms& terms,
              LineTexts& texts) {
  const std::string_view option = LineOption(given, line);
  const bool isReal = line != kTermLine;
  TypedNumber read;
  if (!ReadFieldValue(run, "--" + std::string(option), *OptionValue(given, option),
                      LoanLineRules(line), isReal, read)) {
    return false;
  }
  texts[static_cast<std::size_t>(line)] = read.Text;
  if (line == kPresentValueLine) terms.PresentValue = read.RealValue;
  if (line == kRateLine) terms.InterestRate = read.RealValue;
  if (line == kTermLine) terms.Term = read.LongValue;
  if (line == kPaymentLine) terms.PaymentAmount = read.RealValue;
  return true;
}

// --start M/YYYY on lines 6 and 7, the month corrected as line 6 corrects it; without
// it the month after today, as the program starts.
bool ReadStart(CommandRun& run, const GivenArgs& given, MonthYear& first, LineTexts& texts) {
  const auto start = OptionValue(given, "start");
  if (!start) {
    const DosDate today = GetDate();
    first = MonthsAfter(today.month, today.year, 1);
    texts[kStartMonthLine] = std::to_string(first.month);
    texts[kStartYearLine] = std::to_string(first.year);
    return true;
  }
  const std::size_t slash = start->find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == start->size()) {
    UsageError(run, "--start '" + std::string(*start) + "': give the month and year as M/YYYY");
    return false;
  }
  TypedNumber month;
  TypedNumber year;
  if (!ReadFieldValue(run, "--start month", start->substr(0, slash), LoanLineRules(kStartMonthLine),
                      false, month) ||
      !ReadFieldValue(run, "--start year", start->substr(slash + 1), LoanLineRules(kStartYearLine),
                      false, year)) {
    return false;
  }
  const std::int32_t corrected = CorrectedStartMonth(month.LongValue);
  first = {corrected, year.LongValue};
  texts[kStartMonthLine] = corrected == month.LongValue ? month.Text : std::to_string(corrected);
  texts[kStartYearLine] = year.Text;
  return true;
}

// A name as its field in the names dialog takes it.
bool ReadName(CommandRun& run, const GivenArgs& given, std::string_view option, TextLine& name) {
  const auto value = OptionValue(given, option);
  if (!value) return true;
  const std::string what = "--" + std::string(option) + " '" + std::string(*value) + "': ";
  for (std::size_t i = 0; i < value->size(); ++i) {
    if (!IsTypeableText(static_cast<std::uint8_t>((*value)[i]), false)) {
      UsageError(run, what + "the field takes the characters from ' ' to '}' only");
      return false;
    }
    if (!TextFieldHasRoom(i, kLoanNameLength)) {
      UsageError(run, what + "longer than the field's " + std::to_string(kLoanNameLength - 1) +
                          " characters");
      return false;
    }
  }
  name = TextLine(*value);
  return true;
}

// The report of every page, as the report file holds it (dos) or with plain line ends.
void WriteSchedule(CommandRun& run, const LoanTerms& terms, MonthYear start,
                   const ReportNames* names, bool dos) {
  for (TextLine line : ReportLines(terms, start, names)) {
    if (dos) {
      run.Output.Out += line;
      run.Output.Out += kOutputLineEnd;
    } else {
      std::erase(line, '\r');
      run.Output.Out += line + "\n";
    }
  }
}

}  // namespace

void RunLoanCommand(CommandRun& run, std::span<const std::string_view> args) {
  GivenArgs given;
  if (!ReadFormArgs(run, args, kLoanOptions, false, kLoanUsage, given)) return;
  std::vector<std::string_view> missing;
  int unknownLine = 0;
  for (const LoanValue& value : kLoanValues) {
    if (!HasOption(given, LineOption(given, value.line))) {
      missing.push_back(value.missing);
      unknownLine = value.line;
    }
  }
  if (!OneOfFourMissing(run, "--present-value, --rate, --months or --years, and --payment",
                        missing)) {
    return;
  }
  const bool schedule = HasOption(given, "schedule");
  for (std::string_view option : {"lender", "borrower", "purpose", "dos"}) {
    if (!schedule && HasOption(given, option)) {
      UsageError(run, "'--" + std::string(option) + "' goes with '--schedule'");
      return;
    }
  }

  LoanTerms terms;
  terms.TermInMonths = !HasOption(given, "years");
  LineTexts texts;
  for (const LoanValue& value : kLoanValues) {
    if (value.line != unknownLine && !ReadLine(run, given, value.line, terms, texts)) return;
  }
  MonthYear start;
  if (!ReadStart(run, given, start, texts)) return;
  ReportNames names;
  if (!ReadName(run, given, "lender", names.LenderName) ||
      !ReadName(run, given, "borrower", names.BorrowerName) ||
      !ReadName(run, given, "purpose", names.LoanPurpose)) {
    return;
  }
  // Leaving the term line refuses a term above its limit.
  if (unknownLine != kTermLine && TermTooLong(terms)) {
    BoxError(run, TermLimitText);
    return;
  }

  const LoanOutcome outcome = SolveLoanLine(terms, unknownLine);
  if (outcome != LoanOutcome::Solved) {
    BoxError(run, LoanOutcomeBox(unknownLine, outcome));
    return;
  }
  // A solved term above the schedule's 360 payments is only shown, in the term's field:
  // no total, no schedule offered.
  const bool offered = OffersSchedule(unknownLine, terms);
  if (offered) {
    texts[static_cast<std::size_t>(unknownLine)] = LoanResultText(unknownLine, terms);
    texts[kTotalLine] = TotalInterestText(terms);
  } else {
    texts[kTermLine] = FieldOpeningText(LoanLineRules(kTermLine), 0, terms.Term, false);
  }
  texts[kUnitLine] = terms.TermInMonths ? "Months" : "Years";

  if (schedule) {
    if (!offered) {
      BoxError(run, TermLimitText);
      return;
    }
    const bool printNames =
        HasOption(given, "lender") || HasOption(given, "borrower") || HasOption(given, "purpose");
    WriteSchedule(run, terms, start, printNames ? &names : nullptr, HasOption(given, "dos"));
    return;
  }
  for (int line = kPresentValueLine; line <= kTotalLine; ++line) {
    if (line == kOfferLine) continue;  // the schedule's question, answered by --schedule
    WriteFormLine(run, LoanLabel(line), texts[static_cast<std::size_t>(line)]);
  }
}
