/*
 * Asks what a report needs before its first page and shows the box for a failed output. The
 * dialogs answer through shared state: QuitRequested tells the caller to write nothing, and
 * NeedDevice makes the next P ask again. The names come first, and the device dialog clears
 * QuitRequested on entry, so the caller has to test the flag between the two or a cancel would be
 * lost.
 */
#include "loan/loan_report_dialogs.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "finance/loan_report.h"
#include "forms/form_services.h"
#include "input/console_services.h"
#include "input/io_error_text.h"
#include "input/text_editor.h"
#include "loan/loan_state.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/text_output.h"
#include "screen/color_setup.h"
#include "screen/window_ids.h"
#include "screen/windows.h"

namespace {

constexpr std::int16_t kPrinterOutOfPaper = 159;
constexpr std::int16_t kDeviceWriteFault = 160;
constexpr std::int16_t kFileNameLength = 15;

constexpr std::array<std::string_view, 7> kDeviceText = {
    "  Output may be directed to a printer or a disk ",
    " file.  Once an option is selected all output   ",
    " will be directed to the device selected.  This ",
    " choice will remain in effect throughout the  ",
    " current loan analysis.  Disk files that are",
    " created may at a later time be read into a word",
    " processor etc.",
};

// Opens a dialog in the configured colours. On false there is no window, so the callers neither
// write to one nor close one.
bool OpenDialog(std::uint8_t top, std::uint8_t left, std::uint8_t rows, std::uint8_t cols,
                std::uint8_t style, std::uint8_t id) {
  return OpenWindow(top, left, rows, cols, ColorSettings().TextAttribute,
                    ColorSettings().WindowBorderAttribute, style, id);
}

}  // namespace

void AskLoanNames() {
  LoanForm& form = LoanFormState();
  ReportSession& session = ReportSessionState();
  form.QuitRequested = false;
  session.PrintNames = false;
  if (!OpenDialog(12, 15, 7, 60, kDoubleLineStyle, WindowId::ReportNames)) {
    form.QuitRequested = true;
    return;
  }
  WriteWindowTitle(kBottomLine, kCentred, " Any Key To Toggle \xCD\xCD Enter To Select ");
  WriteText("Print Lender and Borrower Names? :");
  session.PrintNames = AskNoYes(false, form.LastKey, form.QuitRequested);
  if (session.PrintNames) {
    ClearTitleLine(kBottomLine);
    // The pointers let the loop edit the form's own names, which therefore outlast this dialog.
    // The labels are padded to 27 characters each so that the three fields start in the same
    // column.
    const std::array<std::pair<TextLine*, std::string_view>, 3> fields = {{
        {&form.LenderName, "Lending Institution's Name "},
        {&form.BorrowerName, "Borrower's Name            "},
        {&form.LoanPurpose, "Purpose of the Loan        "},
    }};
    for (const auto& [name, label] : fields) {
      WriteText("\n\r");
      WriteText(label);
      // After a cancel in one field the remaining labels are still written, but their editors are
      // skipped.
      if (!form.QuitRequested) {
        EditTextField(static_cast<std::uint8_t>(WhereX()), static_cast<std::uint8_t>(WhereY()),
                      *name, kLoanNameLength, false, form.QuitRequested);
      }
    }
  }
  CloseWindow();
}

// Success leaves NeedDevice true: the caller still has to write the header and clears the flag
// itself. A cancel, an empty file name, a refused overwrite and a failed open all end with
// QuitRequested and ReportAborted set.
void AskOutputDevice() {
  LoanForm& form = LoanFormState();
  ReportSession& session = ReportSessionState();
  form.QuitRequested = false;
  session.ReportAborted = false;
  session.ReportName.clear();
  session.ToPrinter = true;
  if (!OpenDialog(8, 6, 14, 60, kDoubleLineStyle, WindowId::ReportDevice)) {
    form.QuitRequested = true;
    session.NeedDevice = true;
    session.ReportAborted = true;
    return;
  }
  WriteWindowTitle(kBottomLine, kCentred, " Press Any Key To Toggle \xCD Enter to Select ");
  WriteText("\n");
  for (std::size_t i = 0; i < kDeviceText.size(); ++i) {
    WriteText(kDeviceText[i]);
    if (i + 1 == kDeviceText.size()) WriteText("\n\r");
    WriteLine();
  }
  WriteText("          Direct Output To ");
  // The position is kept so that each toggle writes over the last choice; both texts are nine
  // characters wide, so nothing of the longer one is left behind.
  const int x = WhereX();
  const int y = WhereY();
  SetHighlight(true);
  // Any value but Enter or Esc will do: a leftover one of those would skip the loop and take the
  // printer unasked.
  form.LastKey = 'a';
  while (form.LastKey != Char::Enter && form.LastKey != Char::Esc) {
    GotoXY(x, y);
    WriteText(session.ToPrinter ? "Printer  " : "Disk File");
    form.LastKey = WaitPolledKey();
    // The closing key must not toggle: Enter at once takes the printer, one other key and then
    // Enter takes the disk file.
    if (form.LastKey != Char::Enter && form.LastKey != Char::Esc)
      session.ToPrinter = !session.ToPrinter;
  }
  if (form.LastKey == Char::Esc) form.QuitRequested = true;
  SetHighlight(false);
  if (session.ToPrinter) session.ReportName = kPrinterName;
  if (!session.ToPrinter && !form.QuitRequested) {
    WriteText("\n\r");
    WriteText("Please Enter The Disk File Name ");
    EditTextField(static_cast<std::uint8_t>(WhereX()), static_cast<std::uint8_t>(WhereY()),
                  session.ReportName, kFileNameLength, true, form.QuitRequested);
    if (session.ReportName.empty()) form.QuitRequested = true;
  }
  if (!form.QuitRequested && FileExists(session.ReportName)) {
    WarningBeep();
    WriteText("\n\r");
    ShowHighlightedBlinking("Disk File Exists!");
    SetHighlight(false);
    WriteText("  Overwrite old file? :");
    // Anything but a Yes becomes a cancel, so the existing file is not opened.
    form.QuitRequested = !AskNoYes(false, form.LastKey, form.QuitRequested);
  }
  if (!form.QuitRequested) {
    std::int16_t code = static_cast<std::int16_t>(OpenTextOutput(session.ReportName));
    // For the printer, its own error code replaces the result of the open.
    if (session.ReportName == kPrinterName) code = PrinterErrorCode();
    if (code != 0) ShowOutputError(code);
  } else {
    session.NeedDevice = true;
    session.ReportAborted = true;
  }
  SetHighlight(false);
  CloseWindow();
}

// Ends the session on an output error. The flags are set even when the box cannot be opened, so
// the failure still stops the report; only the wait for a key depends on the box.
void ShowOutputError(std::int16_t Code) {
  ReportSession& session = ReportSessionState();
  SetCursorVisible(false);
  const bool opened = OpenDialog(14, 20, 8, 40, kSingleLineStyle, WindowId::ReportError);
  if (opened) {
    WriteWindowTitle(kBottomLine, kCentred, " Press Any Key To Abort ");
    WarningBeep();
    // The code decides the wording, not the chosen device: these two give the printer text, and
    // the others give the disk text.
    if (Code == kPrinterOutOfPaper || Code == kDeviceWriteFault) {
      WriteLine("A problem has occurred with your");
      WriteText("printer.  Please check the printer.\n\r");
    } else {
      WriteLine("A file output error has occurred");
      WriteText("Please check your disk drive\n\r");
    }
    WriteLine();
    WriteLine("The problem is: " + IoErrorText(Code));
  }
  // Keys typed ahead are dropped, or one of them could dismiss the box before it is read.
  FlushKeyboard();
  session.NeedDevice = true;
  session.ReportAborted = true;
  LoanFormState().QuitRequested = true;
  if (opened) {
    LoanFormState().LastKey = WaitPolledKey();
    CloseWindow();
  }
}
