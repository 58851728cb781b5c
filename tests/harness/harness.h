// Test harness: runs the real program headless from its entry with a key script and
// reads back what it showed.
//
//   ProgramRun run;                      // fresh working directory with a settings file
//   run.Run("{Down}{Snap}{Enter}{ShiftEsc}");
//   EXPECT_TRUE(run.Ended());            // reached its end (exit code in run.ExitCode())
//   EXPECT_TRUE(MatchesGolden(run.Snap(0), "shell/golden/main_bar_on_2.txt"));
//
// A run stops when the program ends, or when it waits for a key the script does not
// give; then Screen() is the screen it stopped on, taken at that moment. Script
// notation: see headless.h.
//
// Every run starts from the program's whole start-up state: the headless backend is
// reset (screen, keyboard, heap, clock, recorders) and the program runs its own
// start-up, which sets every module (colours, window stack, menu, each calculator's
// form, the desk tools). Nothing an earlier run in the same test binary left behind
// reaches it. The bells, printer output, shell runs and files are this run's own.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "headless/headless.h"
#include "kit/run_directory.h"

class ProgramRun {
 public:
  explicit ProgramRun(const HeadlessOptions& options = {}, bool withSettingsFile = true);
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Writes a file into the working directory before the run.
  void WriteFile(const std::string& name, const std::string& bytes);
  std::string ReadFile(const std::string& name) const;
  bool HasFile(const std::string& name) const;
  const std::filesystem::path& Dir() const { return dir_.Path(); }

  // Runs the program from its entry with the script (once per ProgramRun).
  ProgramRun& Run(std::string_view script);

  bool Ended() const { return ended_; }
  int ExitCode() const { return exitCode_; }
  const ScreenImage& Screen() const { return screen_; }
  const ScreenImage& Snap(std::size_t i) const;
  std::size_t SnapCount() const { return snaps_.size(); }
  int Bells() const { return bells_; }
  bool ScriptUsed() const { return scriptUsed_; }
  // Bytes sent to print jobs, and the jobs ended, during this run.
  const std::string& PrinterOutput() const { return printerOutput_; }
  int PrintJobs() const { return printJobs_; }
  int ShellRuns() const { return shellRuns_; }
  // The names of the files in the run's working directory, sorted.
  std::vector<std::string> Files() const;

 private:
  HeadlessOptions options_;
  test_kit::RunDirectory dir_;
  bool ended_ = false;
  int exitCode_ = -1;
  bool scriptUsed_ = false;
  int bells_ = 0;
  std::string printerOutput_;
  int printJobs_ = 0;
  int shellRuns_ = 0;
  ScreenImage screen_;
  std::vector<ScreenImage> snaps_;
};

// Success when the run reached the program's end; otherwise the screen it stopped on.
::testing::AssertionResult ProgramEnded(const ProgramRun& run);

// How a key-stream test's script stops the run: by the program's end (the script
// ends with Shift+Esc), or with the program waiting for a key after the last one.
enum class StreamStop { ProgramEnded, ScriptUsed };
// Success when a key stream ran cleanly: the run stopped as stop says, with snapCount
// snaps, none of them showing a value that is not a number (ShowsNotANumber);
// otherwise the first fault, with its screen.
::testing::AssertionResult StreamRanCleanly(const ProgramRun& run, StreamStop stop,
                                            std::size_t snapCount);

// Success when the screen is the main menu in the default colours with the bar on
// the item at barRow (5, 7, ... 15): the title, every item, and the bar on that row
// alone; otherwise what differs, with the screen.
::testing::AssertionResult OnMainMenu(const ScreenImage& image, int barRow);

// The script of a key-stream test that visits calculator screens from the main menu:
// each visit moves the bar, enters the screen, types its keys, leaves with Right
// (which closes a result or a box still waiting for a key, or ends the field) and
// Esc, and snaps the menu it comes back to.
class MenuVisits {
 public:
  // move takes the bar from the item of the visit before to the one at barRow.
  void Visit(std::string_view move, std::string_view keys, int barRow);
  // All the visits, then Shift+Esc.
  std::string Script() const;
  // Success when a run of Script() ran cleanly (StreamRanCleanly) and came back to
  // the main menu with the bar on the visit's item after every visit.
  ::testing::AssertionResult Check(const ProgramRun& run) const;

 private:
  std::string script_;
  std::size_t snaps_ = 0;
  std::vector<std::pair<std::size_t, int>> menuSnaps_;  // the snap and its bar row
};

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

// The index of a 1-based screen position in a ScreenImage's chars and attrs.
std::size_t CellIndex(int row, int col);
// A cell of an image as character (high byte) and attribute (low byte), and its setter.
std::uint16_t CellOf(const ScreenImage& image, int row, int col);
void SetCellOf(ScreenImage& image, int row, int col, std::uint16_t cell);

// A screen rectangle, 1-based and inclusive.
struct ScreenRect {
  int top = 1, left = 1, bottom = 0, right = 0;
};
// Success when every cell outside the rectangle is the same in both images.
::testing::AssertionResult OutsideUnchanged(const ScreenImage& before, const ScreenImage& after,
                                            const ScreenRect& region);

// A random key script of Length keys drawn from Keys (each a script item such as
// "5" or "{F1}"), with {Snap} after every key so each screen can be checked.
std::string RandomKeySnaps(std::mt19937& random, std::span<const char* const> Keys, int Length);

// True when a value that is not a number reached the screen: "nan", "inf" or
// "infinity" as a word of its own in any case, or exponent notation, anywhere but in
// the user's typing (test_kit::NotANumberOnScreen, the fuzz check's test too).
bool ShowsNotANumber(const ScreenImage& image);

// Report bytes made readable and exact: CR, LF and FF show as <CR>, <LF> and <FF>
// (an LF also ends the text line), other control and non-ASCII bytes as <xHH>, and
// "<" as "<<". Two texts are equal exactly when their bytes are.
std::string ReadableBytes(std::string_view bytes);
// A text golden for report files and printer jobs: the file (path relative to tests/)
// holds ReadableBytes of the expected bytes. ZENTAVO_UPDATE_GOLDEN=1 writes it.
::testing::AssertionResult MatchesTextGolden(std::string_view bytes, const std::string& path);
