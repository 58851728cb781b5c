// The video layer: finds the text screen at start-up and writes characters and
// attributes straight into screen memory. Rows and columns are 1-based screen
// positions; nothing is clipped, and text that runs past the last column goes on at
// the start of the next row.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// As an attribute argument: write the characters only, keep the attributes on screen.
inline constexpr std::uint16_t kKeepAttributes = 0xFFFF;

inline constexpr std::uint16_t kMonoSegment = 0xB000;
inline constexpr std::uint16_t kColorSegment = 0xB800;

// Fills the video state from the display and the BIOS data; run once at start-up.
void DetectVideo();

std::uint16_t ScreenSegment();
bool SnowCheck();
std::uint8_t ScreenRows();
std::uint8_t ScreenCols();
std::uint8_t MachineModel();
std::uint8_t MachineSubmodel();
std::uint8_t AdapterCode();

void WriteStringAt(std::uint8_t row, std::uint8_t col, std::uint16_t attr, std::string_view text);
// The text's first column is floor((left + right - 1 - length) / 2) + 1, so a text
// longer than the span starts left of it.
void WriteCentred(std::uint8_t row, std::uint8_t left, std::uint8_t right, std::uint16_t attr,
                  std::string_view text);
void FillBlock(std::uint8_t row, std::uint8_t col, std::uint8_t rows, std::uint8_t cols,
               std::uint16_t attr, std::uint8_t ch);

// A saved block is rows x cols cells in row order, character then attribute, so
// rows * cols * 2 bytes; cells beyond the buffer's end are not copied.
void SaveBlock(std::uint8_t row, std::uint8_t col, std::uint8_t rows, std::uint8_t cols,
               std::span<std::uint8_t> buffer);
void RestoreBlock(std::uint8_t row, std::uint8_t col, std::uint8_t rows, std::uint8_t cols,
                  std::span<const std::uint8_t> buffer);

// The hardware cursor, where the console writes next.
void SetCursorPos(std::uint8_t row, std::uint8_t col);
std::uint8_t CursorRow();
std::uint8_t CursorCol();
