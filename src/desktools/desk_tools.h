// The pop-up calendar and the pop-up calculator.
#pragma once

#include <cstdint>

// The desk tools' start-up state: the window stack over the screen as it stands, the
// calculator cleared.
void InitDeskTools();
// The calendar with its frame's top-left corner at (Left, Top) on Month of Year, until
// Esc; Month outside 1-12, Left outside 1-48 or Top outside 1-15 shows nothing.
void ShowCalendar(std::uint8_t Left, std::uint8_t Top, std::int32_t Month, std::int32_t Year);
// The tape calculator with its frame's top-left corner at (Left, Top), until Esc.
void ShowCalculator(std::uint8_t Left, std::uint8_t Top);
