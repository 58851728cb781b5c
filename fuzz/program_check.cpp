#include "program_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "headless/headless.h"
#include "kit/run_directory.h"
#include "kit/screen_checks.h"
#include "platform/cp437.h"
#include "platform/heap.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/video_memory.h"
#include "screen/color_setup.h"
#include "screen/window_ids.h"
#include "screen/windows.h"
#include "shell/main_menu.h"
#include "shell/main_program.h"

namespace fs = std::filesystem;

namespace {

// Bits of the first byte.
constexpr std::uint8_t kMonochrome = 1;
constexpr std::uint8_t kNoSettingsFile = 2;
constexpr std::uint8_t kSettingsFromInput = 4;
constexpr std::uint8_t kPrinterNotReady = 8;
constexpr std::uint8_t kPrinterFails = 16;
constexpr std::uint8_t kNewYearsEve = 32;

using test_kit::kFileNamePrompt;
using test_kit::kSettingsFileName;
// The width of the report's file name field.
constexpr std::size_t kFileNameCells = 15;

// Keys 0x80 to 0xFF of an input: the extended keys, Shift+Esc, pauses, Alt keys
// and characters above 127.
constexpr std::uint8_t kAltScans[] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

struct NamedProgramKey {
  std::string_view name;
  ProgramKey key;
};

// After the extended keys of the key scripts, in their order, come these.
constexpr NamedProgramKey kMoreKeys[] = {
    {"ShiftEsc", {Char::Esc, 0, true}},   {"BackTab", {0, 15, true}},
    {"Wait 25", {0, 0, false, 25}},       {"Wait 200", {0, 0, false, 200}},
    {"Wait 1000", {0, 0, false, 1000}},   {"Wait 5000", {0, 0, false, 5000}},
    {"Wait 61000", {0, 0, false, 61000}},
};
constexpr std::size_t kExtendedCount = kExtendedKeyNames.size() + std::size(kMoreKeys);
constexpr std::array<NamedProgramKey, kExtendedCount> kExtendedKeys = [] {
  std::array<NamedProgramKey, kExtendedCount> keys{};
  std::size_t i = 0;
  for (const ExtendedKeyName& named : kExtendedKeyNames) {
    keys[i++] = {named.name, {0, named.scan}};
  }
  for (const NamedProgramKey& more : kMoreKeys) {
    keys[i++] = more;
  }
  return keys;
}();
constexpr std::size_t kAltCount = std::size(kAltScans);
constexpr std::size_t kAltDigitCount = 10;  // Alt+1 .. Alt+0: scans 120 to 129

// The keys of the plain bytes below 0x80 that are not their own character.
std::optional<ProgramKey> ControlKey(std::uint8_t byte) {
  switch (byte) {
    case 0:
      return ProgramKey{0, 3};  // Ctrl+@ arrives as an extended key
    case 17:
      return ProgramKey{Char::Esc, 0, true};  // Ctrl+Q is read as Shift+Esc
    case 127:
      return ProgramKey{Char::Backspace, 0};  // the terminal's Backspace
    default:
      return std::nullopt;
  }
}

}  // namespace

ProgramKey ProgramKeyOfByte(std::uint8_t byte) {
  if (byte < 0x80) {
    if (auto key = ControlKey(byte)) return *key;
    return ProgramKey{byte, 0};
  }
  std::size_t i = byte - 0x80u;
  if (i < kExtendedCount) return kExtendedKeys[i].key;
  i -= kExtendedCount;
  if (i < kAltCount) return ProgramKey{0, kAltScans[i]};
  i -= kAltCount;
  if (i < kAltDigitCount) return ProgramKey{0, static_cast<std::uint8_t>(120 + i)};
  i -= kAltDigitCount;
  // The rest are typed characters above 127: the untypeable code first, then a
  // code equal to F11's scan code, then every other code from 128 up.
  if (i == 0) return ProgramKey{0xFE, 0};
  if (i == 1) return ProgramKey{133, 0};
  return ProgramKey{static_cast<std::uint8_t>(0x80 + (i - 2) * 2), 0};
}

int ProgramByteOfKey(const std::string& name) {
  if (name.size() == 1) {
    const auto ch = static_cast<std::uint8_t>(name[0]);
    if (ch < 0x80 && !ControlKey(ch)) return ch;
  }
  const std::map<std::string, int> plain = {{"Enter", 13}, {"Esc", 27},   {"Tab", 9},
                                            {"Bksp", 8},   {"Space", 32}, {"Ctrl+X", 24},
                                            {"Ctrl+Q", 17}};
  if (auto it = plain.find(name); it != plain.end()) return it->second;
  for (std::size_t i = 0; i < kExtendedCount; ++i) {
    if (kExtendedKeys[i].name == name) return static_cast<int>(0x80 + i);
  }
  return -1;
}

namespace {

// One main-menu wait: the colours, the item under the bar and the screen.
struct MenuWait {
  std::array<std::uint8_t, 4> settings{};
  std::uint8_t item = 1;
  ScreenImage screen;
};

// What the wait hook sees during one run.
struct RunRecord {
  std::size_t heapBudget = kHeapBudget;
  std::string failure;  // the first thing that failed while the program ran
  std::set<std::string> namedFiles;
  std::vector<MenuWait> menuWaits;
};
RunRecord record;
std::string lastScreen;
std::string lastFiles;

std::array<std::uint8_t, 4> CurrentSettings() {
  const ColorSettingsRecord& c = ColorSettings();
  return {c.TextAttribute, c.ScreenBorderColor, c.WindowBorderAttribute, c.NoSnow};
}

bool SameImage(const ScreenImage& a, const ScreenImage& b) {
  return a.chars == b.chars && a.attrs == b.attrs && a.border == b.border;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The text in the report's file name field, when the field is on the screen.
std::optional<std::string> FileNameField(const ScreenImage& image) {
  for (int row = 1; row <= kScreenRows; ++row) {
    const std::string_view line =
        std::string_view(image.chars)
            .substr(static_cast<std::size_t>(row - 1) * kScreenCols, kScreenCols);
    const auto at = line.find(kFileNamePrompt);
    if (at == std::string_view::npos) continue;
    std::string name(line.substr(at + kFileNamePrompt.size(), kFileNameCells));
    while (!name.empty() && name.back() == ' ')
      name.pop_back();
    if (!name.empty() && name.back() == '_') name.pop_back();  // the mark of the next character
    return name;
  }
  return std::nullopt;
}

void Fail(const std::string& what, const ScreenImage& image) {
  if (record.failure.empty()) record.failure = what + "\n" + ScreenText(image);
}

// The screen memory at the last wait checked: polling loops wait thousands of times
// on one unchanged screen, which needs checking once.
std::array<std::uint8_t, kScreenBytes> lastChecked{};
bool lastCheckedValid = false;
std::uint8_t lastCheckedItem = 0;

// Called each time the program waits for a key.
void OnKeyWait() {
  if (HeapBytesHeld() > record.heapBudget) {
    Fail("the heap holds " + std::to_string(HeapBytesHeld()) + " bytes, over its budget",
         HeadlessScreen());
  }
  const std::uint8_t* memory = ScreenMemory();
  if (lastCheckedValid && lastCheckedItem == SelectedItem() &&
      std::equal(lastChecked.begin(), lastChecked.end(), memory)) {
    return;
  }
  std::copy(memory, memory + kScreenBytes, lastChecked.begin());
  lastCheckedValid = true;
  lastCheckedItem = SelectedItem();
  const ScreenImage image = HeadlessScreen();
  if (const std::string problem = test_kit::NotANumberOnScreen(image); !problem.empty()) {
    Fail("not a number on the screen: " + problem, image);
  }
  if (auto name = FileNameField(image)) {
    // A name from the root would write outside the sandbox: the run stops here.
    if (!name->empty() && (name->front() == '/' || name->front() == '\\')) throw ScriptExhausted{};
    if (!name->empty()) {
      record.namedFiles.insert(*name);
      const auto first = name->find_first_not_of(' ');
      const auto last = name->find_last_not_of(' ');
      if (first != std::string::npos)
        record.namedFiles.insert(name->substr(first, last - first + 1));
    }
  }
  if (VisibleCount() > 0 && CurrentWindow().Id == WindowId::Main) {
    MenuWait wait{CurrentSettings(), SelectedItem(), image};
    const bool repeat = !record.menuWaits.empty() &&
                        record.menuWaits.back().settings == wait.settings &&
                        record.menuWaits.back().item == wait.item &&
                        SameImage(record.menuWaits.back().screen, image);
    if (!repeat && record.menuWaits.size() < 64) record.menuWaits.push_back(std::move(wait));
  }
}

// The run's directories: a sandbox with the working directory five levels down, so
// that a report name going up with "../" still lands inside it. Made at the first run
// and removed, with everything in it, when the process ends.
struct Sandbox {
  Sandbox() {
    fs::create_directories(work);
    fs::create_directories(root.Path() / "reference");
  }
  test_kit::RunDirectory root{"zentavo-fuzz", test_kit::SettingsFile::None};
  fs::path work = root.Path() / "a" / "b" / "c" / "d" / "work";
};

const Sandbox& TheSandbox() {
  static const Sandbox sandbox;
  return sandbox;
}

// Empties a directory (files and folders alike).
void EmptyDirectory(const fs::path& dir) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    fs::remove_all(entry.path(), ec);
}

void WriteBytes(const fs::path& file, std::span<const std::uint8_t> bytes) {
  test_kit::WriteFileBytes(
      file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The main screen as a fresh start in these colours draws it, the bar on item.
const ScreenImage& ReferenceMainScreen(bool monochrome, const std::array<std::uint8_t, 4>& settings,
                                       std::uint8_t item) {
  using Key = std::tuple<bool, std::array<std::uint8_t, 4>, std::uint8_t>;
  static std::map<Key, ScreenImage> cache;
  const Key key{monochrome, settings, item};
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const fs::path dir = TheSandbox().root.Path() / "reference";
  EmptyDirectory(dir);
  WriteBytes(dir / kSettingsFileName, settings);
  HeadlessOptions options;
  options.monochrome = monochrome;
  HeadlessReset(options);
  ResetWindows();
  for (int i = 1; i < item; ++i)
    HeadlessQueueKey(BiosKey{0, Scan::Down});
  {
    test_kit::ScopedWorkingDirectory cwd(dir);
    try {
      ZentavoMain();
    } catch (const ScriptExhausted&) {
    }
  }
  return cache.emplace(key, HeadlessExhaustedScreen()).first->second;
}

// The first cells in which two screens differ, and their borders when those do.
std::string Differences(const ScreenImage& got, const ScreenImage& want) {
  std::string out;
  int shown = 0;
  for (std::size_t i = 0; i < got.chars.size() && shown < 5; ++i) {
    if (got.chars[i] == want.chars[i] && got.attrs[i] == want.attrs[i]) continue;
    char cell[96];
    std::snprintf(cell, sizeof cell, "row %zu col %zu: %02X/%02X, wanted %02X/%02X\n",
                  i / kScreenCols + 1, i % kScreenCols + 1, static_cast<std::uint8_t>(got.chars[i]),
                  static_cast<std::uint8_t>(got.attrs[i]), static_cast<std::uint8_t>(want.chars[i]),
                  static_cast<std::uint8_t>(want.attrs[i]));
    out += cell;
    ++shown;
  }
  if (got.border != want.border) {
    out +=
        "border " + std::to_string(got.border) + ", wanted " + std::to_string(want.border) + "\n";
  }
  return out;
}

bool IsSettingsName(const std::string& name) {
  return Lower(name) == Lower(kSettingsFileName);
}

std::string CheckFiles(const fs::path& work, const ScreenImage& last) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(work, ec)) {
    const std::string name = entry.path().filename().string();
    // A name typed with folders in it (".//X") names the file it leads to.
    const bool named = std::any_of(
        record.namedFiles.begin(), record.namedFiles.end(), [&](const std::string& typed) {
          return (work / typed).lexically_normal() == entry.path().lexically_normal();
        });
    if (named) continue;
    if (IsSettingsName(name)) {
      const auto size = fs::is_regular_file(entry.path(), ec) ? fs::file_size(entry.path(), ec) : 0;
      if (size != 4) {
        return "the settings file " + name + " holds " + std::to_string(size) + " bytes\n" +
               ScreenText(last);
      }
      continue;
    }
    return "a file the keys did not name: " + name + "\n" + ScreenText(last);
  }
  return {};
}

}  // namespace

std::string LastRunScreen() {
  return lastScreen;
}
std::string LastRunFiles() {
  return lastFiles;
}

std::string CheckProgramInput(std::span<const std::uint8_t> data) {
  if (data.empty()) return {};
  const Sandbox& sandbox = TheSandbox();
  const std::uint8_t conditions = data[0];
  data = data.subspan(1);

  EmptyDirectory(sandbox.root.Path() / "a");
  fs::create_directories(sandbox.work);
  if ((conditions & kNoSettingsFile) == 0) {
    if ((conditions & kSettingsFromInput) != 0 && data.size() >= 4) {
      WriteBytes(sandbox.work / kSettingsFileName, data.first(4));
      data = data.subspan(4);
    } else {
      test_kit::WriteFileBytes(sandbox.work / kSettingsFileName, test_kit::kDefaultSettings);
    }
  }

  HeadlessOptions options;
  options.monochrome = (conditions & kMonochrome) != 0;
  if ((conditions & kPrinterNotReady) != 0) options.printerStatus = PrinterBits::Selected;
  options.printerFails = (conditions & kPrinterFails) != 0;
  if ((conditions & kNewYearsEve) != 0)
    options.start = LocalDateTime{1999, 12, 31, 5, 23, 59, 50, 0};

  std::vector<ProgramKey> keys;
  for (std::size_t i = 0; i < data.size() && i < kMaxFuzzKeys; ++i)
    keys.push_back(ProgramKeyOfByte(data[i]));

  record = RunRecord{};
  record.heapBudget = options.heapBudget;
  lastCheckedValid = false;
  HeadlessReset(options);
  // The window stack is first set after the settings step; until then it must not
  // show the last run's main window as if the menu were waiting.
  ResetWindows();
  for (const ProgramKey& key : keys) {
    if (key.waitMs > 0) {
      HeadlessQueueWait(key.waitMs);
    } else {
      HeadlessQueueKey(BiosKey{key.ch, key.scan}, key.shift);
    }
  }
  HeadlessSetWaitHook(OnKeyWait);

  bool ended = false;
  int exitCode = 0;
  std::string thrown;
  {
    test_kit::ScopedWorkingDirectory cwd(sandbox.work);
    try {
      exitCode = ZentavoMain();
      ended = true;
    } catch (const ScriptExhausted&) {
    } catch (const std::exception& e) {
      thrown = e.what();
    } catch (...) {
      thrown = "an unknown exception";
    }
  }
  HeadlessSetWaitHook(nullptr);
  const ScreenImage last = HeadlessScriptExhausted() ? HeadlessExhaustedScreen() : HeadlessScreen();
  const std::size_t taken = HeadlessKeysTaken();
  lastScreen = ScreenText(last);
  lastFiles.clear();
  for (const auto& entry : fs::directory_iterator(sandbox.work))
    lastFiles += entry.path().filename().string() + "\n";
  const bool monochrome = options.monochrome;

  if (!thrown.empty()) return "the program threw " + thrown + "\n" + ScreenText(last);
  if (!record.failure.empty()) return record.failure;
  if (ended) {
    // Which key was the last one taken: count the keys, not the pauses.
    std::size_t seen = 0;
    const ProgramKey* lastKey = nullptr;
    for (const ProgramKey& key : keys) {
      if (key.waitMs > 0) continue;
      if (++seen == taken) {
        lastKey = &key;
        break;
      }
    }
    if (exitCode != 0) return "the program ended with exit code " + std::to_string(exitCode);
    if (last.border != 0 || !last.cursorShown) {
      return "the program ended without giving back the black border and the cursor";
    }
    if (lastKey == nullptr || lastKey->ch != Char::Esc || !lastKey->shift) {
      return "the program ended without Shift+Esc, after " + std::to_string(taken) + " keys\n" +
             ScreenText(last);
    }
  }
  if (HeapBytesHeld() > record.heapBudget) return "the heap is over its budget at the end";
  if (std::string files = CheckFiles(sandbox.work, last); !files.empty()) return files;

  const std::vector<MenuWait> waits = std::move(record.menuWaits);
  for (const MenuWait& wait : waits) {
    const ScreenImage& want = ReferenceMainScreen(monochrome, wait.settings, wait.item);
    if (!SameImage(want, wait.screen)) {
      return "the main menu waited on a screen that is not the main screen with item " +
             std::to_string(wait.item) + ":\n" + Differences(wait.screen, want) +
             ScreenText(wait.screen);
    }
  }
  return {};
}
