/*
 * Runs the whole program inside the test process on the headless backend, fed by a key script, and
 * judges what it left behind. ProgramRun::Run copies the screens, snaps, bells and printer output
 * out of the backend's global state, so later checks read the run object and not the backend. The
 * golden checks turn a screen or a byte stream into text and compare it with a file, or write that
 * file on request. MenuVisits builds a script and remembers which snap should show the main menu,
 * so its Check belongs to a run of that same script.
 */
#include "harness/harness.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include "kit/screen_checks.h"
#include "platform/video_memory.h"
#include "screen/windows.h"
#include "shell/main_program.h"

namespace fs = std::filesystem;

// The directory belongs to the object and Run does not empty it, so files left by one Run are
// there for the next one on the same object.
ProgramRun::ProgramRun(const HeadlessOptions& options, bool withSettingsFile)
    : options_(options),
      dir_("zentavo-test",
           withSettingsFile ? test_kit::SettingsFile::Default : test_kit::SettingsFile::None) {}

void ProgramRun::WriteFile(const std::string& name, const std::string& bytes) {
  dir_.WriteFile(name, bytes);
}

std::string ProgramRun::ReadFile(const std::string& name) const {
  return dir_.ReadFile(name);
}

std::vector<std::string> ProgramRun::Files() const {
  return dir_.Files();
}

bool ProgramRun::HasFile(const std::string& name) const {
  return dir_.HasFile(name);
}

// Ends either when ZentavoMain returns or when it asks for a key the script does not have, which
// arrives here as ScriptExhausted. The exit code is set only in the first case, so look at Ended()
// before using it. Each call replaces the results of the one before.
ProgramRun& ProgramRun::Run(std::string_view script) {
  // The backend afresh, and the window stack as a new program finds it: the start-up
  // sets every other module itself, but opens its first window only after the
  // settings step.
  HeadlessReset(options_);
  ResetWindows();
  HeadlessQueueKeys(script);
  {
    // The program's relative file names must land in the run's own directory; the block gives the
    // old working directory back before the results are collected.
    test_kit::ScopedWorkingDirectory cwd(dir_.Path());
    try {
      exitCode_ = ZentavoMain();
      ended_ = true;
    } catch (const ScriptExhausted&) {
      ended_ = false;
    }
  }
  scriptUsed_ = HeadlessScriptDone();
  // For a run cut short, the current screen may have been altered while the exception unwound the
  // program, so the screen the backend kept for that case is used.
  screen_ = !ended_ && HeadlessScriptExhausted() ? HeadlessExhaustedScreen() : HeadlessScreen();
  snaps_ = HeadlessSnapshots();
  bells_ = HeadlessBellCount();
  printerOutput_ = HeadlessPrinterOutput();
  printJobs_ = HeadlessPrintJobs();
  shellRuns_ = HeadlessShellRuns();
  return *this;
}

// Counts from 0. The reference points into this run's list, so it does not outlive the next Run.
const ScreenImage& ProgramRun::Snap(std::size_t i) const {
  if (i >= snaps_.size()) throw std::out_of_range("no such snapshot; add {Snap} to the script");
  return snaps_[i];
}

::testing::AssertionResult ProgramEnded(const ProgramRun& run) {
  if (run.Ended()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the program waited for a key the script did not give; "
                                          "it stopped on this screen:\n"
                                       << ScreenText(run.Screen());
}

// Attributes get letters in the order they first appear, row by row: if the first cell is 0x17 it
// becomes "a" with the legend line "a 17", and the next new one "b". One new attribute near the
// top therefore renames those after it. The letters a to z and then A to Z cover 52 attributes.
std::string GoldenText(const ScreenImage& image) {
  std::map<std::uint8_t, char> letters;
  std::string legend;
  std::string attrLines;
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      const std::uint8_t a = ScreenAttrAt(image, r, c);
      auto it = letters.find(a);
      if (it == letters.end()) {
        const std::size_t n = letters.size();
        const char letter = static_cast<char>(n < 26 ? 'a' + n : 'A' + (n - 26));
        it = letters.emplace(a, letter).first;
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X", a);
        legend += std::string(1, letter) + " " + hex + "\n";
      }
      attrLines += it->second;
    }
    attrLines += '\n';
  }
  return ScreenText(image) + "--- attributes\n" + attrLines + "--- legend\n" + legend;
}

namespace {

// Compares actual with the golden file, or writes the file when asked to. Success
// or failure is decided here; on a difference, golden holds the file's text.
std::optional<::testing::AssertionResult> CompareWithGolden(const std::string& path,
                                                            const std::string& actual,
                                                            std::string& golden) {
  const fs::path file = fs::path(ZENTAVO_TEST_DIR) / path;
  const char* update = std::getenv("ZENTAVO_UPDATE_GOLDEN");
  // Only the exact value 1 writes the file. Such a run returns success without comparing anything.
  if (update != nullptr && std::string(update) == "1") {
    fs::create_directories(file.parent_path());
    // Binary mode on writing and reading keeps the bytes as they are, so the comparison below is
    // exact.
    std::ofstream(file, std::ios::binary) << actual;
    return ::testing::AssertionSuccess();
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return ::testing::AssertionFailure()
           << "no golden file " << file << " (run with ZENTAVO_UPDATE_GOLDEN=1 to write it):\n"
           << actual;
  }
  std::ostringstream s;
  s << in.rdbuf();
  golden = s.str();
  if (golden == actual) return ::testing::AssertionSuccess();
  // Left undecided so that the caller can word the failure for a screen or for bytes.
  return std::nullopt;
}

// The first line at which two texts differ, with both versions of it.
std::string FirstDifference(const std::string& golden, const std::string& actual) {
  std::istringstream want(golden), got(actual);
  std::string w, g;
  int line = 1;
  // The count goes up only after an equal pair, so w and g still hold the differing lines: texts
  // that part at their second line stop here with line at 2.
  while (std::getline(want, w) && std::getline(got, g) && w == g)
    ++line;
  std::ostringstream out;
  out << "line " << line << "\n  golden: " << w << "\n  actual: " << g;
  return out.str();
}

}  // namespace

::testing::AssertionResult MatchesGolden(const ScreenImage& image, const std::string& path) {
  const std::string actual = GoldenText(image);
  std::string golden;
  // A match, a missing file and an update are all decided here; past this point golden holds the
  // file's text.
  if (auto decided = CompareWithGolden(path, actual, golden)) return *decided;
  return ::testing::AssertionFailure() << "screen differs from " << path << " at "
                                       << FirstDifference(golden, actual) << "\nwhole screen:\n"
                                       << actual;
}

::testing::AssertionResult MatchesTextGolden(std::string_view bytes, const std::string& path) {
  // The golden file holds the readable form and not the raw bytes, so a change to ReadableBytes
  // changes what these files must contain.
  const std::string actual = ReadableBytes(bytes);
  std::string golden;
  if (auto decided = CompareWithGolden(path, actual, golden)) return *decided;
  return ::testing::AssertionFailure() << "bytes differ from " << path << " at "
                                       << FirstDifference(golden, actual) << "\nall bytes:\n"
                                       << actual;
}

std::string RandomKeySnaps(std::mt19937& random, std::span<const char* const> Keys, int Length) {
  // Keys must not be empty, or the upper bound would wrap round. A snap follows each key, so keys
  // without a {Snap} of their own give exactly Length snaps.
  std::uniform_int_distribution<std::size_t> pick(0, Keys.size() - 1);
  std::string script;
  for (int i = 0; i < Length; ++i) {
    script += Keys[pick(random)];
    script += "{Snap}";
  }
  return script;
}

bool ShowsNotANumber(const ScreenImage& image) {
  return !test_kit::NotANumberOnScreen(image).empty();
}

::testing::AssertionResult StreamRanCleanly(const ProgramRun& run, StreamStop stop,
                                            std::size_t snapCount) {
  if (stop == StreamStop::ProgramEnded && !run.Ended()) return ProgramEnded(run);
  // Here the program must still be running with every key taken; ending early is as much a failure
  // as leaving keys unread.
  if (stop == StreamStop::ScriptUsed && (run.Ended() || !run.ScriptUsed())) {
    return ::testing::AssertionFailure()
           << (run.Ended() ? "the program ended" : "the script was not used up")
           << "; it stopped on this screen:\n"
           << ScreenText(run.Screen());
  }
  // Checked before the loop, because a missing snap would otherwise mean a screen that nobody
  // looked at.
  if (run.SnapCount() != snapCount) {
    return ::testing::AssertionFailure()
           << run.SnapCount() << " snaps, not " << snapCount << "; the last screen:\n"
           << ScreenText(run.Screen());
  }
  for (std::size_t i = 0; i < run.SnapCount(); ++i) {
    if (const std::string problem = test_kit::NotANumberOnScreen(run.Snap(i)); !problem.empty()) {
      return ::testing::AssertionFailure()
             << "snap " << i << " shows a value that is not a number (" << problem << "):\n"
             << ScreenText(run.Snap(i));
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult OnMainMenu(const ScreenImage& image, int barRow) {
  // The items' rows, 5 to 15, and the bar as the default colours draw it.
  constexpr std::string_view kItems[] = {
      "Loan Amortization Calculations", "Investment Calculations", "Annuity Calculations",
      "Investments with Withdrawals",   "Net Present Value",       "Internal Rate of Return"};
  constexpr std::uint8_t kBar = 0x71;
  std::ostringstream faults;
  if (ScreenTextAt(image, 1, 35, 12) != " Zentavo II ") faults << "no main menu title; ";
  for (std::size_t i = 0; i < std::size(kItems); ++i) {
    const int row = 5 + 2 * static_cast<int>(i);
    const std::string_view item = kItems[i];
    if (ScreenTextAt(image, row, 26, static_cast<int>(item.size())) != item)
      faults << "no \"" << item << "\" on row " << row << "; ";
    // Comparing the two conditions catches both a missing bar and a bar on the wrong row. A barRow
    // that is no item's row asks for no bar at all.
    if ((ScreenAttrAt(image, row, 26) == kBar) != (row == barRow))
      faults << (row == barRow ? "no bar on row " : "a bar on row ") << row << "; ";
  }
  if (faults.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << faults.str() << "the screen:\n" << ScreenText(image);
}

void MenuVisits::Visit(std::string_view move, std::string_view keys, int barRow) {
  constexpr std::string_view kSnap = "{Snap}";
  // Snaps inside keys are counted to know the index of the menu's own snap: from 0, keys with two
  // snaps put the menu at index 2 and leave the count at 3. Snaps in move are not counted, so it
  // must have none.
  for (auto at = keys.find(kSnap); at != std::string_view::npos; at = keys.find(kSnap, at + 1))
    ++snaps_;
  script_.append(move).append("{Enter}").append(keys).append("{Right}{Esc}{Snap}");
  menuSnaps_.emplace_back(snaps_++, barRow);
}

std::string MenuVisits::Script() const {
  // The closing key ends the program from the main menu, which Check requires.
  return script_ + "{ShiftEsc}";
}

::testing::AssertionResult MenuVisits::Check(const ProgramRun& run) const {
  // This also confirms the number of snaps, which makes the indexes used below valid.
  if (auto clean = StreamRanCleanly(run, StreamStop::ProgramEnded, snaps_); !clean) return clean;
  for (const auto& [snap, row] : menuSnaps_) {
    if (auto menu = OnMainMenu(run.Snap(snap), row); !menu) return menu << "(snap " << snap << ")";
  }
  return ::testing::AssertionSuccess();
}

// A literal "<" is doubled so that text cannot pass for a mark: the typed characters <CR> come out
// as "<<CR>". A line feed keeps a real line break, which lets golden differences be reported by
// line, and byte 27 becomes "<x1B>".
std::string ReadableBytes(std::string_view bytes) {
  std::string out;
  for (const char ch : bytes) {
    const auto byte = static_cast<std::uint8_t>(ch);
    if (byte == 13) {
      out += "<CR>";
    } else if (byte == 10) {
      out += "<LF>\n";
    } else if (byte == 12) {
      out += "<FF>";
    } else if (ch == '<') {
      out += "<<";
    } else if (byte < 32 || byte >= 127) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "<x%02X>", byte);
      out += hex;
    } else {
      out += ch;
    }
  }
  return out;
}

// Rows and columns count from 1: (1, 1) is index 0 and (2, 1) is kScreenCols. Nothing checks the
// range.
std::size_t CellIndex(int row, int col) {
  return static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1));
}

std::uint16_t CellOf(const ScreenImage& image, int row, int col) {
  const std::size_t i = CellIndex(row, col);
  // The character goes in the high byte and the attribute in the low one: 0x41 with 0x17 gives
  // 0x4117. The casts to unsigned keep a byte from 0x80 up from spreading its sign over the other
  // half.
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(image.chars[i]) << 8 |
                                    static_cast<std::uint8_t>(image.attrs[i]));
}

void SetCellOf(ScreenImage& image, int row, int col, std::uint16_t cell) {
  const std::size_t i = CellIndex(row, col);
  image.chars[i] = static_cast<char>(cell >> 8);
  image.attrs[i] = static_cast<char>(cell & 0xFF);
}

::testing::AssertionResult OutsideUnchanged(const ScreenImage& before, const ScreenImage& after,
                                            const ScreenRect& region) {
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      // All four edges belong to the region, so a window's frame is left out along with its
      // inside.
      if (r >= region.top && r <= region.bottom && c >= region.left && c <= region.right) continue;
      if (CellOf(before, r, c) != CellOf(after, r, c)) {
        return ::testing::AssertionFailure() << "cell (" << r << ", " << c << ") changed";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameScreen(const ScreenImage& a, const ScreenImage& b) {
  std::ostringstream diff;
  int count = 0;
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      const std::size_t i = CellIndex(r, c);
      if (a.chars[i] != b.chars[i] || a.attrs[i] != b.attrs[i]) {
        // Every difference is counted, but only the first five are written out.
        if (count++ < 5) {
          // Characters are shown in decimal and attributes in hex; hex stays set on a stream,
          // hence the return to dec each time.
          diff << " (row " << r << ", col " << c << ": "
               << int(static_cast<std::uint8_t>(a.chars[i])) << "/" << std::hex
               << int(static_cast<std::uint8_t>(a.attrs[i])) << " vs " << std::dec
               << int(static_cast<std::uint8_t>(b.chars[i])) << "/" << std::hex
               << int(static_cast<std::uint8_t>(b.attrs[i])) << std::dec << ")";
        }
      }
    }
  }
  if (count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << count << " cells differ:" << diff.str() << "\nfirst:\n"
                                       << ScreenText(a) << "second:\n"
                                       << ScreenText(b);
}

// Characters repeat every 90 cells and attributes every 256, so a pair returns only after 11520
// cells and a cell copied to the wrong place shows up.
void FillScreenWithPattern() {
  std::uint8_t* mem = ScreenMemory();
  for (int i = 0; i < kScreenRows * kScreenCols; ++i) {
    mem[2 * i] = static_cast<std::uint8_t>('!' + (i * 7) % 90);
    mem[2 * i + 1] = static_cast<std::uint8_t>((i * 13) % 256);
  }
}
