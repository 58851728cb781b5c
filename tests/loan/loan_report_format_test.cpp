// The report's text: the header and the page block as lines, against the worked
// example of 1,000 at 12 % over 12 months from January 1990.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "loan/loan_math.h"
#include "loan/loan_report_text.h"
#include "loan/loan_state.h"

namespace {

// The schedule of a loan as the schedule screen computes it, before any page.
void SetUpLoan(double amount, double payment, double rate, std::int16_t months, std::int16_t month,
               std::int16_t year) {
  // The schedule, the loan and the form are shared by the whole program, so all three are replaced
  // here and nothing carries over from an earlier test or row.
  ScheduleState& s = Schedule();
  s = ScheduleState{};
  s.Count = months;
  // From a yearly percentage to a monthly fraction: 12 / 1200 = 0.01.
  s.MonthlyRate = rate / 1200;
  s.RegularPayment = payment;
  ComputeSchedule(s, amount, payment);
  s.SavedStartMonth = month;
  s.SavedStartYear = year;
  // The header takes its terms from here and not from the schedule, so both have to describe the
  // same loan.
  Loan() = LoanTerms{amount, rate, payment, months, true};
  LoanFormState() = LoanForm{};
}

// Amounts are set to the right in fixed widths, 10 cells for the present value and the total
// interest and 8 for the payment; the other values start directly after the colon.
TEST(LoanReportFormatTest, HeaderOfTheExampleLoan) {
  SetUpLoan(1000, 88.85, 12, 12, 1, 1990);
  const std::vector<TextLine> expected = {
      "Present Value of the Loan                    :  1,000.00",
      "Interest Rate  (10 = 10%)                    :12.00",
      "Term in Months or Years                      :Months",
      "Term of the Loan                             :12",
      "Payment Amount                               :   88.85",
      "Starting Date                                :1/1990",
      "Total Interest                               :     66.18",
  };
  EXPECT_EQ(ReportHeaderLines(false), expected);
  for (const TextLine& line : expected) {
    EXPECT_EQ(line.find(':'), 45u) << line;  // values from column 47
  }
}

TEST(LoanReportFormatTest, HeaderWithNamesAndYears) {
  SetUpLoan(150000, 1234.5, 7.42, 360, 3, 1991);
  // The schedule keeps its 360 payments while the loan says 30 years. The header must print the
  // term as entered, with its unit, and not the payment count.
  Loan().Term = 30;
  Loan().TermInMonths = false;
  LoanFormState().LenderName = "First Bank";
  LoanFormState().BorrowerName = "A. Borrower";
  LoanFormState().LoanPurpose = "House";
  const std::vector<TextLine> lines = ReportHeaderLines(true);
  // Three names and a blank line come before the seven usual lines.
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
  SetUpLoan(1000, 88.85, 12, 12, 1, 1990);
  ScheduleState& s = Schedule();
  // Both variables are passed by reference and end on the last month printed. A start of 0 makes
  // January the first month without changing the year.
  std::int32_t month = 0;  // the month before the first payment
  std::int32_t year = 1990;
  const ReportPage page = ReportPageBlock(month, year);
  ASSERT_EQ(page.Lines.size(), 19u);
  EXPECT_EQ(page.Lines[0], "\r");
  EXPECT_EQ(page.Lines[1], "Month/          Principal       Prinicpal       Interest");
  EXPECT_EQ(page.Lines[2], "Year            Remaining       Payment         Payment ");
  EXPECT_EQ(page.Lines[3], "\r");
  // Interest is 1000 * 0.01 = 10.00, which leaves 88.85 - 10.00 = 78.85 for the principal. In
  // December the principal paid equals the balance, so the loan ends at zero.
  EXPECT_EQ(page.Lines[4], "Jan 1990         1,000.00        78.85             10.00");
  EXPECT_EQ(page.Lines[15], "Dec 1990            87.96        87.96              0.88");
  EXPECT_EQ(page.Lines[16], "");
  EXPECT_EQ(page.Lines[17], "YTD Interest   =     66.18");
  EXPECT_EQ(page.Lines[18], "YTD Principal  =  1,000.00");
  // The count used for sheet feeds is 27, eight more than the 19 entries in Lines, so the two must
  // not be used for each other.
  EXPECT_EQ(page.SheetLines, 7 + 4 + 12 + 4);
  // The block moves the shared index past the payments it printed; a further call would go on from
  // there.
  EXPECT_EQ(s.ScheduleIndex, 12);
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
  // - 2 = 10 from March, 12 for a whole year, and 36 - 34 = 2 at the end.
  const Case cases[] = {
      {"first page from March", 36, 0, 2, 10, 12},
      {"a whole year", 36, 10, 0, 12, 12},
      {"the last page ends in February", 36, 34, 0, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpLoan(10000, 332.14, 12, c.months, 3, 1990);
    // Set after SetUpLoan, which returns the index to 0. This jumps to a later page without
    // printing the ones before it.
    Schedule().ScheduleIndex = c.startIndex;
    std::int32_t month = c.monthBefore;
    std::int32_t year = 1991;
    const ReportPage page = ReportPageBlock(month, year);
    // Four heading lines, a blank and two YTD lines make the fixed 7.
    EXPECT_EQ(page.Lines.size(), 7 + c.payments);
    EXPECT_EQ(page.SheetLines, static_cast<int>(15 + c.payments));
    EXPECT_EQ(month, c.lastMonth);
  }
}

}  // namespace
