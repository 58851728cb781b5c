// The loan report's text: its header and its page blocks as lines, without their line
// ends (a lone CR is a line "\r"), from the loan's terms, its payments and the month of
// its first payment.
#pragma once

#include <cstdint>
#include <vector>

#include "finance/loan_math.h"
#include "finance/loan_terms.h"
#include "finance/month_year.h"
#include "input/text_line.h"

// The names the report's header can give, and the width of their fields.
struct ReportNames {
  TextLine LenderName;
  TextLine BorrowerName;
  TextLine LoanPurpose;
};
inline constexpr std::int16_t kLoanNameLength = 30;

// The header: the three names when names is given, then the loan's terms from the
// payment table, the term as terms gives it, and the start date.
std::vector<TextLine> ReportHeaderLines(const LoanTerms& terms, const PaymentTable& table,
                                        MonthYear start, const ReportNames* names);

// The page block from the payment after index, while the month stays below 12 and
// payments remain: index, Month and Year step on to the page's last payment, and the
// block's year totals are the sums of its payments. SheetLines is what the block
// counts on a printer sheet.
struct ReportPage {
  std::vector<TextLine> Lines;
  int SheetLines = 0;
};
ReportPage ReportPageBlock(const PaymentTable& table, std::int16_t& index, std::int32_t& Month,
                           std::int32_t& Year);

// The whole report as P on every page of the schedule, first to last, writes it to a
// new output: the header, then each page's block, for the loan's PaymentCount
// payments (held to 0..360) from the month start.
std::vector<TextLine> ReportLines(const LoanTerms& terms, MonthYear start,
                                  const ReportNames* names);
