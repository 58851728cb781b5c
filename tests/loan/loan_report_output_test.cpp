// The report's bytes: the worked example to a disk file, a loan of several years
// with names page by page, and the same text on the printer with its sheet feeds.
#include <gtest/gtest.h>

#include <string>

#include "loan/loan_report_fixture.h"

namespace {

constexpr char kNoNamesToFile[] = "P{Enter} {Enter}report.txt{Enter}";
constexpr char kNoNamesToPrinter[] = "P{Enter}{Enter}";

// 10,000 at 10 % over three years from March 1990: four pages, March to December,
// two whole years, January and February.
const LoanCase kThreeYears{10000, 322.67, 10, 36, 3, 1990};

std::size_t Count(const std::string& text, std::string_view what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

TEST(LoanReportOutputTest, ExampleToADiskFile) {
  ScheduleRun run;
  run.Run(std::string(kNoNamesToFile) + "{Esc}");
  EXPECT_TRUE(run.Left());
  EXPECT_EQ(run.PrinterOutput(), "");
  EXPECT_TRUE(MatchesTextGolden(run.ReadFile("REPORT.TXT"), "loan/golden/report_example.txt"));
}

TEST(LoanReportOutputTest, ThroughTheWholeProgram) {
  ProgramRun run;
  run.Run(
      "{Enter}1000{Enter}12{Enter}{Enter}12{Enter}{Down}1{Enter}1990{Enter}{Up*3}{F1}{Right}{Enter}"
      "P{Enter} {Enter}report.txt{Enter}{Esc}{Esc}{ShiftEsc}");
  EXPECT_TRUE(ProgramEnded(run));
  EXPECT_TRUE(MatchesTextGolden(run.ReadFile("REPORT.TXT"), "loan/golden/report_example.txt"));
}

TEST(LoanReportOutputTest, NamesAndSeveralYearsPageByPage) {
  ScheduleRun run;
  // Names on the first page; the next page is skipped; P on the third and twice on
  // the last, which stays on screen.
  run.Run(
      "P{Right}{Enter}First Bank{Enter}A. Borrower{Enter}House{Enter} {Enter}years.txt{Enter}"
      "{Enter}P"
      "PP{Esc}",
      kThreeYears);
  EXPECT_TRUE(run.Left());
  const std::string report = run.ReadFile("YEARS.TXT");
  EXPECT_TRUE(MatchesTextGolden(report, "loan/golden/report_names_pages.txt"));
  EXPECT_EQ(Count(report, "Lending Institution : First Bank\r\n"), 1u);
  EXPECT_EQ(Count(report, "YTD Interest"), 4u);
  EXPECT_EQ(Count(report, "Feb 1993"), 2u);
  EXPECT_EQ(Count(report, "\f"), 0u);  // never a form feed in a file
}

TEST(LoanReportOutputTest, PrinterGetsTheSameTextInOneJobWithTheLastSheetFed) {
  ScheduleRun toFile;
  toFile.Run(std::string(kNoNamesToFile) + "{Esc}");
  ScheduleRun toPrinter;
  toPrinter.Run(std::string(kNoNamesToPrinter) + "{Esc}");
  EXPECT_TRUE(toPrinter.Left());
  EXPECT_EQ(toPrinter.PrinterOutput(), toFile.ReadFile("REPORT.TXT") + "\f");
  EXPECT_EQ(toPrinter.PrintJobs(), 1);
  EXPECT_EQ(toPrinter.Bells(), 1);  // the last page's beep after P, nothing else
}

TEST(LoanReportOutputTest, SheetFeedAfterMoreThan54CountedLines) {
  // Four years from January, 27 counted lines a page: P on the first three pages.
  const LoanCase fourYears{10000, 253.63, 10, 48, 1, 1990};
  struct Case {
    const char* name;
    std::string names;  // the names dialog's keys
    // Where the form feeds stand: after which page (1-based) of the three.
    std::vector<int> feedsAfter;
    bool finalFeed;
  };
  const Case cases[] = {
      // 27 + 27 + 27 = 81 > 54 after the third page; nothing left for a last feed.
      {"without names", "{Enter}", {3}, false},
      // 6 + 27 + 27 = 60 > 54 after the second page; the third is fed on Esc.
      {"with names", "{Right}{Enter}{Enter}{Enter}{Enter}", {2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScheduleRun run;
    run.Run("P" + c.names + "{Enter}PP{Esc}", fourYears);
    EXPECT_TRUE(run.Left());
    const std::string& out = run.PrinterOutput();
    std::vector<std::string> sheets;
    std::size_t start = 0;
    for (auto at = out.find('\f'); at != std::string::npos; at = out.find('\f', start)) {
      sheets.push_back(out.substr(start, at - start));
      start = at + 1;
    }
    EXPECT_EQ(start, out.size()) << "the output ends with a form feed";
    const std::size_t pagesOnFirstSheet = static_cast<std::size_t>(c.feedsAfter[0]);
    ASSERT_EQ(sheets.size(), c.finalFeed ? 2u : 1u);
    EXPECT_EQ(Count(sheets[0], "YTD Interest"), pagesOnFirstSheet);
    EXPECT_EQ(run.PrintJobs(), 1);
  }
}

}  // namespace
