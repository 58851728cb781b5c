/*
 * Keeps the last row span it was given, unchecked, in one variable.
 */
#include "platform/window_in_use.h"

#include "platform/video_memory.h"

namespace {

RowSpan windowInUse{1, kScreenRows};

}  // namespace

void SetWindowInUse(RowSpan rows) {
  windowInUse = rows;
}

RowSpan WindowInUse() {
  return windowInUse;
}
