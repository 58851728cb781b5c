// Keys from the terminal (BackendNextKey, BackendInputPending) and timed waits
// (BackendSleep, BackendMilliseconds).
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <thread>

#include "keydecoder/key_decoder.h"
#include "platform/backend.h"
#include "platform/key_codes.h"
#include "terminal/terminal_display.h"
#include "terminal/terminal_session.h"

namespace {

using Clock = std::chrono::steady_clock;

// The deadline of a wait that ends only when input or a signal comes.
constexpr Clock::time_point kNoDeadline = Clock::time_point::max();

std::string pending;  // bytes read from the terminal and not yet decoded
// What the bytes decoded so far left open: the rest of a sequence too long to hold,
// dropped as it comes.
SequenceRest rest = SequenceRest::None;
bool clockShown = false;
bool lastCheckEmpty = false;  // the last check that could wait found no key

// Whole milliseconds to the deadline, rounded up so that a wait never ends early;
// -1, for poll to wait on, when there is none.
int MsUntil(Clock::time_point deadline) {
  if (deadline == kNoDeadline) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The moment the wall clock next reaches a whole second, on the steady clock.
Clock::time_point NextWholeSecond() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return Clock::now() + std::chrono::nanoseconds(1'000'000'000L - now.tv_nsec);
}

// Waits up to timeoutMs for terminal input (when readInput) or a signal, and
// takes what the terminal has; true when bytes were added.
bool WaitForInput(int timeoutMs, bool readInput) {
  std::array<pollfd, 2> fds = {pollfd{TerminalWakeFd(), POLLIN, 0},
                               pollfd{TerminalInputFd(), POLLIN, 0}};
  const nfds_t count = readInput ? 2 : 1;
  const int ready = poll(fds.data(), count, timeoutMs);
  if (ready <= 0) return false;  // time is up, or a signal (seen at the next check)
  if (fds[0].revents != 0) HandleTerminalEvents();
  if (!readInput || fds[1].revents == 0) return false;
  std::array<char, 512> buffer{};
  const ssize_t n = read(TerminalInputFd(), buffer.data(), buffer.size());
  if (n > 0) {
    pending.append(buffer.data(), static_cast<std::size_t>(n));
    return true;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
  throw TerminalQuit{SIGHUP};  // the terminal has gone
}

// How long the rest of an escape sequence may take to arrive before a lone Esc is
// taken as the Esc key: short by default, since Esc is the most used key here, and
// longer where ESCDELAY asks for it (a slow link splits sequences).
int EscapeDelay() {
  static const int delayMs = EscapeDelayMs(std::getenv("ESCDELAY"));
  return delayMs;
}

// Waits for more bytes of a sequence begun in pending; false when none came.
bool WaitForRestOfSequence() {
  const auto deadline = Clock::now() + std::chrono::milliseconds(EscapeDelay());
  while (true) {
    if (WaitForInput(MsUntil(deadline), true)) return true;
    if (Clock::now() >= deadline) return false;
  }
}

// How long a check that finds no key waits: waitMs while the screen is changing, so
// that a loop that draws between its checks goes on at once. Once nothing has changed
// since the previous empty check, it sleeps until input, a resize or a signal comes,
// and while a clock is shown until the wall clock's next whole second, so that a
// screen that stands still never wakes and the clock changes on the second. A loop
// with a clock draws between its checks only the clock, so a change that follows an
// empty check is the clock's own and the wait goes on to the next second at once.
Clock::time_point WaitDeadline(int waitMs) {
  if (waitMs <= 0) return Clock::now();
  const bool idle = !ScreenChangedSinceEmptyCheck() || (clockShown && lastCheckEmpty);
  if (!idle) return Clock::now() + std::chrono::milliseconds(waitMs);
  return clockShown ? NextWholeSecond() : kNoDeadline;
}

// The answers among the bytes that the session keeps count of.
void NoteAnswer(const DecodedKey& decoded) {
  if (decoded.keyboardFlagsReply) KeyboardQueryAnswered();
  if (decoded.otherKeysReply) OtherKeysQueryAnswered();
  if (decoded.deviceAttributesReply) DeviceAttributesAnswered();
}

// Waits until the terminal has answered the queries of the start, or their time is up.
// The answers are read out of pending without taking anything from it: keys typed
// meanwhile wait there for the next key check. Pending only grows meanwhile, so the
// scan goes on from where it stopped.
void WaitForTerminalAnswers() {
  std::size_t at = 0;
  SequenceRest scanRest = rest;
  while (TerminalAnswersPending()) {
    while (at < pending.size()) {
      const DecodedKey decoded =
          DecodeKeyBytes(std::string_view(pending).substr(at), false, TerminalIsUtf8(), scanRest);
      if (decoded.status == DecodeStatus::NeedMore) break;
      NoteAnswer(decoded);
      scanRest = decoded.rest;
      at += decoded.consumed;
    }
    if (!TerminalAnswersPending()) return;
    WaitForInput(MsUntil(TerminalAnswersDue()), true);
  }
}

enum class DecodeStep {
  Key,    // a key was taken
  Again,  // bytes were taken that are no key, or more came: decode again
  Idle,   // nothing is left to decode
};

// One step of decoding what was read: the escape delay is waited for the rest of a
// sequence begun, and the rest of one too long to hold is dropped as it comes.
DecodeStep DecodePending(DecodedKey& decoded) {
  if (!pending.empty()) {
    decoded = DecodeKeyBytes(pending, false, TerminalIsUtf8(), rest);
    if (decoded.status == DecodeStatus::NeedMore) {
      if (WaitForRestOfSequence()) return DecodeStep::Again;
      decoded = DecodeKeyBytes(pending, true, TerminalIsUtf8(), rest);
    }
    pending.erase(0, decoded.consumed);
    rest = decoded.rest;
    NoteAnswer(decoded);
    return decoded.status == DecodeStatus::Key ? DecodeStep::Key : DecodeStep::Again;
  }
  if (rest != SequenceRest::None) {  // a dropped sequence goes on, or the delay ends it
    if (!WaitForRestOfSequence()) rest = SequenceRest::None;
    return DecodeStep::Again;
  }
  return DecodeStep::Idle;
}

bool ShiftWith(const DecodedKey& decoded) {
  return decoded.shift || ConsoleShiftHeld();
}

// While the terminal is too small to show the screen, what is typed is dropped, since
// nobody should type blind into a screen they cannot see; Ctrl+Q (and Shift+Esc) ends
// the program, as the notice says. Returns once the terminal is large enough, or when
// nothing was typed before the deadline or a signal (after which the screen is shown).
void DropKeysWhileTooSmall(Clock::time_point deadline) {
  while (TerminalTooSmall()) {
    DecodedKey decoded;
    const DecodeStep step = DecodePending(decoded);
    if (step == DecodeStep::Key && decoded.key.ch == Char::Esc && ShiftWith(decoded)) {
      throw TerminalQuit{};
    }
    if (step == DecodeStep::Idle && !WaitForInput(MsUntil(deadline), true)) return;
  }
}

}  // namespace

bool BackendReportsShiftEsc() {
  if (!TerminalStarted()) return false;
  WaitForTerminalAnswers();
  return TerminalReportsShiftEsc();
}

void BackendClockShown(bool shown) {
  clockShown = shown;
}

bool BackendNextKey(BiosKey& key, bool& shift, int waitMs) {
  if (!TerminalStarted()) return false;
  HandleTerminalEvents();
  // A new size waiting to settle is drawn once it has: the wait ends then.
  const auto deadline = std::min(WaitDeadline(waitMs), TerminalSizeDue());
  const auto noKey = [waitMs] {
    if (waitMs > 0) {
      NoteEmptyCheck();
      lastCheckEmpty = true;
    }
    return false;
  };
  while (true) {
    if (TerminalTooSmall()) {
      DropKeysWhileTooSmall(deadline);
      if (TerminalTooSmall()) return noKey();
      BackendPresent();  // the screen as it stands, before a key acts on it
    }
    DecodedKey decoded;
    const DecodeStep step = DecodePending(decoded);
    if (step == DecodeStep::Key) {
      key = decoded.key;
      shift = ShiftWith(decoded);
      if (waitMs > 0) lastCheckEmpty = false;
      return true;
    }
    if (step == DecodeStep::Again) continue;
    // The time is up, or a signal came (a resize shows at the next present).
    if (!WaitForInput(MsUntil(deadline), true)) return noKey();
  }
}

bool BackendInputPending() {
  if (!TerminalStarted() || TerminalSuspended()) return false;
  if (!pending.empty()) return true;
  pollfd input{TerminalInputFd(), POLLIN, 0};
  return poll(&input, 1, 0) > 0;
}

long BackendMilliseconds() {
  const auto now =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
  return static_cast<long>(now.count());
}

void BackendSleep(int milliseconds) {
  if (milliseconds <= 0) return;
  if (!TerminalStarted()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    return;
  }
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  while (Clock::now() < deadline) {
    HandleTerminalEvents();
    WaitForInput(MsUntil(deadline), false);
  }
}
