// The schedule screen run headless on its own, with a key script, in a working
// directory of its own: what the report tests drive.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "forms/shared_state.h"
#include "harness/harness.h"
#include "headless/headless.h"
#include "input/console_services.h"
#include "kit/run_directory.h"
#include "loan/loan_report.h"
#include "loan/loan_state.h"
#include "loan/schedule.h"
#include "platform/console.h"
#include "screen/color_setup.h"
#include "screen/video.h"
#include "screen/windows.h"

struct LoanCase {
  double amount = 1000;
  double payment = 88.85;
  double rate = 12;
  std::int16_t months = 12;
  std::int32_t month = 1;
  std::int32_t year = 1990;
};

class ScheduleRun {
 public:
  explicit ScheduleRun(const HeadlessOptions& options = {})
      : options_(options), dir_("zentavo-report") {}

  const std::filesystem::path& Dir() const { return dir_.Path(); }
  void WriteFile(const std::string& name, const std::string& bytes) const {
    dir_.WriteFile(name, bytes);
  }
  std::string ReadFile(const std::string& name) const { return dir_.ReadFile(name); }
  bool HasFile(const std::string& name) const { return dir_.HasFile(name); }
  // Called each time the program waits for a key in the next runs (HeadlessSetWaitHook).
  void SetWaitHook(HeadlessWaitHook hook) { waitHook_ = hook; }

  // The schedule of the loan from its first page, the script typed on it; the run
  // ends when the screen is left or the script runs out. A bad script throws, with
  // the working directory as it was.
  ScheduleRun& Run(std::string_view script, const LoanCase& loan = {}) {
    HeadlessReset(options_);
    HeadlessSetWaitHook(waitHook_);
    {
      test_kit::ScopedWorkingDirectory cwd(dir_.Path());
      DetectVideo();
      LoadSettings();
      InitWindows(ColorSettings().TextAttribute, true);
      SetTextAttr(ColorSettings().TextAttribute);
      CaptureTextColors();
      InitLoanReport();
      LoanFormState() = LoanForm{};
      Loan() = LoanTerms{loan.amount, loan.rate, loan.payment, loan.months, true};
      SetStartMonth(loan.month);
      SetStartYear(loan.year);
      HeadlessQueueKeys(script);
      try {
        ShowSchedule(loan.amount, loan.payment, loan.rate, loan.months);
        left_ = true;
      } catch (const ScriptExhausted&) {
        left_ = false;
      }
    }
    screen_ = !left_ && HeadlessScriptExhausted() ? HeadlessExhaustedScreen() : HeadlessScreen();
    snaps_ = HeadlessSnapshots();
    bells_ = HeadlessBellCount();
    printerOutput_ = HeadlessPrinterOutput();
    printJobs_ = HeadlessPrintJobs();
    // Nothing of this run reaches the next one.
    InitLoanReport();
    return *this;
  }

  bool Left() const { return left_; }
  const ScreenImage& Screen() const { return screen_; }
  const ScreenImage& Snap(std::size_t i) const { return snaps_.at(i); }
  std::size_t SnapCount() const { return snaps_.size(); }
  int Bells() const { return bells_; }
  const std::string& PrinterOutput() const { return printerOutput_; }
  int PrintJobs() const { return printJobs_; }

 private:
  HeadlessOptions options_;
  test_kit::RunDirectory dir_;
  HeadlessWaitHook waitHook_ = nullptr;
  bool left_ = false;
  ScreenImage screen_;
  std::vector<ScreenImage> snaps_;
  int bells_ = 0;
  std::string printerOutput_;
  int printJobs_ = 0;
};

// The screen's text, all rows, for finding a text anywhere on it.
inline bool ShowsText(const ScreenImage& screen, std::string_view text) {
  return ScreenText(screen).find(text) != std::string::npos;
}
