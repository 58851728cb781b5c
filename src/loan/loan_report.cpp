#include "loan/loan_report.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "forms/form_services.h"
#include "forms/shared_state.h"
#include "input/amount_text.h"
#include "input/console_services.h"
#include "input/io_error_text.h"
#include "input/text_editor.h"
#include "loan/loan_form.h"
#include "loan/loan_state.h"
#include "loan/schedule.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/text_output.h"
#include "screen/color_setup.h"
#include "screen/window_ids.h"
#include "screen/windows.h"

namespace {

constexpr std::int16_t kPrinterOutOfPaper = 159;
constexpr std::int16_t kDeviceWriteFault = 160;
constexpr std::uint8_t kSheetLines = 54;
constexpr std::int16_t kFileNameLength = 15;
constexpr std::int16_t kNameLength = 30;
constexpr std::string_view kPrinterName = "PRN";

constexpr std::array<std::string_view, 7> kDeviceText = {
    "  Output may be directed to a printer or a disk ",
    " file.  Once an option is selected all output   ",
    " will be directed to the device selected.  This ",
    " choice will remain in effect throughout the  ",
    " current loan analysis.  Disk files that are",
    " created may at a later time be read into a word",
    " processor etc.",
};

// The report state of one schedule screen.
struct ReportSession {
  bool NeedDevice = true;  // no output chosen, opened and given its header yet
  bool ReportAborted = false;
  bool ToPrinter = true;
  TextLine ReportName;  // "PRN" or the file name typed, in capitals
  std::uint8_t LinesOnSheet = 0;
  bool PrintNames = false;
};
ReportSession session;

void WaitForKey() {
  std::uint8_t& key = LoanFormState().LastKey;
  while (!PollKey(key)) {
  }
}

bool OpenDialog(std::uint8_t top, std::uint8_t left, std::uint8_t rows, std::uint8_t cols,
                std::uint8_t style, std::uint8_t id) {
  return OpenWindow(top, left, rows, cols, ColorSettings().TextAttribute,
                    ColorSettings().WindowBorderAttribute, style, id);
}

void WriteLines(const std::vector<TextLine>& lines) {
  for (const TextLine& line : lines) {
    WriteOutputLine(line);
  }
}

// The schedule's page back at its first payment: ScheduleIndex before it, the
// month before its month. StartMonth and StartYear hold the month of the page's
// last payment.
void GoToStartOfPage() {
  ScheduleState& s = Schedule();
  s.ScheduleIndex = static_cast<std::int16_t>(s.ScheduleIndex - StartMonth());
  SetStartMonth(0);
  if (s.SavedStartYear >= StartYear()) {  // the first page
    s.ScheduleIndex = 0;
    s.YearInterest = 0;
    SetStartYear(s.SavedStartYear);
    SetStartMonth(s.SavedStartMonth - 1);
  }
}

void WriteScheduleLegend() {
  FlushKeyboard();
  ClearTitleLine(kBottomLine);
  WriteWindowTitle(kBottomLine, kCentred, ScheduleLegend);
}

// The output of an earlier try, left open by an error, goes before a new one.
void DropOutput() {
  InitTextOutput();
}

}  // namespace

void InitLoanReport() {
  DropOutput();
  session = ReportSession{};
}

void StartReportSession() {
  DropOutput();
  session.NeedDevice = true;
}

std::vector<TextLine> ReportHeaderLines(bool PrintNames) {
  const ScheduleState& s = Schedule();
  const LoanForm& form = LoanFormState();
  std::vector<TextLine> lines;
  if (PrintNames) {
    lines.push_back(CutToLine("Lending Institution : " + form.LenderName));
    lines.push_back(CutToLine("Borrower's Name     : " + form.BorrowerName));
    lines.push_back(CutToLine("Purpose of Loan     : " + form.LoanPurpose));
    lines.emplace_back();
  }
  double totalInterest = 0;
  for (int k = 1; k <= s.Count && k <= kMaxPayments; ++k) {
    totalInterest += s.InterestPart[static_cast<std::size_t>(k - 1)];
  }
  lines.push_back(std::string(LoanLabels[0]) + FormatAmount(s.RemainingPrincipal[0], 10, 2));
  lines.push_back(std::string(LoanLabels[1]) + FixedPointText(s.MonthlyRate * 1200, 4, 2));
  lines.push_back(std::string("Term in Months or Years                      :") +
                  (Loan().TermInMonths ? "Months" : "Years"));
  lines.push_back(std::string(LoanLabels[3]) + std::to_string(Loan().Term));
  lines.push_back(std::string(LoanLabels[4]) + FormatAmount(s.RegularPayment, 8, 2));
  lines.push_back("Starting Date                                :" +
                  std::to_string(s.SavedStartMonth) + "/" + std::to_string(s.SavedStartYear));
  lines.push_back(std::string(LoanLabels[8]) + FormatAmount(totalInterest, 10, 2));
  return lines;
}

ReportPage ReportPageBlock(std::int32_t& Month, std::int32_t& Year) {
  ScheduleState& s = Schedule();
  ReportPage page;
  const TextLine gap = ScheduleGap();
  page.SheetLines += 7;
  page.Lines.emplace_back("\r");
  page.Lines.push_back("Month/          Principal     " + gap + "Prinicpal" + gap +
                       "     Interest");
  page.Lines.push_back("Year            Remaining     " + gap + "Payment" + gap +
                       "       Payment ");
  page.SheetLines += 4;
  page.Lines.emplace_back("\r");
  while (s.ScheduleIndex < s.Count && s.ScheduleIndex < kMaxPayments && Month < 12) {
    ++s.ScheduleIndex;
    const int k = s.ScheduleIndex;
    NextMonth(Month, Year);
    s.YearInterest += s.InterestPart[static_cast<std::size_t>(k - 1)];
    s.YearPrincipal += s.PrincipalPart[static_cast<std::size_t>(k - 1)];
    page.Lines.push_back(PaymentLineText(k, Month, Year));
    page.SheetLines += 1;
  }
  page.Lines.emplace_back();
  page.Lines.push_back("YTD Interest   = " + FormatAmount(s.YearInterest, 9, 2));
  page.Lines.push_back("YTD Principal  = " + FormatAmount(s.YearPrincipal, 9, 2));
  page.SheetLines += 4;
  return page;
}

void AskLoanNames() {
  LoanForm& form = LoanFormState();
  form.QuitRequested = false;
  session.PrintNames = false;
  if (!OpenDialog(12, 15, 7, 60, kDoubleLineStyle, WindowId::ReportNames)) {
    form.QuitRequested = true;
    return;
  }
  WriteWindowTitle(kBottomLine, kCentred, " Any Key To Toggle \xCD\xCD Enter To Select ");
  WriteText("Print Lender and Borrower Names? :");
  session.PrintNames = AskNoYes(false);
  if (session.PrintNames) {
    ClearTitleLine(kBottomLine);
    const std::array<std::pair<TextLine*, std::string_view>, 3> fields = {{
        {&form.LenderName, "Lending Institution's Name "},
        {&form.BorrowerName, "Borrower's Name            "},
        {&form.LoanPurpose, "Purpose of the Loan        "},
    }};
    for (const auto& [name, label] : fields) {
      WriteText("\n\r");
      WriteText(label);
      if (!form.QuitRequested) {
        EditTextField(static_cast<std::uint8_t>(WhereX()), static_cast<std::uint8_t>(WhereY()),
                      *name, kNameLength, false, form.QuitRequested);
      }
    }
  }
  CloseWindow();
}

void AskOutputDevice() {
  LoanForm& form = LoanFormState();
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
  const int x = WhereX();
  const int y = WhereY();
  SetHighlight(true);
  form.LastKey = 'a';
  while (form.LastKey != Char::Enter && form.LastKey != Char::Esc) {
    GotoXY(x, y);
    WriteText(session.ToPrinter ? "Printer  " : "Disk File");
    WaitForKey();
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
    form.QuitRequested = !AskNoYes(false);
  }
  if (!form.QuitRequested) {
    std::int16_t code = static_cast<std::int16_t>(OpenTextOutput(session.ReportName));
    if (session.ReportName == kPrinterName) code = PrinterErrorCode();
    if (code != 0) ShowOutputError(code);
  } else {
    session.NeedDevice = true;
    session.ReportAborted = true;
  }
  SetHighlight(false);
  CloseWindow();
}

void ShowOutputError(std::int16_t Code) {
  SetCursorVisible(false);
  const bool opened = OpenDialog(14, 20, 8, 40, kSingleLineStyle, WindowId::ReportError);
  if (opened) {
    WriteWindowTitle(kBottomLine, kCentred, " Press Any Key To Abort ");
    WarningBeep();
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
  FlushKeyboard();
  session.NeedDevice = true;
  session.ReportAborted = true;
  LoanFormState().QuitRequested = true;
  if (opened) {
    WaitForKey();
    CloseWindow();
  }
}

void PrintSchedulePage() {
  LoanForm& form = LoanFormState();
  if (session.NeedDevice) {
    AskLoanNames();
    session.LinesOnSheet = 0;
    if (!form.QuitRequested) AskOutputDevice();
  }
  if (!form.QuitRequested) {
    GoToStartOfPage();
    if (session.ToPrinter) session.ReportAborted = !PrinterReady();
    // Not ready: nothing is written and the page on screen is shown again.
    if (session.ReportAborted) return;

    ClearTitleLine(kBottomLine);
    WriteWindowTitle(kBottomLine, kCentred, " Dumping Data To " + session.ReportName + " ");
    int lines = session.LinesOnSheet;
    if (session.NeedDevice) {
      session.NeedDevice = false;
      if (session.PrintNames) lines = 6;
      WriteLines(ReportHeaderLines(session.PrintNames));
    }
    std::int32_t month = StartMonth();
    std::int32_t year = StartYear();
    const ReportPage page = ReportPageBlock(month, year);
    SetStartMonth(month);
    SetStartYear(year);
    WriteLines(page.Lines);
    Schedule().YearInterest = 0;
    Schedule().YearPrincipal = 0;
    lines += page.SheetLines;

    const bool toPrinter = session.ReportName == kPrinterName;
    if (lines > kSheetLines) {
      if (toPrinter) {
        FlushTextOutput();
        PrinterFormFeed();
      }
      lines = 0;
    }
    session.LinesOnSheet = static_cast<std::uint8_t>(lines);
    std::int16_t code = static_cast<std::int16_t>(TextOutputResult());
    if (toPrinter) code = PrinterErrorCode();
    if (code != 0) ShowOutputError(code);
  }
  WriteScheduleLegend();
}

void EndReportSession() {
  if (!session.NeedDevice && TextOutputOpen()) {
    // The last sheet is fed within the report's own print job.
    if (session.ReportName == kPrinterName && session.LinesOnSheet > 0) {
      FlushTextOutput();
      PrinterFormFeed();
    }
    const int code = CloseTextOutput();
    // Losing the end of a report must not pass without a word.
    if (code != 0) ShowOutputError(static_cast<std::int16_t>(code));
  }
  DropOutput();
  session.NeedDevice = true;
}
