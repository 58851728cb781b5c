// The window id of every window the program opens. The window manager does not
// need ids to be unique: the report's dialogs, the calendar, the message boxes and
// the pop-up calculator share 30 and 31, and each is found only while it is on top.
#pragma once

#include <cstdint>

namespace WindowId {
inline constexpr std::uint8_t Main = 1;
inline constexpr std::uint8_t Loan = 10;
inline constexpr std::uint8_t Withdrawal = 11;
inline constexpr std::uint8_t Investment = 12;
inline constexpr std::uint8_t Annuity = 13;
inline constexpr std::uint8_t NetPresentValue = 16;
inline constexpr std::uint8_t InternalRateOfReturn = 17;
inline constexpr std::uint8_t Schedule = 28;
inline constexpr std::uint8_t ReportDevice = 29;  // the loan report's device dialog
inline constexpr std::uint8_t ReportNames = 30;   // the loan report's names dialog
inline constexpr std::uint8_t Calendar = 30;
inline constexpr std::uint8_t MessageBox = 31;
inline constexpr std::uint8_t ReportError = 31;  // the loan report's output error box
inline constexpr std::uint8_t Calculator = 31;
}  // namespace WindowId
