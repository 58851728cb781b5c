// The runs the tests drive leave the test binary where it was, whatever the script.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "harness/harness.h"
#include "loan/loan_report_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(RunFixtureTest, BadScriptLeavesTheWorkingDirectoryAsItWas) {
  const fs::path before = fs::current_path();
  for (const bool schedule : {true, false}) {
    {
      ScheduleRun scheduleRun;
      ProgramRun programRun;
      if (schedule) {
        EXPECT_THROW(scheduleRun.Run("1{NoSuchKey}"), std::invalid_argument);
      } else {
        EXPECT_THROW(programRun.Run("1{NoSuchKey}"), std::invalid_argument);
      }
    }
    std::error_code ec;
    EXPECT_EQ(fs::current_path(ec), before)
        << (schedule ? "schedule: " : "program: ") << ec.message();
    fs::current_path(before);  // so that a failure here does not reach the next case
  }
}

}  // namespace
