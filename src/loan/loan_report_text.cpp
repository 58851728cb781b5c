/*
 * Builds the loan report as lines of text, without writing them anywhere. The header reads the
 * finished schedule and the loan, while a page block walks the schedule through to December or to
 * the last payment, moving the shared index and year sums as it goes. The whole report is the
 * header followed by such blocks, with the year sums cleared between them. The schedule's arrays
 * must be filled before the header is built.
 */
#include "loan/loan_report_text.h"

#include <cstddef>
#include <string>

#include "input/amount_text.h"
#include "loan/loan_form.h"
#include "loan/loan_state.h"
#include "loan/schedule_pages.h"

std::vector<TextLine> ReportHeaderLines(bool PrintNames) {
  const ScheduleState& s = Schedule();
  const LoanForm& form = LoanFormState();
  std::vector<TextLine> lines;
  if (PrintNames) {
    lines.push_back(CutToLine("Lending Institution : " + form.LenderName));
    lines.push_back(CutToLine("Borrower's Name     : " + form.BorrowerName));
    lines.push_back(CutToLine("Purpose of Loan     : " + form.LoanPurpose));
    lines.emplace_back();
  }
  // Summed from the schedule, where the final payment is adjusted, so it can differ from the
  // form's total, which takes the regular payment every month.
  double totalInterest = 0;
  for (int k = 1; k <= s.Count && k <= kMaxPayments; ++k) {
    totalInterest += s.InterestPart[static_cast<std::size_t>(k - 1)];
  }
  // The principal owed before payment 1 is the amount of the loan.
  lines.push_back(std::string(LoanLabel(kPresentValueLine)) +
                  FormatAmount(s.RemainingPrincipal[0], 10, 2));
  // Back from a monthly fraction to an annual percentage: 0.01 gives 12.00.
  lines.push_back(std::string(LoanLabel(kRateLine)) + FixedPointText(s.MonthlyRate * 1200, 4, 2));
  // The form's label for this line also carries both choices, so the report needs a text of its
  // own.
  lines.push_back(std::string("Term in Months or Years                      :") +
                  (Loan().TermInMonths ? "Months" : "Years"));
  lines.push_back(std::string(LoanLabel(kTermLine)) + std::to_string(Loan().Term));
  lines.push_back(std::string(LoanLabel(kPaymentLine)) + FormatAmount(s.RegularPayment, 8, 2));
  lines.push_back("Starting Date                                :" +
                  std::to_string(s.SavedStartMonth) + "/" + std::to_string(s.SavedStartYear));
  lines.push_back(std::string(LoanLabel(kTotalLine)) + FormatAmount(totalInterest, 10, 2));
  return lines;
}

ReportPage ReportPageBlock(std::int32_t& Month, std::int32_t& Year) {
  const ScheduleState& s = Schedule();
  ReportPage page;
  const std::array<TextLine, 2> headings = ScheduleHeadings(HeadingsFor::Report);
  page.SheetLines += 7;
  page.Lines.emplace_back("\r");
  page.Lines.push_back(headings[0]);
  page.Lines.push_back(headings[1]);
  page.SheetLines += 4;
  page.Lines.emplace_back("\r");
  // Month is that of the payment last listed and is stepped before each line is written. Coming in
  // as 0 it gives the twelve lines of January to December; coming in as 2 it gives ten, from March
  // on.
  while (s.ScheduleIndex < s.Count && s.ScheduleIndex < kMaxPayments && Month < 12) {
    const int k = StepToNextPayment();
    NextMonth(Month, Year);
    page.Lines.push_back(PaymentLineText(k, Month, Year));
    page.SheetLines += 1;
  }
  page.Lines.emplace_back();
  page.Lines.push_back(YearInterestText());
  page.Lines.push_back(YearPrincipalText());
  // With the 7 and 4 above, a block counts 15 lines besides its payments, so a full year counts
  // 27.
  page.SheetLines += 4;
  return page;
}

std::vector<TextLine> WholeReportLines(bool PrintNames) {
  ScheduleState& s = Schedule();
  std::vector<TextLine> lines = ReportHeaderLines(PrintNames);
  s.ScheduleIndex = 0;
  s.YearInterest = 0;
  s.YearPrincipal = 0;
  // The first page from the start month, each later one a calendar year from January.
  std::int32_t month = s.SavedStartMonth - 1;
  std::int32_t year = s.SavedStartYear;
  while (s.ScheduleIndex < s.Count && s.ScheduleIndex < kMaxPayments) {
    const ReportPage page = ReportPageBlock(month, year);
    lines.insert(lines.end(), page.Lines.begin(), page.Lines.end());
    s.YearInterest = 0;
    s.YearPrincipal = 0;
    // Left at 12, the next block would list no payment, the index would stand still and this loop
    // would not end.
    month = 0;
    ++year;
  }
  return lines;
}
