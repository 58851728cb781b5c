// Test harness: runs the real program headless from its entry with a key script and
// reads back what it showed.
//
//   ProgramRun run;                      // fresh working directory with a settings file
//   run.Run("{Down}{Snap}{Enter}{ShiftEsc}");
//   EXPECT_TRUE(run.Ended());            // reached its end (exit code in run.ExitCode())
//   EXPECT_TRUE(MatchesGolden(run.Snap(0), "shell/golden/main_bar_on_2.txt"));
//
// A run stops when the program ends, or when it waits for a key the script does not
// give; then Screen() is the screen it stopped on. Script notation: see headless.h.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless.h"

class ProgramRun {
 public:
  explicit ProgramRun(const HeadlessOptions& options = {}, bool withSettingsFile = true);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Writes a file into the working directory before the run.
  void WriteFile(const std::string& name, const std::string& bytes);
  std::string ReadFile(const std::string& name) const;
  bool HasFile(const std::string& name) const;
  const std::filesystem::path& Dir() const { return dir_; }

  // Runs the program from its entry with the script (once per ProgramRun).
  ProgramRun& Run(std::string_view script);

  bool Ended() const { return ended_; }
  int ExitCode() const { return exitCode_; }
  const ScreenImage& Screen() const { return screen_; }
  const ScreenImage& Snap(std::size_t i) const;
  std::size_t SnapCount() const { return snaps_.size(); }
  int Bells() const { return bells_; }
  bool ScriptUsed() const { return scriptUsed_; }

 private:
  HeadlessOptions options_;
  std::filesystem::path dir_;
  bool ended_ = false;
  int exitCode_ = -1;
  bool scriptUsed_ = false;
  int bells_ = 0;
  ScreenImage screen_;
  std::vector<ScreenImage> snaps_;
};

// Success when the run reached the program's end; otherwise the screen it stopped on.
::testing::AssertionResult ProgramEnded(const ProgramRun& run);

// A golden screen: 25 lines of text, then the attributes as one letter a cell with a
// legend of the letters' attribute bytes. Path relative to tests/. With the
// environment variable ZENTAVO_UPDATE_GOLDEN=1 the file is written instead.
std::string GoldenText(const ScreenImage& image);
::testing::AssertionResult MatchesGolden(const ScreenImage& image, const std::string& path);

// Two screens equal in every character and attribute; the message names the first
// differing cells.
::testing::AssertionResult SameScreen(const ScreenImage& a, const ScreenImage& b);

// A screen filled with a pattern of varied characters and attributes.
void FillScreenWithPattern();
