// Where the user's attention is on the screen: the start of the lighted item (the menu
// bar, a chosen answer, unit, colour or device) or, where nothing is lighted, of the
// window in use, whose rows are kept too. The screen layers set them. The terminal puts
// its cursor at that point whenever the program's cursor is hidden, and also when it is
// shown but the program waits on a choice it has just lighted, so that a screen reader
// follows the choice and a terminal that cannot hide its cursor shows it on the item. A
// field being edited keeps the cursor where the typing goes. A terminal with fewer rows
// than the screen keeps the window in use and the cursor in view.
#pragma once

// A 1-based screen position.
struct ScreenPoint {
  int row = 1;
  int col = 1;
  bool operator==(const ScreenPoint&) const = default;
};

// The attention on a place where nothing is lighted (a window's start, the calendar's
// month).
void SetFocusPoint(ScreenPoint point);
// The attention on a lighted item that starts there.
void SetLightedFocus(ScreenPoint point);
ScreenPoint FocusPoint();

// Whether a lighted item has been shown since the program last took a key: it waits on
// that choice. Taking a key clears it, and so does a field editor, whose cursor shows
// where the typing goes.
bool FocusOnLightedItem();
void ClearLightedFocus();

// While on, each text the console writes is a lighted item at its first character; the
// highlight turns it on.
void SetFocusFollowsText(bool on);
bool FocusFollowsText();

// The rows of the window in use (1-based, frame included), told by the window manager,
// so that a terminal that shows only part of the screen keeps that window in view.
struct RowSpan {
  int top = 1;
  int bottom = 1;
  bool operator==(const RowSpan&) const = default;
};
void SetWindowInUse(RowSpan rows);
RowSpan WindowInUse();

// The top-left corner, nothing lighted, not following text, the whole screen as the
// window in use: as at the start.
void ResetFocus();
