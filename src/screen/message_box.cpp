#include "screen/message_box.h"

#include "input/console_services.h"
#include "platform/console.h"
#include "screen/color_setup.h"
#include "screen/window_ids.h"
#include "screen/windows.h"

namespace {

const TextLine& BlockLine(const TextBlock& block, std::size_t line) {
  static const TextLine kEmpty;
  return line >= 1 && line <= block.size() ? block[line - 1] : kEmpty;
}

}  // namespace

void ShowMessageBox(const TextBlock& Block, std::uint8_t Top, std::uint8_t Left, std::uint8_t Rows,
                    std::uint8_t Cols, std::int16_t LineCount, bool Beep) {
  const bool cursorWasVisible = CursorIsVisible();
  SetCursorVisible(false);
  SetNextWindowModes(Beep ? ModeShadowLeft : ModeExplode);
  // When the box cannot be opened the window manager says so and waits for a key;
  // nothing is written into the window below and nothing is closed.
  if (OpenWindow(Top, Left, Rows, Cols, TextAttr(), ColorSettings().WindowBorderAttribute,
                 kDoubleLineStyle, WindowId::MessageBox)) {
    WriteWindowTitle(kTopLine, kCentred, BlockLine(Block, 1));
    WriteWindowTitle(kBottomLine, kCentred, BlockLine(Block, 2));
    for (std::size_t line = 3; line <= static_cast<std::size_t>(LineCount < 0 ? 0 : LineCount);
         ++line) {
      WriteLine(BlockLine(Block, line));
    }
    FlushKeyboard();
    if (Beep) WarningBeep();
    WaitPolledKey();
    CloseWindow();
  }
  SetCursorVisible(cursorWasVisible);
  SetNextWindowModes(0);
}
