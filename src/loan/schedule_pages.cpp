#include "loan/schedule_pages.h"

#include <cstddef>
#include <string>

#include "forms/shared_state.h"
#include "input/amount_text.h"
#include "loan/loan_math.h"
#include "loan/loan_state.h"

namespace {

// The heading lines' texts around their two gaps, screen and report side by side.
// They differ by design: the report's start in column 1 and end over the first and
// last amounts of the payment lines, the screen's start in column 4.
using HeadingPieces = std::array<std::string_view, 3>;
constexpr std::array<HeadingPieces, 2> kScreenHeadings = {{
    {"Month/         Principal     ", "Prinicpal", "      Interest"},
    {"Year           Remaining     ", "Payment", "        Payment "},
}};
constexpr std::array<HeadingPieces, 2> kReportHeadings = {{
    {"Month/          Principal     ", "Prinicpal", "     Interest"},
    {"Year            Remaining     ", "Payment", "       Payment "},
}};

// The array slot of payment k, with a k outside 1..360 taken as payment 1.
std::size_t Slot(int k) {
  return static_cast<std::size_t>(k < 1 || k > kMaxPayments ? 0 : k - 1);
}

TextLine HeadingLine(const HeadingPieces& pieces, const TextLine& gap) {
  return std::string(pieces[0]) + gap + std::string(pieces[1]) + gap + std::string(pieces[2]);
}

// The gap of the schedule as it stands.
TextLine ScheduleGap() {
  const ScheduleState& s = Schedule();
  return TextLine(
      static_cast<std::size_t>(ScheduleGapLength(s.PrincipalPart[Slot(s.ScheduleIndex)])), ' ');
}

}  // namespace

void PrepareSchedule(double Amount, double Payment, double AnnualRate, std::int16_t Count) {
  ScheduleState& s = Schedule();
  std::int32_t count = Count;
  if (!Loan().TermInMonths) count *= 12;
  // The arrays hold 360 payments; the term line never lets more through.
  s.Count =
      static_cast<std::int16_t>(count < 0 ? 0 : (count > kMaxPayments ? kMaxPayments : count));
  s.MonthlyRate = AnnualRate / 1200;
  s.RegularPayment = Payment;
  ComputeSchedule(s, Amount, Payment);
}

void NextMonth(std::int32_t& Month, std::int32_t& Year) {
  ++Month;
  if (Month > 12) {
    Month = 1;
    ++Year;
  }
}

int StepToNextPayment() {
  ScheduleState& s = Schedule();
  ++s.ScheduleIndex;
  const int k = s.ScheduleIndex;
  s.YearInterest += s.InterestPart[Slot(k)];
  s.YearPrincipal += s.PrincipalPart[Slot(k)];
  return k;
}

bool StepScheduleBack(StepBack to) {
  ScheduleState& s = Schedule();
  const int years = to == StepBack::ToPreviousYear ? 1 : 0;
  s.ScheduleIndex = static_cast<std::int16_t>(s.ScheduleIndex - 12 * years - StartMonth());
  SetStartYear(StartYear() - years);
  SetStartMonth(0);
  if (s.SavedStartYear < StartYear()) return false;
  s.ScheduleIndex = 0;
  s.YearInterest = 0;
  SetStartYear(s.SavedStartYear);
  SetStartMonth(s.SavedStartMonth - 1);
  return true;
}

int ScheduleGapLength(double PrincipalPart) {
  return static_cast<int>(FixedPointText(PrincipalPart, 9, 2).size() / 4);
}

std::array<TextLine, 2> ScheduleHeadings(HeadingsFor where) {
  const std::array<HeadingPieces, 2>& pieces =
      where == HeadingsFor::Screen ? kScreenHeadings : kReportHeadings;
  const TextLine gap = ScheduleGap();
  return {HeadingLine(pieces[0], gap), HeadingLine(pieces[1], gap)};
}

TextLine PaymentLineText(int k, std::int32_t Month, std::int32_t Year) {
  const ScheduleState& s = Schedule();
  const std::size_t slot = Slot(k);
  const int month = Month >= 1 && Month <= 12 ? Month : 1;
  TextLine line(MonthNames[static_cast<std::size_t>(month - 1)]);
  line += ' ';
  line += std::to_string(Year);
  line += "        ";
  line += FormatAmount(s.RemainingPrincipal[slot], 9, 2);
  line += "    ";
  line += FormatAmount(s.PrincipalPart[slot], 9, 2);
  line += "         ";
  line += FormatAmount(s.InterestPart[slot], 9, 2);
  return CutToLine(line);
}

TextLine YearInterestText() {
  return "YTD Interest   = " + FormatAmount(Schedule().YearInterest, 9, 2);
}

TextLine YearPrincipalText() {
  return "YTD Principal  = " + FormatAmount(Schedule().YearPrincipal, 9, 2);
}
