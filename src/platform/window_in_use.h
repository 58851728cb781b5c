// The rows of the window the user works in, told by the window manager, so that a
// backend whose terminal shows only part of the screen keeps that window in view.
#pragma once

struct RowSpan {
  int top = 1;  // 1-based screen rows, frame included
  int bottom = 1;
  bool operator==(const RowSpan&) const = default;
};

void SetWindowInUse(RowSpan rows);
// The whole screen until a window is told.
RowSpan WindowInUse();
