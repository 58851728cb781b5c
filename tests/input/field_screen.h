// A small text window for the editor tests and the screen reads they need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "headless/headless.h"
#include "input/console_services.h"
#include "platform/console.h"

// The test window: screen columns 11-70, rows 6-15, yellow on blue; highlighted
// fields are blue on brown.
inline constexpr int kWindowLeft = 11;
inline constexpr int kWindowTop = 6;
inline constexpr int kWindowRight = 70;
inline constexpr int kWindowBottom = 15;
inline constexpr std::uint8_t kNormalAttr = 0x1E;
inline constexpr std::uint8_t kHighlightAttr = 0x61;

// Fresh headless state, the test window cleared in the normal colours.
inline void StartTestWindow() {
  HeadlessReset();
  SetTextWindow(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom);
  SetTextAttr(kNormalAttr);
  CaptureTextColors();
  ClearWindow();
}

// n characters of the screen from console position (col, row) of the test window.
inline std::string WindowCells(const ScreenImage& image, int col, int row, int n) {
  return ScreenRowText(image, kWindowTop + row - 1)
      .substr(static_cast<std::size_t>(kWindowLeft + col - 2), static_cast<std::size_t>(n));
}

// The attribute at console position (col, row) of the test window.
inline std::uint8_t WindowAttr(const ScreenImage& image, int col, int row) {
  return ScreenAttrAt(image, kWindowTop + row - 1, kWindowLeft + col - 1);
}
