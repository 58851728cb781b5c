// zentavo loan: the loan form's four values, three given and the fourth solved, and
// its schedule as the report writes it.
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/command_run.h"
#include "cli/commands.h"
#include "cli/shown_value.h"
#include "finance/loan_math.h"
#include "finance/loan_report.h"
#include "finance/loan_results.h"
#include "finance/loan_schedule.h"
#include "finance/loan_terms.h"
#include "finance/loan_texts.h"
#include "finance/month_year.h"
#include "input/number_field.h"
#include "input/text_editor.h"
#include "platform/dos.h"
#include "platform/text_output.h"

namespace {

constexpr std::array<CommandOption, 12> kOptions = {{
    {"present-value"},
    {"rate"},
    {"months"},
    {"years"},
    {"payment"},
    {"start"},
    {"schedule", false, false},
    {"totals", false, false},
    {"lender", true, true, true},
    {"borrower", true, true, true},
    {"purpose", true, true, true},
    {"dos", false, false},
}};

// The four values by their form lines: the options that give them as a missing one is
// named, and their keys.
struct LoanValue {
  int line;
  std::string_view missing;
  std::string_view key;
};
constexpr std::array<LoanValue, 4> kLoanValues = {{
    {kPresentValueLine, "--present-value", "present_value"},
    {kRateLine, "--rate", "annual_rate_percent"},
    {kTermLine, "--months or --years", "term_months"},
    {kPaymentLine, "--payment", "payment"},
}};

std::string_view KeyOf(int line) {
  for (const LoanValue& value : kLoanValues) {
    if (value.line == line) return value.key;
  }
  return {};
}

// The loan's options as given, each looked up once.
struct LoanGiven {
  std::string_view termOption;                           // "months" or "years"
  std::array<std::optional<std::string_view>, 6> lines;  // the values of lines 1, 2, 4 and 5
  std::optional<std::string_view> start;
  std::optional<std::string_view> lender;
  std::optional<std::string_view> borrower;
  std::optional<std::string_view> purpose;
  bool schedule = false;
  bool totals = false;
  bool dos = false;
};

LoanGiven LookUpOptions(const GivenArgs& args) {
  LoanGiven given;
  given.termOption = TermOption(args);
  given.lines[kPresentValueLine] = OptionValue(args, "present-value");
  given.lines[kRateLine] = OptionValue(args, "rate");
  given.lines[kTermLine] = OptionValue(args, given.termOption);
  given.lines[kPaymentLine] = OptionValue(args, "payment");
  given.start = OptionValue(args, "start");
  given.lender = OptionValue(args, "lender");
  given.borrower = OptionValue(args, "borrower");
  given.purpose = OptionValue(args, "purpose");
  given.schedule = HasOption(args, "schedule");
  given.totals = HasOption(args, "totals");
  given.dos = HasOption(args, "dos");
  return given;
}

// The option that gives a value line, without its dashes.
std::string_view LineOption(const LoanGiven& given, int line) {
  if (line == kPresentValueLine) return "present-value";
  if (line == kRateLine) return "rate";
  if (line == kTermLine) return given.termOption;
  return "payment";
}

// The texts of lines 1 to 9 (index 0 unused).
using LineTexts = std::array<TextLine, 10>;

// The typed value of a number line into the loan, and with withText its text as the
// line then shows it.
bool ReadLine(Answer& answer, const LoanGiven& given, int line, LoanTerms& terms, LineTexts& texts,
              bool withText) {
  const std::string_view option = LineOption(given, line);
  const std::string_view typed = *given.lines[static_cast<std::size_t>(line)];
  const bool isReal = line != kTermLine;
  TypedNumber read;
  if (!ReadFieldValue(answer, Dashed(option), typed, LoanLineRules(line), isReal, read, withText)) {
    return false;
  }
  texts[static_cast<std::size_t>(line)] = std::move(read.Text);
  if (line == kPresentValueLine) terms.PresentValue = read.RealValue;
  if (line == kRateLine) terms.InterestRate = read.RealValue;
  if (line == kTermLine) terms.Term = read.LongValue;
  if (line == kPaymentLine) terms.PaymentAmount = read.RealValue;
  if (isReal) {
    SetValue(answer, KeyOf(line), TypedAmount(read.RealValue, typed));
  } else {
    SetValue(answer, KeyOf(line), std::int64_t{PaymentCount(terms)});
  }
  return true;
}

// Value in decimal digits after out, zero-padded to width as printf's %0*d pads it (a
// minus sign counted in the width).
void AppendZeroPadded(std::string& out, std::int32_t value, std::size_t width) {
  std::array<char, 12> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  std::string_view text(digits.data(), static_cast<std::size_t>(written.ptr - digits.data()));
  if (value < 0) {
    out += '-';
    text.remove_prefix(1);
    width = width > 0 ? width - 1 : 0;
  }
  if (text.size() < width) out.append(width - text.size(), '0');
  out += text;
}

// "YYYY-MM".
std::string MonthText(MonthYear month) {
  std::string text;
  AppendZeroPadded(text, month.year, 4);
  text += '-';
  AppendZeroPadded(text, month.month, 2);
  return text;
}

// --start M/YYYY on lines 6 and 7, the month corrected as line 6 corrects it; without
// it the month after today, as the program starts. The lines' texts with withText.
bool ReadStart(Answer& answer, const LoanGiven& given, MonthYear& first, LineTexts& texts,
               bool withText) {
  const std::optional<std::string_view>& start = given.start;
  if (!start) {
    const DosDate today = GetDate();
    first = DefaultStartAfter(today.month, today.year);
    texts[kStartMonthLine] = std::to_string(first.month);
    texts[kStartYearLine] = std::to_string(first.year);
    SetValue(answer, "start", MonthText(first));
    return true;
  }
  const std::size_t slash = start->find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == start->size()) {
    RefuseUse(answer, "--start " + QuotedValue(*start) + ": give the month and year as M/YYYY");
    return false;
  }
  TypedNumber month;
  TypedNumber year;
  if (!ReadFieldValue(answer, "--start month", start->substr(0, slash),
                      LoanLineRules(kStartMonthLine), false, month, withText) ||
      !ReadFieldValue(answer, "--start year", start->substr(slash + 1),
                      LoanLineRules(kStartYearLine), false, year, withText)) {
    return false;
  }
  const std::int32_t corrected = CorrectedStartMonth(month.LongValue);
  first = {corrected, year.LongValue};
  if (withText) {
    texts[kStartMonthLine] =
        corrected == month.LongValue ? std::move(month.Text) : std::to_string(corrected);
    texts[kStartYearLine] = std::move(year.Text);
  }
  SetValue(answer, "start", MonthText(first));
  return true;
}

// A name as its field in the names dialog takes it; "" leaves it empty.
bool ReadName(Answer& answer, const std::optional<std::string_view>& value, std::string_view option,
              TextLine& name) {
  if (!value) return true;
  const std::string what = Dashed(option) + " " + QuotedValue(*value) + ": ";
  for (std::size_t i = 0; i < value->size(); ++i) {
    if (!IsTypeableText(static_cast<std::uint8_t>((*value)[i]), false)) {
      RefuseUse(answer, what + "the field takes the characters from ' ' to '}' only");
      return false;
    }
    if (!TextFieldHasRoom(i, kLoanNameLength)) {
      RefuseUse(answer, what + "longer than the field's " + std::to_string(kLoanNameLength - 1) +
                            " characters");
      return false;
    }
  }
  name = TextLine(*value);
  SetValue(answer, option, std::string(*value));
  return true;
}

// The report of every page, as the report file holds it (dos) or with plain line ends.
void WriteReport(Answer& answer, const LoanTerms& terms, MonthYear start, const ReportNames* names,
                 bool dos) {
  for (const TextLine& line : ReportLines(terms, start, names)) {
    if (dos) {
      answer.Text += line;
      answer.Text += kOutputLineEnd;
    } else {
      for (const char c : line) {
        if (c != '\r') answer.Text += c;
      }
      answer.Text += '\n';
    }
  }
}

// The schedule's figures as the report has them: each payment's month, balance,
// principal and interest, and each calendar year's interest and principal.
void AddScheduleTables(Answer& answer, const LoanTerms& terms, MonthYear start) {
  PaymentTable table;
  PrepareSchedule(table, terms.PresentValue, terms.PaymentAmount, terms.InterestRate,
                  PaymentCount(terms));
  AnswerTable payments{kPaymentsTable, {kPaymentColumns.begin(), kPaymentColumns.end()}, {}};
  AnswerTable years{kYearsTable, {kYearColumns.begin(), kYearColumns.end()}, {}};
  payments.Rows.reserve(static_cast<std::size_t>(table.Count));
  std::int32_t month = start.month;
  std::int32_t year = start.year;
  double yearInterest = 0;
  double yearPrincipal = 0;
  for (int k = 1; k <= table.Count; ++k) {
    const std::size_t slot = PaymentSlot(k);
    std::vector<AnswerValue>& cells = payments.Rows.emplace_back();
    cells.reserve(payments.Columns.size());
    cells.emplace_back(MonthText({month, year}));
    cells.emplace_back(Amount{table.RemainingPrincipal[slot]});
    cells.emplace_back(Amount{table.PrincipalPart[slot]});
    cells.emplace_back(Amount{table.InterestPart[slot]});
    yearInterest += table.InterestPart[slot];
    yearPrincipal += table.PrincipalPart[slot];
    if (month == 12 || k == table.Count) {
      years.Rows.push_back({std::int64_t{year}, Amount{yearInterest}, Amount{yearPrincipal}});
      yearInterest = 0;
      yearPrincipal = 0;
    }
    NextMonth(month, year);
  }
  answer.Record.Tables.push_back(std::move(payments));
  answer.Record.Tables.push_back(std::move(years));
}

// What the form shows but is no answer: a solved term the schedule cannot hold, and a
// term too wide for its field.
void WarnOfLongTerm(Answer& answer, const LoanTerms& terms, const TextLine& shown) {
  const TextLine full = FormFieldText(0, terms.Term, false, true);
  answer.Warnings.push_back("the term solved, " + full +
                            " months, is above 360: the form shows no total interest and "
                            "offers no schedule for it");
  answer.Notes.push_back("total_interest: the form shows none for a term above 360 months");
  if (shown != FormFieldText(0, terms.Term, false, false)) {
    answer.Warnings.push_back("--months: the form's line shows " + shown + ", the term " + full +
                              " cut to its width");
  }
}

}  // namespace

const std::span<const CommandOption> kLoanOptions = kOptions;

void CalculateLoan(const CalculationCall& call, Answer& answer) {
  const LoanGiven given = LookUpOptions(call.Given);
  const bool schedule = given.schedule;
  answer.Record =
      schedule ? RecordOf("loan", {"present_value", "annual_rate_percent", "term_months",
                                   "term_unit", "payment", "start", "total_interest", "solved",
                                   "lender", "borrower", "purpose"})
               : RecordOf("loan", {"present_value", "annual_rate_percent", "term_months",
                                   "term_unit", "payment", "start", "total_interest", "solved"});
  if (!OneTermOption(answer, call.Given)) return;
  std::vector<std::string_view> missing;
  int unknownLine = 0;
  for (const LoanValue& value : kLoanValues) {
    if (!given.lines[static_cast<std::size_t>(value.line)]) {
      missing.push_back(value.missing);
      unknownLine = value.line;
    }
  }
  if (!OneOfFourMissing(answer, "--present-value, --rate, --months or --years, and --payment",
                        missing)) {
    return;
  }
  const std::array<std::pair<std::string_view, bool>, 5> scheduleOptions = {{
      {"lender", given.lender.has_value()},
      {"borrower", given.borrower.has_value()},
      {"purpose", given.purpose.has_value()},
      {"dos", given.dos},
      {"totals", given.totals},
  }};
  for (const auto& [option, isGiven] : scheduleOptions) {
    if (!schedule && isGiven) {
      RefuseUse(answer, "'" + Dashed(option) + "' goes with '--schedule'");
      return;
    }
  }
  const bool delimited = call.Format == OutputFormat::Csv || call.Format == OutputFormat::Tsv;
  if (given.totals && !delimited) {
    RefuseUse(answer, "'--totals' goes with --format csv or tsv");
    return;
  }
  if (given.dos && call.Format != OutputFormat::Text) {
    RefuseUse(answer, "'--dos' goes with --format text");
    return;
  }

  LoanTerms terms;
  terms.TermInMonths = given.termOption == "months";
  SetValue(answer, "term_unit", std::string(terms.TermInMonths ? "months" : "years"));
  // The form's lines are written for the text format alone.
  const bool formLines = call.Format == OutputFormat::Text && !schedule;
  LineTexts texts;
  for (const LoanValue& value : kLoanValues) {
    if (value.line != unknownLine &&
        !ReadLine(answer, given, value.line, terms, texts, formLines)) {
      return;
    }
  }
  MonthYear start;
  if (!ReadStart(answer, given, start, texts, formLines)) return;
  ReportNames names;
  if (!ReadName(answer, given.lender, "lender", names.LenderName) ||
      !ReadName(answer, given.borrower, "borrower", names.BorrowerName) ||
      !ReadName(answer, given.purpose, "purpose", names.LoanPurpose)) {
    return;
  }
  // Leaving the term line refuses a term above its limit.
  if (unknownLine != kTermLine && TermTooLong(terms)) {
    RefuseWithBox(answer, Dashed(given.termOption) + " " + QuotedValue(*given.lines[kTermLine]),
                  TermLimitText);
    return;
  }

  const LoanOutcome outcome = SolveLoanLine(terms, unknownLine);
  if (outcome != LoanOutcome::Solved) {
    const std::string solvedOption =
        Dashed(unknownLine == kTermLine ? "months" : LineOption(given, unknownLine));
    RefuseWithBox(answer, solvedOption, LoanOutcomeBox(unknownLine, outcome));
    return;
  }
  SetValue(answer, "solved", std::string(KeyOf(unknownLine)));
  if (unknownLine == kPresentValueLine)
    SetValue(answer, "present_value", Amount{terms.PresentValue});
  if (unknownLine == kRateLine) SetValue(answer, "annual_rate_percent", Amount{terms.InterestRate});
  if (unknownLine == kPaymentLine) SetValue(answer, "payment", Amount{terms.PaymentAmount});
  if (unknownLine == kTermLine) {
    // A term is solved in months, whatever unit was given.
    SetValue(answer, "term_months", std::int64_t{terms.Term});
    SetValue(answer, "term_unit", std::string(terms.TermInMonths ? "months" : "years"));
  }
  // A solved term above the schedule's 360 payments is only shown, in the term's field:
  // no total, no schedule offered.
  const bool offered = OffersSchedule(unknownLine, terms);
  if (offered) {
    // The total runs through every month: it is worked out once, for the format written.
    if (formLines) {
      texts[static_cast<std::size_t>(unknownLine)] = LoanResultText(unknownLine, terms);
      texts[kTotalLine] = TotalInterestText(terms);
    } else {
      SetValue(answer, "total_interest", Amount{TotalInterest(terms)});
    }
  } else {
    texts[kTermLine] = FieldOpeningText(LoanLineRules(kTermLine), 0, terms.Term, false);
    WarnOfLongTerm(answer, terms, texts[kTermLine]);
  }
  texts[kUnitLine] = terms.TermInMonths ? "Months" : "Years";

  if (schedule) {
    if (!offered) {
      RefuseWithBox(answer, "--schedule", TermLimitText);
      return;
    }
    // The form's schedule of no payments shows no page.
    if (PaymentCount(terms) < 1) {
      RefuseSolve(answer, "--schedule: the term solved is 0 months (a payment of " +
                              LoanResultText(kPaymentLine, terms) +
                              " repays the loan at once), and a schedule of no payments is not "
                              "shown");
      return;
    }
    if (call.Format == OutputFormat::Text) {
      const bool printNames = given.lender || given.borrower || given.purpose;
      WriteReport(answer, terms, start, printNames ? &names : nullptr, given.dos);
    } else {
      AddScheduleTables(answer, terms, start);
    }
    return;
  }
  if (!formLines) return;
  for (int line = kPresentValueLine; line <= kTotalLine; ++line) {
    if (line == kOfferLine) continue;  // the schedule's question, answered by --schedule
    AddFormLine(answer, LoanLabel(line), texts[static_cast<std::size_t>(line)]);
  }
}
