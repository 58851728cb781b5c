// The text console: a window on the screen to which the cursor and all free-running
// text are relative, a current text attribute, and the keyboard and speaker services
// around it.
#pragma once

#include <cstdint>
#include <string_view>

// Window in 1-based screen coordinates; the cursor moves to its (1, 1).
void SetTextWindow(int left, int top, int right, int bottom);
int WindowLeft();
int WindowTop();
int WindowRight();
int WindowBottom();

// Every cell of the window becomes a blank in the text attribute; cursor to (1, 1).
void ClearWindow();

// Cursor relative to the window; a position outside it is ignored.
void GotoXY(int col, int row);
int WhereX();
int WhereY();

std::uint8_t TextAttr();
void SetTextAttr(std::uint8_t attr);

// Writes at the hardware cursor with wrap and scroll inside the window; 13, 10, 7 and 8
// act as carriage return, line feed, bell and backspace. While the focus follows text
// (platform/focus.h), the first character written is where it goes.
void WriteText(std::string_view text);
void WriteLine(std::string_view text = {});  // text, then carriage return and line feed

// Kept because the emulated PC's console has them; nothing here acts on either flag.
void SetBreakCheck(bool on);
bool BreakCheck();
void SetConsoleSnowCheck(bool on);
bool ConsoleSnowCheck();

// Waits for a key; an extended key reads as 0 and then its scan code.
std::uint8_t ReadConsoleKey();

void Delay(int milliseconds);  // shows the screen, then waits
void Bell();                   // one ring of the terminal bell
// The speaker's tone of this length: the bell rings and the program waits while the
// tone sounds. A tone asked for while one still sounds does not ring again, and while
// keys are already waiting (a paste) the wait is left out, so that refused keys
// pasted in a row ring once and cost no time; a key typed after the tone has ended
// rings again.
void Tone(int milliseconds);

// Console state back to its start: whole screen, attribute 7, cursor home, the focus
// point at the top-left corner and the whole screen as the window in use.
void ResetConsole();

// The console as the program finds it at start: the display type asked of the
// backend, a blank screen, the whole screen as the window.
void StartConsole();
