#include "loan/schedule.h"

#include <cstddef>
#include <string>

#include "input/amount_text.h"
#include "loan/loan_state.h"

void NextMonth(std::int32_t& Month, std::int32_t& Year) {
  ++Month;
  if (Month > 12) {
    Month = 1;
    ++Year;
  }
}

int ScheduleGapLength(double PrincipalPart) {
  return static_cast<int>(FixedPointText(PrincipalPart, 9, 2).size() / 4);
}

TextLine ScheduleGap() {
  const ScheduleState& s = Schedule();
  const int j = s.ScheduleIndex < 1 ? 1 : s.ScheduleIndex;
  const double part = j <= kMaxPayments ? s.PrincipalPart[static_cast<std::size_t>(j - 1)] : 0.0;
  return TextLine(static_cast<std::size_t>(ScheduleGapLength(part)), ' ');
}

TextLine PaymentLineText(int k, std::int32_t Month, std::int32_t Year) {
  const ScheduleState& s = Schedule();
  const auto index = static_cast<std::size_t>(k - 1);
  const int month = Month >= 1 && Month <= 12 ? Month : 1;
  TextLine line(MonthNames[static_cast<std::size_t>(month - 1)]);
  line += ' ';
  line += std::to_string(Year);
  line += "        ";
  line += FormatAmount(s.RemainingPrincipal[index], 9, 2);
  line += "    ";
  line += FormatAmount(s.PrincipalPart[index], 9, 2);
  line += "         ";
  line += FormatAmount(s.InterestPart[index], 9, 2);
  return CutToLine(line);
}
