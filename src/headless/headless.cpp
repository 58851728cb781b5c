/*
 * Plays the machine's part for a scripted run: keys, time, printer and shell are all answered
 * from, or recorded in, one state object. HeadlessReset comes first, as it drops the script and
 * the wait hook; the queue functions then append events, and the program uses them up from the
 * front through BackendNextKey. That call also takes the snapshots and lets the scripted waits
 * move the clock. The remaining Headless functions read back what was recorded.
 */
#include "headless/headless.h"

#include <ctime>
#include <deque>
#include <stdexcept>
#include <string>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/text_output.h"
#include "platform/video_memory.h"

namespace {

// One step of the script. The key, shift and typedAhead count for a Key, ms for a Wait; a Snap
// needs none of them.
struct ScriptEvent {
  enum class Kind { Key, Wait, Snap } kind = Kind::Key;
  BiosKey key;
  bool shift = false;
  bool typedAhead = false;  // visible even to a check that does not wait
  long ms = 0;
};

// Gathered in one object so that HeadlessReset can clear it by assigning a fresh one; a field
// added here is reset without further code.
struct HeadlessState {
  HeadlessOptions options;
  std::deque<ScriptEvent> script;
  std::vector<ScreenImage> snapshots;
  long elapsedMs = 0;
  int bells = 0;
  std::string printerOutput;
  int printJobs = 0;
  bool jobOpen = false;
  int shellRuns = 0;
  ScreenImage shellScreen;
  bool exhausted = false;
  ScreenImage exhaustedScreen;  // the screen when the program waited past the script
  std::size_t keysTaken = 0;
  HeadlessWaitHook waitHook = nullptr;
  bool clockShown = false;
};
HeadlessState state;

struct NamedKey {
  std::string_view name;
  BiosKey key;
  bool shift = false;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", {Char::Enter, 28}},
    {"Esc", {Char::Esc, 1}},
    {"Tab", {Char::Tab, 15}},
    {"Bksp", {Char::Backspace, 14}},
    {"CtrlBksp", {Char::CtrlBackspace, 14}},
    {"Space", {' ', 57}},
    {"ShiftEsc", {Char::Esc, 1}, true},
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ')
    s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ')
    s.remove_suffix(1);
  return s;
}

// Accepts decimal digits with spaces around them, so a sign is refused. The whole item is passed
// along just for the error text.
long ParseCount(std::string_view digits, std::string_view whole) {
  digits = Trim(digits);
  if (digits.empty())
    throw std::invalid_argument("key script: no number in {" + std::string(whole) + "}");
  long n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9')
      throw std::invalid_argument("key script: bad number in {" + std::string(whole) + "}");
    n = n * 10 + (c - '0');
  }
  return n;
}

// One {...} item of a script.
void QueueNamed(std::string_view item, bool& ahead) {
  // Kept for the error messages, since item loses its "*n" further down.
  const std::string_view whole = item;
  if (item == "Snap") {
    ScriptEvent e;
    e.kind = ScriptEvent::Kind::Snap;
    state.script.push_back(e);
    return;
  }
  if (item == "Ahead") {
    ahead = true;
    return;
  }
  // Like {Snap}, a wait returns without touching ahead, so an {Ahead} written before it still
  // marks the next key.
  if (item.substr(0, 5) == "Wait ") {
    ScriptEvent e;
    e.kind = ScriptEvent::Kind::Wait;
    e.ms = ParseCount(item.substr(5), whole);
    state.script.push_back(e);
    return;
  }
  // The count is split off first, so every form of key below can carry one: "Scan 48*2" leaves
  // item "Scan 48" and repeat 2. A count of 0 queues nothing and leaves ahead as it was.
  long repeat = 1;
  if (const auto star = item.find('*'); star != std::string_view::npos) {
    repeat = ParseCount(item.substr(star + 1), whole);
    item = item.substr(0, star);
  }
  ScriptEvent e;
  bool found = false;
  for (const NamedKey& k : kNamedKeys) {
    if (k.name == item) {
      e.key = k.key;
      e.shift = k.shift;
      found = true;
      break;
    }
  }
  for (const ExtendedKeyName& k : kExtendedKeyNames) {
    if (!found && k.name == item) {
      // Character 0 with a scan code is how the BIOS reports an extended key.
      e.key = BiosKey{0, k.scan};
      found = true;
    }
  }
  if (!found && item.size() == 6 && item.substr(0, 5) == "Ctrl+" && item[5] >= 'A' &&
      item[5] <= 'Z') {
    // The ASCII control character: for Q, 81 - 65 + 1 = 17.
    e.key = BiosKey{static_cast<std::uint8_t>(item[5] - 'A' + 1), 0};
    found = true;
  }
  if (!found && item.substr(0, 5) == "Scan ") {  // any extended key by its scan code
    const long scan = ParseCount(item.substr(5), whole);
    // Tested before the cast to eight bits, which would turn 256 into 0.
    if (scan > 255)
      throw std::invalid_argument("key script: bad scan code in {" + std::string(whole) + "}");
    e.key = BiosKey{0, static_cast<std::uint8_t>(scan)};
    found = true;
  }
  if (!found) throw std::invalid_argument("key script: unknown key {" + std::string(whole) + "}");
  for (long i = 0; i < repeat; ++i) {
    e.typedAhead = ahead;
    state.script.push_back(e);
    ahead = false;
  }
}

// timegm reads the fields as UTC and BackendNow converts back with gmtime_r, so the host's time
// zone cannot shift the scripted clock.
std::time_t StartTime() {
  std::tm t{};
  t.tm_year = state.options.start.year - 1900;
  t.tm_mon = state.options.start.month - 1;
  t.tm_mday = state.options.start.day;
  t.tm_hour = state.options.start.hour;
  t.tm_min = state.options.start.minute;
  t.tm_sec = state.options.start.second;
  return timegm(&t);
}

}  // namespace

void HeadlessReset(const HeadlessOptions& options) {
  InitTextOutput();  // a report output left open by the run before is dropped
  state = HeadlessState{};
  // Stored ahead of the resets below, so that a question put to the backend during them is
  // answered from the new options.
  state.options = options;
  ResetVideoMemory(options.monochrome);
  ResetConsole();
  ResetKeyboard();
  ResetHeap(options.heapBudget);
}

void HeadlessQueueKeys(std::string_view script) {
  // Converted before the scan, so that each byte outside braces is one key.
  const std::string pc = Utf8ToCp437(script);
  // Lasts for this call alone: an {Ahead} that ends one script does not mark the first key of the
  // next.
  bool ahead = false;
  for (std::size_t i = 0; i < pc.size(); ++i) {
    if (pc[i] == '{') {
      if (i + 1 < pc.size() && pc[i + 1] == '{') {
        // Steps onto the second brace, which is then queued below like any plain character.
        ++i;
      } else {
        const auto close = pc.find('}', i);
        if (close == std::string::npos) throw std::invalid_argument("key script: unclosed {");
        QueueNamed(std::string_view(pc).substr(i + 1, close - i - 1), ahead);
        i = close;
        continue;
      }
    }
    ScriptEvent e;
    e.key = BiosKey{static_cast<std::uint8_t>(pc[i]), 0};
    e.typedAhead = ahead;
    ahead = false;
    state.script.push_back(e);
  }
}

void HeadlessQueueKey(BiosKey key, bool shift) {
  ScriptEvent e;
  e.key = key;
  e.shift = shift;
  state.script.push_back(e);
}

void HeadlessQueueWait(long ms) {
  ScriptEvent e;
  e.kind = ScriptEvent::Kind::Wait;
  e.ms = ms;
  state.script.push_back(e);
}

std::size_t HeadlessKeysTaken() {
  return state.keysTaken;
}

void HeadlessSetWaitHook(HeadlessWaitHook hook) {
  state.waitHook = hook;
}

// Snapshots left at the end do not count as unfinished, since they are taken only if the program
// waits once more.
bool HeadlessScriptDone() {
  for (const ScriptEvent& e : state.script) {
    if (e.kind != ScriptEvent::Kind::Snap) return false;
  }
  return true;
}

ScreenImage HeadlessScreen() {
  ScreenImage image;
  const std::uint8_t* mem = ScreenMemory();
  image.chars.resize(std::size_t{kScreenRows} * kScreenCols);
  image.attrs.resize(image.chars.size());
  for (std::size_t i = 0; i < image.chars.size(); ++i) {
    // Text memory alternates character and attribute bytes: row 2, column 1 is cell 80, read from
    // bytes 160 and 161.
    image.chars[i] = static_cast<char>(mem[2 * i]);
    image.attrs[i] = static_cast<char>(mem[2 * i + 1]);
  }
  // The BIOS counts rows and columns from 0, the image from 1.
  image.cursorRow = BiosCursorRow() + 1;
  image.cursorCol = BiosCursorCol() + 1;
  image.cursorShown = BiosCursorShown();
  image.border = BiosBorderColor();
  return image;
}

const std::vector<ScreenImage>& HeadlessSnapshots() {
  return state.snapshots;
}

std::string ScreenRowText(const ScreenImage& image, int row) {
  return Cp437ToUtf8(std::string_view(image.chars)
                         .substr(static_cast<std::size_t>(row - 1) * kScreenCols, kScreenCols));
}

// Row 3, column 5 starts at 2 * 80 + 4 = 164. A len that passes column 80 runs on into the next
// row, and one that passes the last cell is cut there.
std::string ScreenTextAt(const ScreenImage& image, int row, int col, int len) {
  return Cp437ToUtf8(std::string_view(image.chars)
                         .substr(static_cast<std::size_t>(row - 1) * kScreenCols +
                                     static_cast<std::size_t>(col - 1),
                                 static_cast<std::size_t>(len)));
}

std::string ScreenText(const ScreenImage& image) {
  std::string text;
  for (int r = 1; r <= kScreenRows; ++r)
    text += ScreenRowText(image, r) + "\n";
  return text;
}

std::uint8_t ScreenAttrAt(const ScreenImage& image, int row, int col) {
  return static_cast<std::uint8_t>(image.attrs[static_cast<std::size_t>(row - 1) * kScreenCols +
                                               static_cast<std::size_t>(col - 1)]);
}

int HeadlessBellCount() {
  return state.bells;
}
long HeadlessElapsedMs() {
  return state.elapsedMs;
}
const std::string& HeadlessPrinterOutput() {
  return state.printerOutput;
}
int HeadlessPrintJobs() {
  return state.printJobs;
}
int HeadlessShellRuns() {
  return state.shellRuns;
}
bool HeadlessScriptExhausted() {
  return state.exhausted;
}
const ScreenImage& HeadlessExhaustedScreen() {
  return state.exhaustedScreen;
}
const ScreenImage& HeadlessShellScreen() {
  return state.shellScreen;
}
void HeadlessSetPrinterStatus(std::uint8_t status) {
  state.options.printerStatus = status;
}

// The backend.

bool BackendIsMonochrome() {
  return state.options.monochrome;
}

void BackendPresent() {}

bool BackendReportsShiftEsc() {
  return state.options.reportsShiftEsc;
}

// False means that this call brought no key, not that the script is over: the caller may ask
// again, with the clock perhaps further on. A waitMs of 0 is a check that does not wait.
bool BackendNextKey(BiosKey& key, bool& shift, int waitMs) {
  // Placed before the test for an empty script, so the hook also sees the wait that ends the run.
  // It runs once a call, however many snapshots the loop then takes.
  if (waitMs > 0 && state.waitHook != nullptr) state.waitHook();
  while (true) {
    if (state.script.empty()) {
      if (waitMs > 0) {
        // Kept before anything unwinds, so a window closed on the way out cannot
        // hide the screen the program stopped on.
        state.exhausted = true;
        state.exhaustedScreen = HeadlessScreen();
        throw ScriptExhausted{};
      }
      return false;
    }
    // A reference, because a long wait is used up in place over several calls.
    ScriptEvent& next = state.script.front();
    if (waitMs == 0) {
      // Only keys typed ahead are there before the program waits for one.
      if (next.kind != ScriptEvent::Kind::Key || !next.typedAhead) return false;
    }
    switch (next.kind) {
      case ScriptEvent::Kind::Snap:
        state.snapshots.push_back(HeadlessScreen());
        state.script.pop_front();
        // Goes round the while loop: a snapshot takes no time, so the same call moves on to the
        // next event.
        continue;
      case ScriptEvent::Kind::Wait: {
        // A wait of 500 met by calls with waitMs 200 gives 200, 200 and 100 ms. Each call returns
        // without a key, and the third removes the event.
        const long step = next.ms < waitMs ? next.ms : waitMs;
        state.elapsedMs += step;
        next.ms -= step;
        if (next.ms <= 0) state.script.pop_front();
        return false;
      }
      case ScriptEvent::Kind::Key:
        key = next.key;
        shift = next.shift;
        state.script.pop_front();
        ++state.keysTaken;
        return true;
    }
  }
}

// What a check that does not wait would find: a key typed ahead, past the snapshots.
bool BackendInputPending() {
  for (const ScriptEvent& e : state.script) {
    if (e.kind != ScriptEvent::Kind::Snap) return e.kind == ScriptEvent::Kind::Key && e.typedAhead;
  }
  return false;
}

// Counted time passes only as the script's waits give it, whatever the screen shows.
void BackendClockShown(bool shown) {
  state.clockShown = shown;
}
bool HeadlessClockShown() {
  return state.clockShown;
}

void BackendBell() {
  ++state.bells;
}
// Moves the clock without using up any of the script's waits.
void BackendSleep(int milliseconds) {
  state.elapsedMs += milliseconds;
}
long BackendMilliseconds() {
  return state.elapsedMs;
}

LocalDateTime BackendNow() {
  // Whole seconds are added to the start so that midnight and month ends carry over, and the rest
  // shows as hundredths: 61230 ms after 10:30:00 is 10:31:01 and 23 hundredths. The weekday is
  // worked out from the date, so the one in the options has no effect.
  const std::time_t t = StartTime() + state.elapsedMs / 1000;
  std::tm tm{};
  gmtime_r(&t, &tm);
  return LocalDateTime{
      tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday,
      tm.tm_hour,        tm.tm_min,     tm.tm_sec,  static_cast<int>(state.elapsedMs % 1000 / 10)};
}

long BackendAvailableMemoryKb() {
  return state.options.availableMemoryKb;
}

void BackendRunShell() {
  ++state.shellRuns;
  state.shellScreen = HeadlessScreen();
}

std::uint8_t BackendPrinterStatus() {
  return state.options.printerStatus;
}

bool BackendPrinterWrite(std::string_view bytes) {
  // Refused before the job is marked open, so a failing printer records neither bytes nor a job.
  if (state.options.printerFails) return false;
  state.jobOpen = true;
  state.printerOutput += bytes;
  return true;
}

namespace {
bool nextJobEndFails = false;  // set by HeadlessFailNextPrintJobEnd, used once
}  // namespace

void HeadlessFailNextPrintJobEnd() {
  nextJobEndFails = true;
}

bool BackendPrinterClose() {
  // A close with nothing written counts no job, while a job whose end is made to fail is still
  // counted.
  if (state.jobOpen) ++state.printJobs;
  state.jobOpen = false;
  const bool endFails = nextJobEndFails;
  // Cleared on every close, with or without an open job, so one request fails one close at most.
  nextJobEndFails = false;
  return !state.options.printerFails && !endFails;
}
