#include "input/console_services.h"

#include "platform/console.h"
#include "platform/focus.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/video_memory.h"

namespace {

std::uint8_t NormalForeground = 7;
std::uint8_t NormalBackground = 0;

constexpr std::uint8_t kPrinterReadyBits = PrinterBits::NotBusy | PrinterBits::Selected;
constexpr std::uint8_t kFormFeed = 12;
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kLightGray = 7;

}  // namespace

bool ReadKeyPress(std::uint8_t& Key, bool& Extended) {
  if (!BiosKeyAvailable()) return false;
  const BiosKey key = BiosReadKey();
  if (key.ch != 0) {
    Extended = false;
    Key = key.ch;
  } else {
    Extended = true;
    Key = key.scan;
  }
  return true;
}

bool PollKey(std::uint8_t& Key) {
  return DosDirectInput(Key);
}

void WaitKeyPress(std::uint8_t& Key, bool& Extended) {
  while (!ReadKeyPress(Key, Extended)) {
  }
}

std::uint8_t WaitPolledKey() {
  std::uint8_t key = 0;
  while (!PollKey(key)) {
  }
  return key;
}

void FlushKeyboard() {
  while (BiosKeyAvailable(false))
    BiosReadKey();
}

bool IsMonochrome() {
  return BiosVideoMode() == kMonoTextMode;
}

void SetCursorVisible(bool On) {
  if (!On) {
    SetBiosCursorShape(kCursorHiddenBit);
  } else {
    SetBiosCursorShape(IsMonochrome() ? kMonoCursorShape : kColorCursorShape);
  }
}

bool CursorIsVisible() {
  return BiosCursorShown();
}

void SetBorderColor(std::uint8_t Color) {
  SetBiosBorderColor(Color);
}

bool PrinterReady() {
  return (PrinterStatus() & kPrinterReadyBits) == kPrinterReadyBits;
}

void PrinterFormFeed() {
  if (!PrinterReady()) return;
  PrinterPrintChar(kFormFeed);
  PrinterFinishJob();  // one sheet, one print job
}

std::int16_t PrinterErrorCode() {
  const std::uint8_t status = PrinterStatus();
  if ((status & PrinterBits::OutOfPaper) != 0) return 159;
  if ((status & PrinterBits::IoError) != 0) return 160;
  return 0;
}

void WarningBeep() {
  // The speaker's two-tone warning, played twice, is one ring of the terminal bell;
  // the program still waits as long as the tones took.
  constexpr int kWarningMs = 2 * (30 + 50 + 30);
  Tone(kWarningMs);
}

void CaptureTextColors() {
  NormalForeground = TextAttr() & 0x0F;
  NormalBackground = (TextAttr() >> 4) & 0x07;
}

void SetHighlight(bool On) {
  SetFocusFollowsText(On);  // the lighted text is where the attention is
  if (On) {
    std::uint8_t background = NormalForeground & 0x07;
    // Swapped colours that are the same would hide the lighted text (dark gray on
    // black, light blue on blue): it goes on light gray instead, or on black where
    // light gray is the normal background.
    if (background == NormalBackground)
      background = NormalBackground == kLightGray ? kBlack : kLightGray;
    SetTextAttr(static_cast<std::uint8_t>(NormalBackground | (background << 4)));
  } else {
    SetTextAttr(static_cast<std::uint8_t>(NormalForeground | (NormalBackground << 4)));
  }
}
