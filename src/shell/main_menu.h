// The main screen and its menu of six calculators.
#pragma once

#include <cstdint>

// Id of the main screen's window, hidden while a calculator or the shell runs.
inline constexpr std::uint8_t kMainWindowId = 1;

void DrawMainScreen();
void RunMainMenu();
bool ShiftHeld();

// The main body: runs the menu until Shift+Esc, then shuts the screen down.
void RunMainBody();

// Menu state, read by tests and by the start-up.
std::uint8_t SelectedItem();
bool ExitRequested();
