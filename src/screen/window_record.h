// A window of the window manager as its stack holds it: its place, colours, frame,
// modes and saved region, and the number of slots the stack has.
#pragma once

#include <cstdint>

#include "platform/heap.h"

struct WindowRecord {
  std::uint8_t Top = 1;  // frame included
  std::uint8_t Left = 1;
  std::uint8_t Rows = 0;
  std::uint8_t Cols = 0;
  std::uint8_t Bottom = 0;  // Top + Rows - 1
  std::uint8_t Right = 0;   // Left + Cols - 1
  std::uint16_t WindowAttr = 0;
  std::uint16_t BorderAttr = 0;
  std::uint8_t Style = 0;  // 0: no frame; 1 to 14: a row of BorderStyles
  std::uint8_t Id = 0;
  std::uint8_t SavedRow = 1;  // console cursor (screen position) while another is on top
  std::uint8_t SavedCol = 1;
  std::uint8_t Modes = 0;
  std::uint8_t SaveLeft = 1;  // the saved region starts at row Top
  std::uint8_t SaveCols = 0;
  std::uint8_t SaveRows = 0;
  std::uint16_t SaveSize = 0;  // SaveRows * SaveCols * 2
  // What lies beneath the window while it shows; its own image while it is hidden.
  HeapHandle SaveBuffer = kNoBlock;
};

// Mode flags.
inline constexpr std::uint8_t ModeFixed = 1;        // never saved, closed, hidden or raised
inline constexpr std::uint8_t ModePermanent = 2;    // can be closed, not hidden or raised
inline constexpr std::uint8_t ModeShadowLeft = 4;   // shadow below and along the left side
inline constexpr std::uint8_t ModeShadowRight = 8;  // shadow below and along the right side
inline constexpr std::uint8_t ModeExplode = 16;     // grows out of its centre when it appears
inline constexpr std::uint8_t ModeHidden = 32;      // set while the window is hidden

// Slot 0 holds the base window; at most thirty windows exist above it.
inline constexpr std::uint8_t kWindowSlots = 31;
