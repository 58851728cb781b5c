#include "screen/video.h"

#include "platform/video_memory.h"

namespace {

struct VideoState {
  std::uint16_t ScreenSegment = kColorSegment;
  bool SnowCheck = false;  // kept because the emulated PC has it: always false here
  std::uint8_t ScreenRows = kScreenRows;
  std::uint8_t ScreenCols = kScreenCols;
  std::uint8_t MachineModel = 0;
  std::uint8_t MachineSubmodel = 0;
  std::uint8_t AdapterCode = 0;  // kept because the emulated PC has it: a VGA's code
};
VideoState video;

// Display-combination codes of the displays found here, kept because the emulated PC
// reports them.
constexpr std::uint8_t kVgaMonochrome = 7;
constexpr std::uint8_t kVgaColor = 8;

// Screen memory holds this many cells; no write ever goes outside them.
constexpr long kCellCount = long{kScreenRows} * kScreenCols;

// The cell at a 1-based position in the BIOS's present row width, as a linear index,
// so columns beyond the last run on into the next row.
long CellIndex(int row, int col) {
  return static_cast<long>(row - 1) * BiosColumns() + static_cast<long>(col - 1);
}

bool OnScreen(long cell) {
  return cell >= 0 && cell < kCellCount;
}

std::uint8_t* Cell(long cell) {
  return ScreenMemory() + cell * 2;
}

// Bit 15 of the attribute set (kKeepAttributes): the character alone is written.
void PutChar(long cell, std::uint16_t attr, std::uint8_t ch) {
  if (!OnScreen(cell)) return;
  std::uint8_t* at = Cell(cell);
  at[0] = ch;
  if ((attr & 0x8000) == 0) at[1] = static_cast<std::uint8_t>(attr);
}

// Visits the cells of a rectangle in the order of a saved block, with each cell's
// byte offset in the block; cells off the screen are passed over and the walk ends
// where a block of bufferSize bytes ends.
template <typename Visit>
void ForEachBlockCell(int row, int col, int rows, int cols, std::size_t bufferSize, Visit visit) {
  std::size_t at = 0;
  for (int r = 0; r < rows; ++r) {
    const long first = CellIndex(row + r, col);
    for (int c = 0; c < cols; ++c, at += 2) {
      if (at + 1 >= bufferSize) return;
      if (OnScreen(first + c)) visit(Cell(first + c), at);
    }
  }
}

// Writes text from a position that may lie left of the screen's first cell.
void WriteFrom(int row, int col, std::uint16_t attr, std::string_view text) {
  const long first = CellIndex(row, col);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const long cell = first + static_cast<long>(i);
    if (cell >= kCellCount) return;
    PutChar(cell, attr, static_cast<std::uint8_t>(text[i]));
  }
}

// Floor division, also for a negative dividend.
int FloorHalf(int n) {
  return n >= 0 ? n / 2 : -((1 - n) / 2);
}

}  // namespace

void DetectVideo() {
  VideoState v;
  // No system-configuration service answers here, so the model byte stands alone.
  v.MachineModel = BiosModelByte();
  v.MachineSubmodel = 0;

  // The display answers the display-combination query as a VGA: monochrome in mode 7,
  // colour otherwise. A VGA has no snow and reports its row count in the BIOS data.
  const bool mono = BiosVideoMode() == kMonoTextMode;
  v.ScreenSegment = mono ? kMonoSegment : kColorSegment;
  v.AdapterCode = mono ? kVgaMonochrome : kVgaColor;
  v.SnowCheck = false;
  v.ScreenCols = BiosColumns();
  v.ScreenRows = static_cast<std::uint8_t>(BiosRowsLessOne() + 1);
  video = v;
}

std::uint16_t ScreenSegment() {
  return video.ScreenSegment;
}
bool SnowCheck() {
  return video.SnowCheck;
}
std::uint8_t ScreenRows() {
  return video.ScreenRows;
}
std::uint8_t ScreenCols() {
  return video.ScreenCols;
}
std::uint8_t MachineModel() {
  return video.MachineModel;
}
std::uint8_t MachineSubmodel() {
  return video.MachineSubmodel;
}
std::uint8_t AdapterCode() {
  return video.AdapterCode;
}

// Screen memory here has no retrace to wait for, and SnowCheck is false on every
// display this program finds, so every access below runs at full speed.

void WriteStringAt(std::uint8_t row, std::uint8_t col, std::uint16_t attr, std::string_view text) {
  WriteFrom(row, col, attr, text);
}

void WriteCentred(std::uint8_t row, std::uint8_t left, std::uint8_t right, std::uint16_t attr,
                  std::string_view text) {
  const int length = static_cast<int>(text.size());
  WriteFrom(row, FloorHalf(left + right - 1 - length) + 1, attr, text);
}

void FillBlock(std::uint8_t row, std::uint8_t col, std::uint8_t rows, std::uint8_t cols,
               std::uint16_t attr, std::uint8_t ch) {
  for (int r = 0; r < rows; ++r) {
    const long first = CellIndex(row + r, col);
    for (int c = 0; c < cols; ++c)
      PutChar(first + c, attr, ch);
  }
}

void SaveBlock(std::uint8_t row, std::uint8_t col, std::uint8_t rows, std::uint8_t cols,
               std::span<std::uint8_t> buffer) {
  ForEachBlockCell(row, col, rows, cols, buffer.size(), [&](std::uint8_t* cell, std::size_t at) {
    buffer[at] = cell[0];
    buffer[at + 1] = cell[1];
  });
}

void RestoreBlock(std::uint8_t row, std::uint8_t col, std::uint8_t rows, std::uint8_t cols,
                  std::span<const std::uint8_t> buffer) {
  ForEachBlockCell(row, col, rows, cols, buffer.size(), [&](std::uint8_t* cell, std::size_t at) {
    cell[0] = buffer[at];
    cell[1] = buffer[at + 1];
  });
}

void SetCursorPos(std::uint8_t row, std::uint8_t col) {
  SetBiosCursor(static_cast<std::uint8_t>(row - 1), static_cast<std::uint8_t>(col - 1));
}

std::uint8_t CursorRow() {
  return static_cast<std::uint8_t>(BiosCursorRow() + 1);
}
std::uint8_t CursorCol() {
  return static_cast<std::uint8_t>(BiosCursorCol() + 1);
}
