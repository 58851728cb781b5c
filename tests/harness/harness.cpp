#include "harness/harness.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "platform/video_memory.h"
#include "screen/windows.h"
#include "shell/main_program.h"

namespace fs = std::filesystem;

namespace {

fs::path MakeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "zentavo-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("cannot make a temporary directory");
  return pattern;
}

class WorkingDirectory {
 public:
  explicit WorkingDirectory(const fs::path& dir) : old_(fs::current_path()) {
    fs::current_path(dir);
  }
  ~WorkingDirectory() { fs::current_path(old_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  fs::path old_;
};

}  // namespace

ProgramRun::ProgramRun(const HeadlessOptions& options, bool withSettingsFile)
    : options_(options), dir_(MakeTempDir()) {
  // Light gray on blue, blue border, white on red frames, no snow.
  if (withSettingsFile) WriteFile("Zentavo2.DAT", std::string("\x17\x01\x4F\x01", 4));
}

ProgramRun::~ProgramRun() {
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void ProgramRun::WriteFile(const std::string& name, const std::string& bytes) {
  std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ProgramRun::ReadFile(const std::string& name) const {
  std::ifstream in(dir_ / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> ProgramRun::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool ProgramRun::HasFile(const std::string& name) const {
  return fs::exists(dir_ / name);
}

ProgramRun& ProgramRun::Run(std::string_view script) {
  // The backend afresh, and the window stack as a new program finds it: the start-up
  // sets every other module itself, but opens its first window only after the
  // settings step.
  HeadlessReset(options_);
  ResetWindows();
  HeadlessQueueKeys(script);
  {
    WorkingDirectory cwd(dir_);
    try {
      exitCode_ = ZentavoMain();
      ended_ = true;
    } catch (const ScriptExhausted&) {
      ended_ = false;
    }
  }
  scriptUsed_ = HeadlessScriptDone();
  screen_ = !ended_ && HeadlessScriptExhausted() ? HeadlessExhaustedScreen() : HeadlessScreen();
  snaps_ = HeadlessSnapshots();
  bells_ = HeadlessBellCount();
  printerOutput_ = HeadlessPrinterOutput();
  printJobs_ = HeadlessPrintJobs();
  shellRuns_ = HeadlessShellRuns();
  return *this;
}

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
  if (update != nullptr && std::string(update) == "1") {
    fs::create_directories(file.parent_path());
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
  return std::nullopt;
}

// The first line at which two texts differ, with both versions of it.
std::string FirstDifference(const std::string& golden, const std::string& actual) {
  std::istringstream want(golden), got(actual);
  std::string w, g;
  int line = 1;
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
  if (auto decided = CompareWithGolden(path, actual, golden)) return *decided;
  return ::testing::AssertionFailure() << "screen differs from " << path << " at "
                                       << FirstDifference(golden, actual) << "\nwhole screen:\n"
                                       << actual;
}

::testing::AssertionResult MatchesTextGolden(std::string_view bytes, const std::string& path) {
  const std::string actual = ReadableBytes(bytes);
  std::string golden;
  if (auto decided = CompareWithGolden(path, actual, golden)) return *decided;
  return ::testing::AssertionFailure() << "bytes differ from " << path << " at "
                                       << FirstDifference(golden, actual) << "\nall bytes:\n"
                                       << actual;
}

std::string RandomKeySnaps(std::mt19937& random, std::span<const char* const> Keys, int Length) {
  std::uniform_int_distribution<std::size_t> pick(0, Keys.size() - 1);
  std::string script;
  for (int i = 0; i < Length; ++i) {
    script += Keys[pick(random)];
    script += "{Snap}";
  }
  return script;
}

bool ShowsNotANumber(const ScreenImage& image) {
  std::string lower = ScreenText(image);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
  for (const std::string_view word : {"nan", "inf"}) {
    for (std::size_t at = lower.find(word); at != std::string::npos;
         at = lower.find(word, at + 1)) {
      const bool before = at > 0 && isLetter(lower[at - 1]);
      const bool after = at + word.size() < lower.size() && isLetter(lower[at + word.size()]);
      if (!before && !after) return true;
    }
  }
  return false;
}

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

std::size_t CellIndex(int row, int col) {
  return static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1));
}

std::uint16_t CellOf(const ScreenImage& image, int row, int col) {
  const std::size_t i = CellIndex(row, col);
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
        if (count++ < 5) {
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

void FillScreenWithPattern() {
  std::uint8_t* mem = ScreenMemory();
  for (int i = 0; i < kScreenRows * kScreenCols; ++i) {
    mem[2 * i] = static_cast<std::uint8_t>('!' + (i * 7) % 90);
    mem[2 * i + 1] = static_cast<std::uint8_t>((i * 13) % 256);
  }
}
