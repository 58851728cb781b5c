/*
 * Builds the loan report as lines of text, writing nothing out itself. ReportLines prepares the
 * payment table, puts the header first and then asks for one page block per calendar year until
 * the payments run out. The payment index, month and year are shared between the two: the block
 * moves them on, and the caller resets the month and raises the year between pages. A loan without
 * payments gets the header alone.
 */
#include "finance/loan_report.h"

#include <cstddef>
#include <string>

#include "finance/loan_schedule.h"
#include "input/amount_text.h"

std::vector<TextLine> ReportHeaderLines(const LoanTerms& terms, const PaymentTable& table,
                                        MonthYear start, const ReportNames* names) {
  std::vector<TextLine> lines;
  if (names != nullptr) {
    lines.push_back(CutToLine("Lending Institution : " + names->LenderName));
    lines.push_back(CutToLine("Borrower's Name     : " + names->BorrowerName));
    lines.push_back(CutToLine("Purpose of Loan     : " + names->LoanPurpose));
    lines.emplace_back();
  }
  double totalInterest = 0;
  for (int k = 1; k <= table.Count && k <= kMaxPayments; ++k) {
    // Summed from the table, where the final payment is adjusted to the balance, so it can differ
    // from what TotalInterest gives for the same terms.
    totalInterest += table.InterestPart[static_cast<std::size_t>(k - 1)];
  }
  // The schedule stores the balance before each payment, so the first entry is the whole loan.
  lines.push_back(std::string(LoanLabel(kPresentValueLine)) +
                  FormatAmount(table.RemainingPrincipal[0], 10, 2));
  lines.push_back(std::string(LoanLabel(kRateLine)) +
                  FixedPointText(table.MonthlyRate * 1200, 4, 2));
  lines.push_back(std::string("Term in Months or Years                      :") +
                  (terms.TermInMonths ? "Months" : "Years"));
  lines.push_back(std::string(LoanLabel(kTermLine)) + std::to_string(terms.Term));
  lines.push_back(std::string(LoanLabel(kPaymentLine)) + FormatAmount(table.RegularPayment, 8, 2));
  lines.push_back("Starting Date                                :" + std::to_string(start.month) +
                  "/" + std::to_string(start.year));
  lines.push_back(std::string(LoanLabel(kTotalLine)) + FormatAmount(totalInterest, 10, 2));
  return lines;
}

ReportPage ReportPageBlock(const PaymentTable& table, std::int16_t& index, std::int32_t& Month,
                           std::int32_t& Year) {
  ReportPage page;
  // Taken before the loop moves index, so the gap follows the last payment of the previous page.
  const std::array<TextLine, 2> headings = ScheduleHeadings(HeadingsFor::Report, table, index);
  // SheetLines is counted apart from Lines: a block of 12 payments counts 7 + 4 + 12 + 4 = 27,
  // while Lines holds 19 entries.
  page.SheetLines += 7;
  page.Lines.emplace_back("\r");
  page.Lines.push_back(headings[0]);
  page.Lines.push_back(headings[1]);
  page.SheetLines += 4;
  page.Lines.emplace_back("\r");
  double yearInterest = 0;
  double yearPrincipal = 0;
  // Month is that of the last payment written, so 12 ends the page. Entering with 12 would write
  // no payment.
  while (index < table.Count && index < kMaxPayments && Month < 12) {
    ++index;
    NextMonth(Month, Year);
    yearInterest += table.InterestPart[PaymentSlot(index)];
    yearPrincipal += table.PrincipalPart[PaymentSlot(index)];
    page.Lines.push_back(PaymentLineText(table, index, Month, Year));
    page.SheetLines += 1;
  }
  page.Lines.emplace_back();
  page.Lines.push_back(YearInterestText(yearInterest));
  page.Lines.push_back(YearPrincipalText(yearPrincipal));
  page.SheetLines += 4;
  return page;
}

std::vector<TextLine> ReportLines(const LoanTerms& terms, MonthYear start,
                                  const ReportNames* names) {
  PaymentTable table;
  PrepareSchedule(table, terms.PresentValue, terms.PaymentAmount, terms.InterestRate,
                  PaymentCount(terms));
  std::vector<TextLine> lines = ReportHeaderLines(terms, table, start, names);
  // The first page from the start month, each later one a calendar year from January.
  std::int16_t index = 0;
  // One month early, because the block steps the month before it writes a line. A start in March
  // begins at 2, and the first page runs from March to December, 10 payments.
  std::int32_t month = start.month - 1;
  std::int32_t year = start.year;
  while (index < table.Count && index < kMaxPayments) {
    const ReportPage page = ReportPageBlock(table, index, month, year);
    lines.insert(lines.end(), page.Lines.begin(), page.Lines.end());
    // The block stops at December without stepping past it, so the new year has to be set here;
    // month 0 makes January the next line.
    month = 0;
    ++year;
  }
  return lines;
}
