// The loan report in the real program, tried as a new user would: a schedule, P,
// no names, a disk file by name; P on the next page appends it; Esc closes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/main_screen.h"
#include "e2e/tmux_session.h"

namespace {

using e2e::Screen;
using e2e::ShowsMainScreen;
using e2e::TmuxSession;

bool Shows(const Screen& screen, const std::string& text) {
  return screen.Plain().find(text) != std::string::npos;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

class ReportSession {
 public:
  ReportSession() = default;
  const TmuxSession& Session() const { return session_; }

  // Sends the keys (tmux names, or text when literal) and waits for text to show.
  ::testing::AssertionResult Step(const std::string& keys, const std::string& text,
                                  bool literal = false) {
    if (!keys.empty()) session_.SendKeys(keys, literal);
    Screen screen;
    if (session_.WaitFor([&text](const Screen& s) { return Shows(s, text); }, &screen)) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "\"" << text << "\" did not show after " << keys << ":\n"
           << screen.Plain();
  }

 private:
  TmuxSession session_;
};

TEST(LoanReport, ToADiskFilePageByPage) {
  ReportSession r;
  ASSERT_TRUE(r.Session().Started());
  Screen screen;
  ASSERT_TRUE(r.Session().WaitFor(ShowsMainScreen, &screen)) << screen.Plain();

  // 10,000 at 10 % over 36 months from March 1990; the payment is solved.
  ASSERT_TRUE(r.Step("Enter", "Loan Amortization Calculations "));
  for (const char* value : {"10000", "10"}) {
    r.Session().SendKeys(value, true);
    r.Session().SendKeys("Enter");
  }
  r.Session().SendKeys("Enter");  // the term in months
  ASSERT_TRUE(r.Step("36", ": 36", true));
  r.Session().SendKeys("Enter");
  r.Session().SendKeys("Down");
  ASSERT_TRUE(r.Step("3", ": 3 ", true));
  r.Session().SendKeys("Enter");
  ASSERT_TRUE(r.Step("1990", ": 1990", true));
  r.Session().SendKeys("Enter");
  for (int i = 0; i < 3; ++i) {
    r.Session().SendKeys("Up");
  }
  ASSERT_TRUE(r.Step("F1", "322.67"));
  ASSERT_TRUE(r.Step("Right", "Yes"));
  ASSERT_TRUE(r.Step("Enter", "Mar 1990"));

  ASSERT_TRUE(r.Step("P", "Print Lender and Borrower Names? :No  Yes", true));
  ASSERT_TRUE(r.Step("Enter", "Direct Output To Printer"));
  ASSERT_TRUE(r.Step("Space", "Direct Output To Disk File"));
  ASSERT_TRUE(r.Step("Enter", "Please Enter The Disk File Name :_"));
  ASSERT_TRUE(r.Step("loan.txt", "Please Enter The Disk File Name :LOAN.TXT_", true));
  ASSERT_TRUE(r.Step("Enter", "Jan 1991"));  // the page printed, the next one shown

  const auto file = r.Session().Dir() / "LOAN.TXT";
  std::string report = ReadAll(file);
  EXPECT_EQ(report.rfind("Present Value of the Loan                    : 10,000.00\r\n", 0), 0u);
  EXPECT_EQ(Count(report, "Mar 1990"), 1u);
  EXPECT_EQ(Count(report, "YTD Interest"), 1u);

  ASSERT_TRUE(r.Step("P", "Jan 1992", true));  // P on the next page appends it
  report = ReadAll(file);
  EXPECT_EQ(Count(report, "Present Value"), 1u);
  EXPECT_EQ(Count(report, "Dec 1991"), 1u);
  EXPECT_EQ(Count(report, "YTD Interest"), 2u);

  ASSERT_TRUE(r.Step("Escape", "Total Interest"));
  ASSERT_TRUE(r.Step("Escape", "Internal Rate of Return"));
  r.Session().SendKeys("C-q");
  EXPECT_EQ(r.Session().WaitForExitCode(), 0);
  EXPECT_EQ(ReadAll(file), report);
  EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
}

}  // namespace
