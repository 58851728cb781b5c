/*
 * Appends the schedule page on screen to a report that stays open from one P to the next.
 * NeedDevice steers the session: while it is true, a print first asks for the names and the output
 * and writes the header, and an output error sets it again. Each print steps the shared schedule
 * state back over the page, and the page block walks it forward again, so the screen resumes where
 * it stood. LinesOnSheet carries the fill of the sheet from page to page.
 */
#include "loan/loan_report.h"

#include <cstdint>
#include <vector>

#include "finance/loan_report.h"
#include "input/console_services.h"
#include "loan/loan_report_dialogs.h"
#include "loan/loan_state.h"
#include "loan/schedule_pages.h"
#include "platform/text_output.h"
#include "screen/windows.h"

namespace {

constexpr std::uint8_t kSheetLines = 54;

void WriteLines(const std::vector<TextLine>& lines) {
  for (const TextLine& line : lines) {
    WriteOutputLine(line);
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
  ReportSessionState() = ReportSession{};
}

void StartReportSession() {
  DropOutput();
  ReportSessionState().NeedDevice = true;
}

void PrintSchedulePage() {
  LoanForm& form = LoanFormState();
  ReportSession& session = ReportSessionState();
  if (session.NeedDevice) {
    AskLoanNames();
    session.LinesOnSheet = 0;
    if (!form.QuitRequested) AskOutputDevice();
  }
  if (!form.QuitRequested) {
    StepScheduleBack(StepBack::ToStartOfPage);
    if (session.ToPrinter) session.ReportAborted = !PrinterReady();
    // Not ready: nothing is written and the page on screen is shown again.
    if (session.ReportAborted) return;

    ClearTitleLine(kBottomLine);
    WriteWindowTitle(kBottomLine, kCentred, " Dumping Data To " + session.ReportName + " ");
    int lines = session.LinesOnSheet;
    ScheduleState& s = Schedule();
    if (session.NeedDevice) {
      // Cleared only when the header is about to be written, so a cancel or a printer that is not
      // ready leaves the next P to ask again.
      session.NeedDevice = false;
      if (session.PrintNames) lines = 6;
      const ReportNames names{form.LenderName, form.BorrowerName, form.LoanPurpose};
      WriteLines(ReportHeaderLines(Loan(), s, {s.SavedStartMonth, s.SavedStartYear},
                                   session.PrintNames ? &names : nullptr));
    }
    const ReportPage page = ReportPageBlock(s, s.ScheduleIndex, s.PageMonth, s.PageYear);
    WriteLines(page.Lines);
    // The page block has added its payments to these sums; left standing, they would run into the
    // next page's totals.
    s.YearInterest = 0;
    s.YearPrincipal = 0;
    lines += page.SheetLines;

    const bool toPrinter = session.ReportName == kPrinterName;
    // Tested after the whole page: 50 lines and a block of 10 make 60, above 54, so the sheet is
    // fed and the count restarts at 0, while exactly 54 feeds nothing yet.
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
  ReportSession& session = ReportSessionState();
  // An output error has set NeedDevice again, so a failed output skips this close and is only
  // dropped below.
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
