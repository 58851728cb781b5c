/*
 * Opens the window stack, then clears the calculator's registers and memory.
 */
#include "desktools/desk_tools.h"

#include "desktools/calculator.h"
#include "platform/console.h"
#include "screen/windows.h"

void InitDeskTools() {
  InitWindows(TextAttr(), false);
  ResetCalculator();
}
