// The terminal session: curses on the controlling terminal, the signals that
// resize or end it, and the terminal put back as it was on every way out.
#pragma once

#include <chrono>
#include <string>

// Thrown out of a wait when a signal whose default is to end the process (SIGTERM,
// SIGHUP, SIGINT, SIGQUIT, SIGUSR1, ...) or a lost terminal ends the program, or the
// user quits from the size notice (signal 0); the program's entry catches it and
// leaves normally.
struct TerminalQuit {
  int signal = 0;
};

// Starts curses in raw mode with the signal handlers, asks for xterm's modifyOtherKeys
// mode 2 and queries the progressive keyboard protocol; false with the reason when the
// terminal cannot be used. SIGTSTP stops the program with the terminal put back, and
// takes it again when the program is continued.
bool StartTerminal(std::string& problem);
// Puts the terminal back as it was found. Does nothing when it is not started.
void StopTerminal();
bool TerminalStarted();
// How often curses was started, and how often the terminal's screen may have lost
// what was drawn (a new size, the terminal taken back from another program or after
// a stop). The display follows both counts: it sets itself up after a start and
// sends the whole screen again after a loss.
int TerminalStarts();
int TerminalScreenLosses();
// A resize is taken once the size has settled (a size that changes again before the
// screen is drawn is never drawn): until then TerminalSizeSettling holds, and
// TerminalSizeDue is the moment it will be taken (time_point::max() when none waits).
bool TerminalSizeSettling();
std::chrono::steady_clock::time_point TerminalSizeDue();
// Sends what was drawn (doupdate), with curses kept to a bounded terminal size
// however large the one the kernel reports.
void UpdateTerminal();

// The terminal in its normal mode for another program, and taken back afterwards
// (the next present shows the whole screen again), with the mouse reports, focus
// events and bracketed paste that the other program may have left on turned off.
void SuspendTerminal();
void ResumeTerminal();
bool TerminalSuspended();

int TerminalInputFd();
// Becomes readable when a signal arrives; HandleTerminalEvents drains it.
int TerminalWakeFd();
// Drains the wake pipe; what the signals asked for waits for HandleTerminalEvents.
// A wait that polls the pipe drains it and then looks at TerminalQuitPending, so that
// a request to end that came before the wait is seen and one that comes after wakes it.
void ClearTerminalWake();
// Acts on the signals that came in: a resize takes the new size once it has settled; a
// request to end throws TerminalQuit; a request to stop stops the program.
void HandleTerminalEvents();
bool TerminalQuitPending();
// The signal that asked the program to end; 0 when none did.
int TerminalQuitSignal();

// The terminal answered the query for its keyboard flags: it can report every key, and
// is asked to (the flags are taken back whenever the terminal is given back). Taken
// once, while the query waits for its answer; the same answer at any other time is
// one nobody asked for, and changes nothing.
void KeyboardQueryAnswered();
// The terminal answered the query for modifyOtherKeys with level 2 or more.
void OtherKeysQueryAnswered();
// The terminal answered the device attributes query, sent after the others at the start:
// every answer it gives to them has come.
void DeviceAttributesAnswered();
// Whether answers to the start's queries may still come: the device attributes' answer
// has not, and its time (TerminalAnswersDue) has not passed.
bool TerminalAnswersPending();
std::chrono::steady_clock::time_point TerminalAnswersDue();
// Whether the terminal has shown that it reports Shift with Esc: it answered the keyboard
// protocol's query or the modifyOtherKeys query, or it is the Linux text console, where
// the kernel tells the Shift state.
bool TerminalReportsShiftEsc();

bool TerminalIsUtf8();
// The Linux text console, where the kernel tells the live Shift state.
bool TerminalIsLinuxConsole();
bool ConsoleShiftHeld();
