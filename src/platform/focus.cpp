/*
 * Keeps the point of attention, its lighted mark, the follow-text switch and the window rows in
 * one file-level record; setters overwrite it without range checks and getters return copies.
 */
#include "platform/focus.h"

#include "platform/video_memory.h"

namespace {

struct FocusState {
  ScreenPoint point;
  bool lighted = false;
  bool followsText = false;
  // Rows 1 to 25, the whole screen, until SetWindowInUse narrows it.
  RowSpan window{1, kScreenRows};
};
FocusState focus;

}  // namespace

void SetFocusPoint(ScreenPoint point) {
  focus.point = point;
  focus.lighted = false;
}

void SetLightedFocus(ScreenPoint point) {
  focus.point = point;
  focus.lighted = true;
}

ScreenPoint FocusPoint() {
  return focus.point;
}

bool FocusOnLightedItem() {
  return focus.lighted;
}

void ClearLightedFocus() {
  focus.lighted = false;
}

void SetFocusFollowsText(bool on) {
  focus.followsText = on;
}

bool FocusFollowsText() {
  return focus.followsText;
}

void SetWindowInUse(RowSpan rows) {
  focus.window = rows;
}

RowSpan WindowInUse() {
  return focus.window;
}

void ResetFocus() {
  focus = FocusState{};
}
