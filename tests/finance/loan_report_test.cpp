// The report's text: the header and the page block as lines, against the worked
// example of 1,000 at 12 % over 12 months from January 1990.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "finance/loan_math.h"
#include "finance/loan_report.h"

namespace {

// The payments of a loan as the schedule screen computes them.
PaymentTable TableOf(double amount, double payment, double rate, std::int16_t months) {
  // The monthly rate is a fraction, 12 / 1200 = 0.01. Count and rate have to be in the table
  // before ComputeSchedule runs, because its other arguments are only the amount and the payment.
  PaymentTable table;
  table.Count = months;
  table.MonthlyRate = rate / 1200;
  table.RegularPayment = payment;
  ComputeSchedule(table, amount, payment);
  return table;
}

TEST(LoanReportFormatTest, HeaderOfTheExampleLoan) {
  const LoanTerms terms{1000, 12, 88.85, 12, true};
  // Amounts are padded to a fixed width, 10 characters for the present value and the total
  // interest and 8 for the payment; rate, term and date follow the colon unpadded, and the month
  // has no leading zero.
  const std::vector<TextLine> expected = {
      "Present Value of the Loan                    :  1,000.00",
      "Interest Rate  (10 = 10%)                    :12.00",
      "Term in Months or Years                      :Months",
      "Term of the Loan                             :12",
      "Payment Amount                               :   88.85",
      "Starting Date                                :1/1990",
      "Total Interest                               :     66.18",
  };
  // A null names pointer leaves out the names block, so the header is these seven lines alone.
  EXPECT_EQ(ReportHeaderLines(terms, TableOf(1000, 88.85, 12, 12), {1, 1990}, nullptr), expected);
  for (const TextLine& line : expected) {
    EXPECT_EQ(line.find(':'), 45u) << line;  // values from column 47
  }
}

TEST(LoanReportFormatTest, HeaderWithNamesAndYears) {
  // The header prints the term as entered, 30 and Years, while the payment table counts the same
  // term as 360 months.
  const LoanTerms terms{150000, 7.42, 1234.5, 30, false};
  const ReportNames names{"First Bank", "A. Borrower", "House"};
  const std::vector<TextLine> lines =
      ReportHeaderLines(terms, TableOf(150000, 1234.5, 7.42, 360), {3, 1991}, &names);
  // Three name lines, one blank line and the seven lines of the plain header.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "Lending Institution : First Bank");
  EXPECT_EQ(lines[1], "Borrower's Name     : A. Borrower");
  EXPECT_EQ(lines[2], "Purpose of Loan     : House");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "Present Value of the Loan                    :150,000.00");
  EXPECT_EQ(lines[5], "Interest Rate  (10 = 10%)                    :7.42");
  EXPECT_EQ(lines[6], "Term in Months or Years                      :Years");
  EXPECT_EQ(lines[7], "Term of the Loan                             :30");
  EXPECT_EQ(lines[8], "Payment Amount                               :1,234.50");
  EXPECT_EQ(lines[9], "Starting Date                                :3/1991");
}

TEST(LoanReportFormatTest, PageBlockOfTheFirstPage) {
  const PaymentTable table = TableOf(1000, 88.85, 12, 12);
  // Index, month and year are passed by reference and carry the position from page to page. The
  // month moves on before a row is printed, so 0 gives January.
  std::int16_t index = 0;
  std::int32_t month = 0;  // the month before the first payment
  std::int32_t year = 1990;
  const ReportPage page = ReportPageBlock(table, index, month, year);
  ASSERT_EQ(page.Lines.size(), 19u);
  // The heading is framed by lines holding a lone carriage return, while the line before the
  // totals is an empty string; the comparison tells them apart.
  EXPECT_EQ(page.Lines[0], "\r");
  EXPECT_EQ(page.Lines[1], "Month/          Principal       Prinicpal       Interest");
  EXPECT_EQ(page.Lines[2], "Year            Remaining       Payment         Payment ");
  EXPECT_EQ(page.Lines[3], "\r");
  // The remaining principal is the balance before the payment: 1,000.00 x 0.01 = 10.00 interest,
  // and 88.85 - 10.00 = 78.85 principal.
  EXPECT_EQ(page.Lines[4], "Jan 1990         1,000.00        78.85             10.00");
  // The last payment takes the balance that is left, 87.96, and not 88.85 - 0.88 = 87.97, so the
  // year's principal adds up to exactly 1,000.00.
  EXPECT_EQ(page.Lines[15], "Dec 1990            87.96        87.96              0.88");
  EXPECT_EQ(page.Lines[16], "");
  EXPECT_EQ(page.Lines[17], "YTD Interest   =     66.18");
  EXPECT_EQ(page.Lines[18], "YTD Principal  =  1,000.00");
  // The sheet count is 27 against 19 lines in the block; the next test finds the same difference
  // of eight on later pages.
  EXPECT_EQ(page.SheetLines, 7 + 4 + 12 + 4);
  // The index now points past the last payment, but the month stays at the one last printed,
  // December 1990, and has not moved on to January.
  EXPECT_EQ(index, 12);
  EXPECT_EQ(month, 12);
  EXPECT_EQ(year, 1990);
}

TEST(LoanReportFormatTest, PageBlockStopsAtDecemberAndAtTheLastPayment) {
  struct Case {
    const char* name;
    std::int16_t months;
    std::int16_t startIndex;
    std::int32_t monthBefore;
    std::size_t payments;
    std::int32_t lastMonth;
  };
  // A page holds the smaller of the months left in the year and the payments left in the loan: 12
  // - 2 = 10 from March, and 36 - 34 = 2 on the last page.
  const Case cases[] = {
      {"first page from March", 36, 0, 2, 10, 12},
      {"a whole year", 36, 10, 0, 12, 12},
      {"the last page ends in February", 36, 34, 0, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PaymentTable table = TableOf(10000, 332.14, 12, c.months);
    std::int16_t index = c.startIndex;
    std::int32_t month = c.monthBefore;
    std::int32_t year = 1991;
    const ReportPage page = ReportPageBlock(table, index, month, year);
    // Four heading lines and three closing lines surround the payments.
    EXPECT_EQ(page.Lines.size(), 7 + c.payments);
    EXPECT_EQ(page.SheetLines, static_cast<int>(15 + c.payments));
    EXPECT_EQ(month, c.lastMonth);
  }
}

TEST(LoanReportFormatTest, WholeReportPagesByCalendarYearFromTheStartMonth) {
  // 36 payments from March 1990: pages of 10, 12, 12 and 2 payments.
  const LoanTerms terms{10000, 12, 332.14, 36, true};
  const std::vector<TextLine> lines = ReportLines(terms, {3, 1990}, nullptr);
  ASSERT_EQ(lines.size(), 7u + (7 + 10) + (7 + 12) + (7 + 12) + (7 + 2));
  EXPECT_EQ(lines[5], "Starting Date                                :3/1990");
  EXPECT_EQ(lines[7], "\r");
  EXPECT_EQ(lines[11].substr(0, 8), "Mar 1990");
  EXPECT_EQ(lines[20].substr(0, 8), "Dec 1990");
  EXPECT_EQ(lines[28].substr(0, 8), "Jan 1991");
  // Three closing lines follow the last payment, which puts it fourth from the end.
  EXPECT_EQ(lines[lines.size() - 4].substr(0, 8), "Feb 1993");
  EXPECT_EQ(lines.back().substr(0, 17), "YTD Principal  = ");

  // Empty names still get their labelled lines, so the report grows by the same four lines, three
  // names and a blank.
  const ReportNames names{"First Bank", "", ""};
  const std::vector<TextLine> named = ReportLines(terms, {3, 1990}, &names);
  ASSERT_EQ(named.size(), lines.size() + 4);
  EXPECT_EQ(named[0], "Lending Institution : First Bank");
  EXPECT_EQ(named[1], "Borrower's Name     : ");
}

}  // namespace
