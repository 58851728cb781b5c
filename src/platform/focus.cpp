#include "platform/focus.h"

namespace {

struct FocusState {
  ScreenPoint point;
  bool lighted = false;
  bool followsText = false;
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

void ResetFocus() {
  focus = FocusState{};
}
