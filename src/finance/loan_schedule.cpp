#include "finance/loan_schedule.h"

#include <cstddef>
#include <string>

#include "input/amount_text.h"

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

TextLine HeadingLine(const HeadingPieces& pieces, const TextLine& gap) {
  return std::string(pieces[0]) + gap + std::string(pieces[1]) + gap + std::string(pieces[2]);
}

}  // namespace

void PrepareSchedule(PaymentTable& table, double amount, double payment, double annualRate,
                     std::int32_t payments) {
  // The arrays hold 360 payments; the term line never lets more through.
  table.Count = static_cast<std::int16_t>(
      payments < 0 ? 0 : (payments > kMaxPayments ? kMaxPayments : payments));
  table.MonthlyRate = annualRate / 1200;
  table.RegularPayment = payment;
  ComputeSchedule(table, amount, payment);
}

int ScheduleGapLength(double PrincipalPart) {
  return static_cast<int>(FixedPointText(PrincipalPart, 9, 2).size() / 4);
}

std::array<TextLine, 2> ScheduleHeadings(HeadingsFor where, const PaymentTable& table,
                                         int lastWritten) {
  const std::array<HeadingPieces, 2>& pieces =
      where == HeadingsFor::Screen ? kScreenHeadings : kReportHeadings;
  const TextLine gap(
      static_cast<std::size_t>(ScheduleGapLength(table.PrincipalPart[PaymentSlot(lastWritten)])),
      ' ');
  return {HeadingLine(pieces[0], gap), HeadingLine(pieces[1], gap)};
}

TextLine PaymentLineText(const PaymentTable& table, int k, std::int32_t Month, std::int32_t Year) {
  const std::size_t slot = PaymentSlot(k);
  const int month = Month >= 1 && Month <= 12 ? Month : 1;
  TextLine line(MonthNames[static_cast<std::size_t>(month - 1)]);
  line += ' ';
  line += std::to_string(Year);
  line += "        ";
  line += FormatAmount(table.RemainingPrincipal[slot], 9, 2);
  line += "    ";
  line += FormatAmount(table.PrincipalPart[slot], 9, 2);
  line += "         ";
  line += FormatAmount(table.InterestPart[slot], 9, 2);
  return CutToLine(line);
}

TextLine YearInterestText(double YearInterest) {
  return "YTD Interest   = " + FormatAmount(YearInterest, 9, 2);
}

TextLine YearPrincipalText(double YearPrincipal) {
  return "YTD Principal  = " + FormatAmount(YearPrincipal, 9, 2);
}
