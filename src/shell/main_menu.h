// The main screen and its menu of six calculators.
#pragma once

#include <cstdint>

void DrawMainScreen();
void RunMainMenu();
bool ShiftHeld();

// The main body: runs the menu until Shift+Esc, then shuts the screen down.
void RunMainBody();

// Menu state, read by tests and by the start-up.
std::uint8_t SelectedItem();
bool ExitRequested();
