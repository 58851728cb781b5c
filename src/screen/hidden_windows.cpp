// Hiding, showing and raising windows. Every move keeps the stack's promise: the
// buffer of a shown window always holds exactly what lies beneath it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/heap.h"
#include "screen/video.h"
#include "screen/window_stack.h"
#include "screen/windows.h"

namespace {

constexpr std::uint8_t kNotMovable = ModeFixed | ModePermanent;

// The overlap of another window's saved region with the raised window's region.
// Positions are 1-based within each region; zero rows or columns means none.
struct Overlap {
  std::uint8_t RowInW = 0, RowInK = 0, Rows = 0;
  std::uint8_t ColInW = 0, ColInK = 0, Cols = 0;
};

struct Span {
  std::uint8_t InA = 0, InB = 0, Length = 0;
};

Span SpanOverlap(int a1, int la, int b1, int lb) {
  const int start = std::max(a1, b1);
  const int end = std::min(a1 + la, b1 + lb);
  if (start >= end) return {};
  return Span{static_cast<std::uint8_t>(start - a1 + 1), static_cast<std::uint8_t>(start - b1 + 1),
              static_cast<std::uint8_t>(end - start)};
}

Overlap RegionOverlap(const WindowRecord& w, const WindowRecord& k) {
  const Span rows = SpanOverlap(w.Top, w.SaveRows, k.Top, k.SaveRows);
  const Span cols = SpanOverlap(w.SaveLeft, w.SaveCols, k.SaveLeft, k.SaveCols);
  if (rows.Length == 0 || cols.Length == 0) return {};
  return Overlap{rows.InA, rows.InB, rows.Length, cols.InA, cols.InB, cols.Length};
}

// Byte offset of the cell at a 1-based position of a saved region.
std::size_t CellOffset(int row, int col, int regionCols) {
  return (static_cast<std::size_t>(row - 1) * regionCols + static_cast<std::size_t>(col - 1)) * 2;
}

// The slot of a hidden window with the id, or 0.
int FindHiddenSlot(std::uint8_t id) {
  const WindowStackState& s = Stack();
  for (int slot = s.HiddenStart; slot < kWindowSlots; ++slot) {
    if (s.WindowStack[slot].Id == id) return slot;
  }
  return 0;
}

void SwapCell(std::span<std::uint8_t> a, std::size_t atA, std::span<std::uint8_t> b,
              std::size_t atB) {
  if (atA + 1 >= a.size() || atB + 1 >= b.size()) return;
  std::swap(a[atA], b[atB]);
  std::swap(a[atA + 1], b[atB + 1]);
}

void CopyCellTo(std::span<const std::uint8_t> from, std::size_t atFrom, std::span<std::uint8_t> to,
                std::size_t atTo) {
  if (atFrom + 1 >= from.size() || atTo + 1 >= to.size()) return;
  to[atTo] = from[atFrom];
  to[atTo + 1] = from[atFrom + 1];
}

void CopyCell(std::span<const std::uint8_t> from, std::size_t at, std::span<std::uint8_t> to) {
  CopyCellTo(from, at, to, at);
}

void CopyBuffer(std::span<const std::uint8_t> from, std::span<std::uint8_t> to) {
  std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

// The four cells of a shadowed window's region that are neither window nor shadow
// take the present screen from the buffer of what lies beneath.
void TakeCornerCells(const WindowRecord& w, std::span<const std::uint8_t> present,
                     std::span<std::uint8_t> image) {
  const int last = w.SaveRows;
  const int width = w.SaveCols;
  auto take = [&](int row, int col) { CopyCell(present, CellOffset(row, col, width), image); };
  if ((w.Modes & ModeShadowRight) != 0) {
    take(1, w.Cols + 1);
    take(1, w.Cols + 2);
    take(last, 1);
    take(last, 2);
  } else if ((w.Modes & ModeShadowLeft) != 0) {
    take(1, 1);
    take(1, 2);
    take(last, width - 1);
    take(last, width);
  }
}

// Whether a screen cell is one of the four cells of a shadowed window's region that
// belong to neither the window nor its shadow: the window lets the screen below show
// through there.
bool IsCornerCell(const WindowRecord& w, int row, int col) {
  if ((w.Modes & ModeShadowRight) != 0) {
    return (row == w.Top && (col == w.Right + 1 || col == w.Right + 2)) ||
           (row == w.Bottom + 1 && (col == w.Left || col == w.Left + 1));
  }
  if ((w.Modes & ModeShadowLeft) != 0) {
    return (row == w.Top && (col == w.Left - 2 || col == w.Left - 1)) ||
           (row == w.Bottom + 1 && (col == w.Right - 1 || col == w.Right));
  }
  return false;
}

bool InRegion(const WindowRecord& w, int row, int col) {
  return row >= w.Top && row < w.Top + w.SaveRows && col >= w.SaveLeft &&
         col < w.SaveLeft + w.SaveCols;
}

// Where the lowest window above W at a cell lets the screen show through, W's content
// also stood in the buffers of the windows above it there, and in the screen copy.
// Once W has left its place they must hold what lies beneath W instead, which the
// exchange has just put into the lowest window's buffer.
void MendSeeThroughCells(std::uint8_t i, std::span<const std::uint8_t> owner,
                         std::span<std::uint8_t> screen) {
  const WindowStackState& s = Stack();
  const WindowRecord& w = s.CurrentWindow;
  for (std::size_t cell = 0; cell < owner.size(); ++cell) {
    int k = owner[cell];
    if (k == i) continue;
    const int row = w.Top + static_cast<int>(cell) / w.SaveCols;
    const int col = w.SaveLeft + static_cast<int>(cell) % w.SaveCols;
    const WindowRecord& lowest = s.WindowStack[static_cast<std::size_t>(k)];
    const std::span<const std::uint8_t> beneath = HeapBlock(lowest.SaveBuffer);
    const std::size_t at =
        CellOffset(row - lowest.Top + 1, col - lowest.SaveLeft + 1, lowest.SaveCols);
    while (IsCornerCell(s.WindowStack[static_cast<std::size_t>(k)], row, col)) {
      do {
        ++k;
      } while (k <= s.VisibleCount &&
               !InRegion(s.WindowStack[static_cast<std::size_t>(k)], row, col));
      if (k > s.VisibleCount) {
        CopyCellTo(beneath, at, screen, cell * 2);
        break;
      }
      const WindowRecord& above = s.WindowStack[static_cast<std::size_t>(k)];
      CopyCellTo(beneath, at, HeapBlock(above.SaveBuffer),
                 CellOffset(row - above.Top + 1, col - above.SaveLeft + 1, above.SaveCols));
    }
  }
}

}  // namespace

std::uint8_t FindWindow(std::uint8_t id) {
  const WindowStackState& s = Stack();
  for (int slot = s.VisibleCount; slot >= 1; --slot) {
    if (s.WindowStack[slot].Id == id) return static_cast<std::uint8_t>(slot);
  }
  return static_cast<std::uint8_t>(FindHiddenSlot(id));
}

void HideWindow() {
  WindowStackState& s = Stack();
  WindowRecord& w = s.CurrentWindow;
  if ((w.Modes & kNotMovable) != 0) {
    ReportWindowError(kFixedMode);
    return;
  }
  if (!HeapHolds(w.SaveSize)) {
    ReportWindowError(kHeapError);
    return;
  }
  HeapHandle present = HeapAllocate(w.SaveSize);
  SaveRegion(w, HeapBlock(present));
  RestoreRegion(w, HeapBlock(w.SaveBuffer));
  CopyBuffer(HeapBlock(present), HeapBlock(w.SaveBuffer));
  HeapRelease(present);

  w.SavedRow = CursorRow();
  w.SavedCol = CursorCol();
  w.Modes = static_cast<std::uint8_t>(w.Modes | ModeHidden);
  --s.HiddenStart;
  --s.VisibleCount;
  s.WindowStack[s.HiddenStart] = w;
  s.CurrentWindow = s.WindowStack[s.VisibleCount];
  ActivateTop();
}

void ShowWindow(std::uint8_t id) {
  WindowStackState& s = Stack();
  const int found = FindHiddenSlot(id);
  if (found == 0) return;
  if (!HeapHolds(s.WindowStack[found].SaveSize)) {
    ReportWindowError(kHeapError);
    return;
  }
  KeepTopCursor();

  s.CurrentWindow = s.WindowStack[found];
  for (int slot = found; slot > s.HiddenStart; --slot)
    s.WindowStack[slot] = s.WindowStack[slot - 1];
  ++s.HiddenStart;
  ++s.VisibleCount;
  WindowRecord& w = s.CurrentWindow;
  w.Modes = static_cast<std::uint8_t>(w.Modes & ~ModeHidden);
  s.WindowStack[s.VisibleCount] = w;

  HeapHandle present = HeapAllocate(w.SaveSize);
  SaveRegion(w, HeapBlock(present));
  TakeCornerCells(w, HeapBlock(present), HeapBlock(w.SaveBuffer));
  if ((w.Modes & ModeExplode) != 0) GrowWindow();
  RestoreRegion(w, HeapBlock(w.SaveBuffer));
  CopyBuffer(HeapBlock(present), HeapBlock(w.SaveBuffer));
  HeapRelease(present);
  ActivateTop();
}

void RaiseWindow(std::uint8_t id) {
  WindowStackState& s = Stack();
  const std::uint8_t i = FindWindow(id);
  if (i > s.VisibleCount) {
    ShowWindow(id);
    return;
  }
  if (i == 0 || i == s.VisibleCount) return;
  if ((s.WindowStack[i].Modes & kNotMovable) != 0) return;

  const std::size_t saveSize = s.WindowStack[i].SaveSize;
  const std::size_t cells = saveSize / 2;
  if (!HeapHolds(saveSize + cells)) {
    ReportWindowError(kHeapError);
    return;
  }
  KeepTopCursor();
  s.CurrentWindow = s.WindowStack[i];
  const WindowRecord& w = s.CurrentWindow;

  // The work block: the screen under W's region, then one owner slot per cell.
  HeapHandle work = HeapAllocate(saveSize + cells);
  const std::span<std::uint8_t> block = HeapBlock(work);
  const std::span<std::uint8_t> screen = block.first(saveSize);
  const std::span<std::uint8_t> owner = block.subspan(saveSize, cells);
  const std::span<std::uint8_t> image = HeapBlock(w.SaveBuffer);

  SaveRegion(w, screen);
  std::fill(owner.begin(), owner.end(), i);

  // Going down, each cell ends up owned by the lowest window above W that covers it.
  std::array<Overlap, kWindowSlots> overlaps{};
  for (int k = s.VisibleCount; k > i; --k) {
    const Overlap o = RegionOverlap(w, s.WindowStack[k]);
    overlaps[k] = o;
    for (int r = 0; r < o.Rows; ++r) {
      for (int c = 0; c < o.Cols; ++c) {
        owner[CellOffset(o.RowInW + r, o.ColInW + c, w.SaveCols) / 2] =
            static_cast<std::uint8_t>(k);
      }
    }
  }

  // Cells no window covers: the screen shows W there, its buffer what lies beneath.
  for (std::size_t cell = 0; cell < cells; ++cell) {
    if (owner[cell] == i) SwapCell(screen, cell * 2, image, cell * 2);
  }

  // Cells a window lies on directly: that window's buffer holds W's content there.
  for (int k = i + 1; k <= s.VisibleCount; ++k) {
    const Overlap& o = overlaps[k];
    const WindowRecord& above = s.WindowStack[k];
    const std::span<std::uint8_t> aboveImage = HeapBlock(above.SaveBuffer);
    for (int r = 0; r < o.Rows; ++r) {
      for (int c = 0; c < o.Cols; ++c) {
        const std::size_t atW = CellOffset(o.RowInW + r, o.ColInW + c, w.SaveCols);
        if (owner[atW / 2] != k) continue;
        SwapCell(image, atW, aboveImage, CellOffset(o.RowInK + r, o.ColInK + c, above.SaveCols));
      }
    }
  }

  MendSeeThroughCells(i, owner, screen);

  // The four cells beside a shadow belong to no window: W's buffer still holds what
  // they showed when W opened, while windows now below W may cover them. They keep
  // what the screen shows, as when a hidden window comes back.
  TakeCornerCells(w, screen, image);

  if ((w.Modes & ModeExplode) != 0) {
    RestoreRegion(w, screen);
    GrowWindow();
  }
  RestoreRegion(w, image);
  CopyBuffer(screen, image);

  for (int slot = i; slot < s.VisibleCount; ++slot)
    s.WindowStack[slot] = s.WindowStack[slot + 1];
  s.WindowStack[s.VisibleCount] = s.CurrentWindow;
  ActivateTop();
  HeapRelease(work);
}
