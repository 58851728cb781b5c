// zentavo investment, annuity and withdrawal: a savings form's lines 1 to 4, three
// given and the fourth solved, with its term unit and frequency.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/shown_value.h"
#include "finance/savings_results.h"
#include "finance/savings_terms.h"
#include "finance/savings_variants.h"
#include "input/number_field.h"

namespace {

// What differs between the three subcommands: the calculator, the options of its two
// amounts, their keys, and the names of its frequencies on the command line.
struct SavingsCommand {
  std::string_view name;
  const SavingsVariant& (*variant)();
  std::string_view firstAmount;   // line 1
  std::string_view secondAmount;  // line 3
  std::string_view firstKey;
  std::string_view secondKey;
  // Order counts here: a name's place plus one becomes values.Frequency, and the same place picks
  // the text from the variant's choices, so the names have to stand in the order of those choices.
  std::array<std::string_view, kFrequencyCount> frequencies;
  // Both --months and --years are listed, though a call gives the term by one of them at most.
  std::array<CommandOption, 6> options;
};

// Shared by annuity and withdrawal. Investment has a list of its own because its first frequency
// is daily, not bi-weekly; either one is passed on as frequency 1.
constexpr std::array<std::string_view, kFrequencyCount> kRecurring = {
    "bi-weekly", "monthly", "quarterly", "semi-annually", "annually"};
constexpr std::array<SavingsCommand, 3> kSavingsCommands = {{
    {"investment",
     InvestmentVariant,
     "principal",
     "final-value",
     "principal",
     "final_value",
     {"daily", "monthly", "quarterly", "semi-annually", "annually"},
     {{{"principal"}, {"rate"}, {"final-value"}, {"months"}, {"years"}, {"frequency"}}}},
    {"annuity",
     AnnuityVariant,
     "deposit",
     "final-value",
     "deposit",
     "final_value",
     kRecurring,
     {{{"deposit"}, {"rate"}, {"final-value"}, {"months"}, {"years"}, {"frequency"}}}},
    {"withdrawal",
     WithdrawalVariant,
     "withdrawal",
     "principal",
     "withdrawal",
     "principal",
     kRecurring,
     {{{"withdrawal"}, {"rate"}, {"principal"}, {"months"}, {"years"}, {"frequency"}}}},
}};

// A name that matches no entry gets the first one, investment, so callers have no failure to
// handle. The reference is to the constant table and so outlives the call.
const SavingsCommand& CommandNamed(std::string_view name) {
  for (const SavingsCommand& command : kSavingsCommands) {
    if (command.name == name) return command;
  }
  return kSavingsCommands[0];
}

// The label of line 1 to 6.
std::string_view LineLabel(const SavingsVariant& variant, int line) {
  return variant.labels[static_cast<std::size_t>(line - 1)];
}

// The option that gives line 1 to 4, without its dashes.
std::string_view LineOption(const SavingsCommand& command, const GivenArgs& given, int line) {
  // Only the term line depends on the arguments, as two options can give it; a line that is none
  // of the first three also ends up there.
  if (line == SavingsLine::FirstAmount) return command.firstAmount;
  if (line == SavingsLine::Rate) return "rate";
  if (line == SavingsLine::SecondAmount) return command.secondAmount;
  return TermOption(given);
}

std::string_view LineKey(const SavingsCommand& command, int line) {
  if (line == SavingsLine::FirstAmount) return command.firstKey;
  if (line == SavingsLine::Rate) return "annual_rate_percent";
  if (line == SavingsLine::SecondAmount) return command.secondKey;
  return "term_months";
}

// What the form shows but is no answer: an empty term, and a value cut to its field.
void WarnOfWhatIsShown(Answer& answer, const SavingsCommand& command, const SavingsValues& values,
                       int line, const TextLine& shown) {
  // Called only for a line that was solved, after the caller has put its value in the record.
  const bool isReal = line != SavingsLine::Term;
  if (!isReal && values.Term == 0) {
    // An empty value takes the place of the 0 months the caller has just set, so that a reader of
    // the record does not take it for a real term.
    SetValue(answer, "term_months", std::monostate{});
    const std::string why =
        command.name == "withdrawal"
            ? "the withdrawal is no larger than the interest the principal earns, so the "
              "principal is never used up"
            : "the term solved is 0 months";
    answer.Notes.push_back("term_months: the form leaves the term empty: " + why);
    answer.Warnings.push_back("the term is empty, as on the form: " + why);
    return;
  }
  // SavingsLineValue gives access that can also write, as the reading loop uses it, so the
  // constant values are copied first.
  SavingsValues held = values;
  // The full text follows the line's own comma rule, so that a difference from the shown text
  // comes from the width and not from separators.
  const TextLine full = FormFieldText(isReal ? SavingsLineValue(held, line) : 0, values.Term,
                                      isReal, SavingsLineRules(line).commas);
  if (shown != full) {
    answer.Warnings.push_back(Dashed(LineOption(command, {}, line)) + ": the form's line shows " +
                              shown + ", the value " + full + " cut to its width");
  }
}

}  // namespace

// The span points into the constant table, so it stays valid after the return.
std::span<const CommandOption> SavingsOptions(std::string_view name) {
  return CommandNamed(name).options;
}

// Works in a fixed order: the use of the options is checked, the three given lines are read, the
// fourth is solved, and then the record and form lines are filled. The record gets its keys before
// the first check, so a refused answer has them too.
void CalculateSavings(const CalculationCall& call, Answer& answer) {
  const SavingsCommand& command = CommandNamed(call.Name);
  const GivenArgs& given = call.Given;
  answer.Record =
      RecordOf(command.name, {command.firstKey, "annual_rate_percent", command.secondKey,
                              "term_months", "term_unit", "frequency", "solved"});
  if (!OneTermOption(answer, given)) return;
  // Holds strings, not views, because Dashed builds a new text for each option.
  std::vector<std::string> missing;
  int unknownLine = 0;
  for (int line = 1; line <= static_cast<int>(kSolvedLines); ++line) {
    const std::string_view option = LineOption(command, given, line);
    if (!HasOption(given, option)) {
      missing.push_back(line == SavingsLine::Term ? "--months or --years" : Dashed(option));
      unknownLine = line;
    }
  }
  // These views point into the strings of missing, which must not change while they are in use.
  const std::vector<std::string_view> missingNames(missing.begin(), missing.end());
  if (!OneOfFourMissing(answer,
                        Dashed(command.firstAmount) + ", --rate, " + Dashed(command.secondAmount) +
                            ", and --months or --years",
                        missingNames)) {
    return;
  }
  const std::string frequencies = "give one of " + NameList(command.frequencies, "or");
  const auto frequency = OptionValue(given, "frequency");
  if (!frequency) {
    RefuseUse(answer, "'--frequency' is missing: " + frequencies);
    return;
  }
  // The match is exact, so another case or a shortened name is refused.
  const auto named = std::find(command.frequencies.begin(), command.frequencies.end(), *frequency);
  if (named == command.frequencies.end()) {
    RefuseUse(answer, "--frequency " + QuotedValue(*frequency) + ": " + frequencies);
    return;
  }
  SetValue(answer, "frequency", std::string(*named));
  SavingsValues values;
  // Frequencies count from 1: "quarterly" is at index 2 and becomes 3.
  values.Frequency = static_cast<std::uint8_t>(named - command.frequencies.begin() + 1);
  // Without a term option, as when the term is the line solved, the unit is months.
  values.TermInMonths = !HasOption(given, "years");
  SetValue(answer, "term_unit", std::string(values.TermInMonths ? "months" : "years"));

  // The lines typed and left: the text each then shows.
  std::array<TextLine, kSolvedLines + 1> texts;
  for (int line = 1; line <= static_cast<int>(kSolvedLines); ++line) {
    if (line == unknownLine) continue;
    const std::string_view option = LineOption(command, given, line);
    // Just one line is missing by now and it was skipped above, so the option has a value to
    // dereference.
    const std::string_view typed = *OptionValue(given, option);
    TypedNumber read;
    const bool isReal = line != SavingsLine::Term;
    if (!ReadFieldValue(answer, Dashed(option), typed, SavingsLineRules(line), isReal, read)) {
      return;
    }
    texts[static_cast<std::size_t>(line)] = read.Text;
    if (isReal) {
      SavingsLineValue(values, line) = read.RealValue;
      SetValue(answer, LineKey(command, line), TypedAmount(read.RealValue, typed));
    } else {
      values.Term = read.LongValue;
      // The key counts months whichever option gave the term, so the typed number goes through
      // TermMonths, which needs the unit set above.
      SetValue(answer, "term_months", std::int64_t{TermMonths(values)});
    }
  }

  const SavingsVariant& variant = command.variant();
  // Copied before the solving, which works on values itself; the overflow branch needs the inputs
  // as they were typed.
  const SavingsValues given3 = values;
  const std::string solvedOption =
      Dashed(unknownLine == SavingsLine::Term ? "months" : LineOption(command, given, unknownLine));
  const SavingsOutcome outcome = SolveSavingsLine(variant, values, unknownLine);
  // An overflow is not refused here: it goes on to be answered with its form lines and an exit
  // status of 1.
  if (outcome != SavingsOutcome::Solved && outcome != SavingsOutcome::Overflow) {
    RefuseWithBox(answer, solvedOption, SavingsOutcomeBox(variant, outcome, unknownLine));
    return;
  }
  SetValue(answer, "solved", std::string(LineKey(command, unknownLine)));
  // Set a second time because the solving can change the unit along with the values.
  SetValue(answer, "term_unit", std::string(values.TermInMonths ? "months" : "years"));
  // The editor opens on the line solved, or after an overflow on the line below the
  // blinking word; it shows that line's value in its field.
  int openLine = unknownLine;
  if (outcome == SavingsOutcome::Overflow) {
    texts[static_cast<std::size_t>(unknownLine)] = kSavingsOverflow;
    ++openLine;
    // The amount itself, which the form does not keep, for the formats that are not cut.
    const SolveResult amount = variant.solvers[static_cast<std::size_t>(unknownLine - 1)](given3);
    if (amount) SetValue(answer, LineKey(command, unknownLine), Amount{*amount});
    answer.Status = AnswerStatus::Overflow;
    answer.ExitCode = 1;
    answer.Message = solvedOption + ": OVERFLOW";
  } else if (unknownLine == SavingsLine::Term) {
    SetValue(answer, "term_months", std::int64_t{values.Term});
  } else {
    SetValue(answer, LineKey(command, unknownLine), Amount{SavingsLineValue(values, unknownLine)});
  }
  const bool isReal = openLine != SavingsLine::Term;
  texts[static_cast<std::size_t>(openLine)] =
      FieldOpeningText(SavingsLineRules(openLine), isReal ? SavingsLineValue(values, openLine) : 0,
                       values.Term, isReal);
  // After an overflow the solved line holds the word, not a number, and comparing it with the full
  // value would report a cut.
  if (outcome == SavingsOutcome::Solved) {
    WarnOfWhatIsShown(answer, command, values, unknownLine,
                      texts[static_cast<std::size_t>(unknownLine)]);
  }

  for (int line = 1; line <= static_cast<int>(kSolvedLines); ++line) {
    AddFormLine(answer, LineLabel(variant, line), texts[static_cast<std::size_t>(line)]);
  }
  AddFormLine(answer, LineLabel(variant, SavingsLine::Unit),
              values.TermInMonths ? "Months" : "Years");
  // Turns the frequency back into an index: 3 for "quarterly" reads choices[2], the form's own
  // wording.
  AddFormLine(answer, LineLabel(variant, SavingsLine::Frequency),
              variant.choices[values.Frequency - 1]);
}
