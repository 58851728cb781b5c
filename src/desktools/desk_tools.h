// The pop-up calendar and the pop-up calculator.
#pragma once

#include <cstdint>

void InitDeskTools();
void ShowCalendar(std::uint8_t Left, std::uint8_t Top, std::int32_t Month, std::int32_t Year);
void ShowCalculator(std::uint8_t Left, std::uint8_t Top);
