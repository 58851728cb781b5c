#include "desktools/desk_tools.h"

#include "platform/console.h"
#include "screen/windows.h"

void InitDeskTools() {
  InitWindows(TextAttr(), false);
}

// The calendar and the calculator are not built yet: they return at once.
void ShowCalendar(std::uint8_t, std::uint8_t, std::int32_t, std::int32_t) {}
void ShowCalculator(std::uint8_t, std::uint8_t) {}
