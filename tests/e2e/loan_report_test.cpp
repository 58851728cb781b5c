// The loan report in the real program, tried as a new user would: a schedule, P,
// no names, a disk file by name; P on the next page appends it; Esc closes it. A
// report into a folder that is there, and one that meets the file size limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/main_screen.h"
#include "e2e/steps.h"
#include "e2e/tmux_session.h"
#include "kit/run_directory.h"

namespace {

using e2e::AtMainScreen;
using e2e::TmuxSession;
using test_kit::ReadFileBytes;

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

class ReportSession {
 public:
  explicit ReportSession(const char* script = TmuxSession::kPlainRun) : session_({}, script) {}
  const TmuxSession& Session() const { return session_; }

  // Sends the keys (tmux names, or text when literal) and waits for text to show.
  ::testing::AssertionResult Step(const std::string& keys, const std::string& text,
                                  bool literal = false) {
    return e2e::Step(session_, keys, text, literal);
  }

  // From the main screen to the schedule of 10,000 at 10 % over 36 months from March
  // 1990: three pages, the first from March.
  ::testing::AssertionResult OpenSchedule() {
    if (auto start = AtMainScreen(session_); !start) return start;
    return e2e::OpenSchedule(session_);
  }

  // P, no names, a disk file of that name (typed in small letters).
  ::testing::AssertionResult AskForFile(const std::string& name) {
    if (auto step = Step("P", "Print Lender and Borrower Names? :No  Yes", true); !step)
      return step;
    if (auto step = Step("Enter", "Direct Output To Printer"); !step) return step;
    if (auto step = Step("Space", "Direct Output To Disk File"); !step) return step;
    if (auto step = Step("Enter", "Please Enter The Disk File Name :_"); !step) return step;
    std::string shown = name;
    for (char& c : shown) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return Step(name, "Please Enter The Disk File Name :" + shown + "_", true);
  }

 private:
  TmuxSession session_;
};

TEST(LoanReport, ToADiskFilePageByPage) {
  ReportSession r;
  ASSERT_TRUE(r.OpenSchedule());
  ASSERT_TRUE(r.AskForFile("loan.txt"));
  ASSERT_TRUE(r.Step("Enter", "Jan 1991"));  // the page printed, the next one shown

  const auto file = r.Session().Dir() / "LOAN.TXT";
  std::string report = ReadFileBytes(file);
  EXPECT_EQ(report.rfind("Present Value of the Loan                    : 10,000.00\r\n", 0), 0u);
  EXPECT_EQ(Count(report, "Mar 1990"), 1u);
  EXPECT_EQ(Count(report, "YTD Interest"), 1u);

  ASSERT_TRUE(r.Step("P", "Jan 1992", true));  // P on the next page appends it
  report = ReadFileBytes(file);
  EXPECT_EQ(Count(report, "Present Value"), 1u);
  EXPECT_EQ(Count(report, "Dec 1991"), 1u);
  EXPECT_EQ(Count(report, "YTD Interest"), 2u);

  ASSERT_TRUE(r.Step("Escape", "Total Interest"));
  ASSERT_TRUE(r.Step("Escape", "Internal Rate of Return"));
  r.Session().SendKeys("C-q");
  EXPECT_EQ(r.Session().WaitForExitCode(), 0);
  EXPECT_EQ(ReadFileBytes(file), report);
  EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
}

TEST(LoanReport, IntoAFolderThatIsThere) {
  ReportSession r;
  ASSERT_TRUE(r.OpenSchedule());
  std::filesystem::create_directory(r.Session().Dir() / "out");
  ASSERT_TRUE(r.AskForFile("out/r.txt"));
  ASSERT_TRUE(r.Step("Enter", "Jan 1991"));
  ASSERT_TRUE(r.Step("Escape", "Total Interest"));
  const std::string report = ReadFileBytes(r.Session().Dir() / "out" / "R.TXT");
  EXPECT_EQ(report.rfind("Present Value of the Loan", 0), 0u);
  EXPECT_EQ(Count(report, "Mar 1990"), 1u);
  r.Session().SendKeys("Escape");
  r.Session().SendKeys("C-q");
  EXPECT_EQ(r.Session().WaitForExitCode(), 0);
}

TEST(LoanReport, FileSizeLimitShowsAWriteErrorAndTheProgramGoesOn) {
  // The program alone under a limit of 1024 bytes, less than the header and the page.
  ReportSession r("(ulimit -f 2; exec \"$0\"); echo $? > exitcode");
  ASSERT_TRUE(r.OpenSchedule());
  ASSERT_TRUE(r.AskForFile("long.txt"));
  ASSERT_TRUE(r.Step("Enter", "The problem is: Disk Write Error."));
  ASSERT_TRUE(r.Step("Space", " P to Print "));
  EXPECT_EQ(std::filesystem::file_size(r.Session().Dir() / "LONG.TXT"), 1024u);
  ASSERT_TRUE(r.Step("Escape", "Total Interest"));
  r.Session().SendKeys("Escape");
  r.Session().SendKeys("C-q");
  EXPECT_EQ(r.Session().WaitForExitCode(), 0);
}

}  // namespace
