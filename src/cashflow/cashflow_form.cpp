/*
 * Runs two calculators through one form and one key loop, with a CashFlowScreen value choosing the
 * title, rate, help and calculation. An entry opens the window and draws the rows, then alternates
 * between editing the current row and acting on the key that ended the edit, until LeaveForm is
 * set. The state lives in CashFlowFormState, so the term, the flows and the current row carry over
 * from one screen to the other and between visits.
 */
#include "cashflow/cashflow_form.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cashflow/cashflow_results.h"
#include "cashflow/cashflow_state.h"
#include "cashflow/cashflow_texts.h"
#include "finance/cashflow_terms.h"
#include "forms/form_services.h"
#include "forms/shared_state.h"
#include "input/amount_text.h"
#include "input/console_services.h"
#include "input/number_field.h"
#include "input/text_line.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "screen/color_setup.h"
#include "screen/window_ids.h"
#include "screen/windows.h"

namespace {

// BuildScreen writes a label and one space before each value, so labels must be 25 characters wide
// for the drawn values to start here.
constexpr int kValueColumn = 27;

constexpr std::uint8_t kKeysRow = 21;

bool IsNpv(CashFlowScreen screen) {
  return screen == CashFlowScreen::NetPresentValue;
}

// Each screen's help box covers the rows its text takes.
const FormDesk kNpvDesk = {
    .calendarLeft = 15,
    .calendarTop = 2,
    .calculatorLeft = 15,
    .calculatorTop = 11,
    .help = &NpvHelpText,
    .helpPlace = {.top = 1, .left = 1, .rows = 23, .cols = 80, .lineCount = 22},
};
// In both desks the box has one row more than its text has lines: 24 lines here take 25 rows.
const FormDesk kIrrDesk = {
    .calendarLeft = 15,
    .calendarTop = 2,
    .calculatorLeft = 15,
    .calculatorTop = 11,
    .help = &IrrHelpText,
    .helpPlace = {.top = 1, .left = 1, .rows = 25, .cols = 80, .lineCount = 24},
};

const FormDesk& DeskOf(CashFlowScreen screen) {
  return IsNpv(screen) ? kNpvDesk : kIrrDesk;
}

// Each screen keeps its own rate. The reference lets the field editor write straight into the
// form.
double& RateOf(CashFlowScreen screen, CashFlowForm& form) {
  return IsNpv(screen) ? form.DiscountRate : form.EstimatedRate;
}

// The result row is drawn empty because the form keeps no result to show again; rows without a
// case of their own are cash flows.
TextLine RowValueText(CashFlowScreen screen, CashFlowForm& form, std::int16_t row) {
  switch (row) {
    case kTermRow:
      return std::to_string(form.Term);
    case kRateRow:
      return FixedPointText(RateOf(screen, form), 3, 2);
    case kResultRow:
      return {};
    default:
      return FormatAmount(form.Flows[FlowIndex(row)], 12, 2);
  }
}

// A new window, titled for its screen, with the nineteen rows and their values.
bool BuildScreen(CashFlowScreen screen) {
  const std::uint8_t attr = ColorSettings().TextAttribute;
  SetNextWindowModes(ModeExplode);
  if (!OpenWindow(1, 1, 23, 80, attr, attr, kSingleLineStyle,
                  IsNpv(screen) ? WindowId::NetPresentValue : WindowId::InternalRateOfReturn)) {
    // The caller must not close a window after this, since none was opened.
    return false;
  }
  WriteWindowTitle(kTopLine, kCentred,
                   IsNpv(screen) ? " Net Present Value Calculations "
                                 : " Internal Rate of Return Calculations ");
  WriteFormKeys(kKeysRow);
  CashFlowForm& form = CashFlowFormState();
  GotoXY(1, 1);
  for (std::int16_t row = 1; row <= kCashFlowRows; ++row) {
    WriteText(CashFlowRowLabel(screen, row));
    WriteText(" ");
    WriteLine(RowValueText(screen, form, row));
  }
  return true;
}

// The value must belong to the current row, because the rules are looked up by CurrentRow.
void EditRealRow(CashFlowForm& form, double& value) {
  EditRealNumber(CashFlowRowRules(form.CurrentRow), value, form.LastKeyExtended, form.LeaveForm,
                 form.LastKey);
}

void EditTermRow(CashFlowForm& form) {
  EditWholeNumber(CashFlowRowRules(kTermRow), form.Term, form.LastKeyExtended, form.LeaveForm,
                  form.LastKey);
}

// Edits the field of the current row; row 4 has none and keeps the last key, so the
// cursor passes over it in the direction it was moving.
void EditRow(CashFlowScreen screen, CashFlowForm& form) {
  switch (form.CurrentRow) {
    case kTermRow:
      EditTermRow(form);
      // A term over the limit is cut to kMaxCashFlows and edited again from the start of the
      // field, so the row is left only with a term the flow rows can hold.
      while (form.Term > kMaxCashFlows) {
        form.Term = kMaxCashFlows;
        GotoXY(kValueColumn, kTermRow);
        EditTermRow(form);
      }
      break;
    case kRateRow:
      EditRealRow(form, RateOf(screen, form));
      break;
    case kResultRow:
      break;
    default:
      EditRealRow(form, form.Flows[FlowIndex(form.CurrentRow)]);
      break;
  }
}

// Wraps at both ends: up from row 1 gives 0 and becomes the last row, down from row 19 gives 20
// and becomes row 1.
void MoveRow(CashFlowForm& form, int by) {
  int row = form.CurrentRow + by;
  if (row < 1) row = kCashFlowRows;
  if (row > kCashFlowRows) row = 1;
  form.CurrentRow = static_cast<std::int16_t>(row);
}

// Scan codes are compared without asking for the extended flag, which works because the key loop
// lets only Enter and '=' through as plain keys. The '=' test does need the flag: its code, 61, is
// also the scan code of F3.
void ActOnKey(CashFlowScreen screen, CashFlowForm& form) {
  const std::uint8_t key = form.LastKey;
  const bool extended = form.LastKeyExtended;
  if (key == Scan::Up) {
    MoveRow(form, -1);
  } else if (key == Char::Enter || key == Scan::Down) {
    MoveRow(form, 1);
  } else if ((key == '=' && !extended) || key == Scan::F1) {
    if (IsNpv(screen)) {
      CalculateNpv();
    } else {
      CalculateIrr();
    }
  } else {
    AnswerDeskKey(DeskOf(screen), KeyPress{key, extended}, MonthYear{StartMonth(), StartYear()});
  }
}

// LeaveForm is still set from the last visit and must be cleared, or the loop would not run at
// all. CurrentRow is kept, so a visit resumes where the last one stopped.
void RunCashFlowForm(CashFlowScreen screen) {
  CashFlowForm& form = CashFlowFormState();
  form.LeaveForm = false;
  // A visit never starts on row 4: it has no field to wait in.
  if (form.CurrentRow == kResultRow) form.CurrentRow = kFirstFlowRow;
  while (!form.LeaveForm) {
    GotoXY(kValueColumn, form.CurrentRow);
    EditRow(screen, form);
    // On row 4 the kept key passes this test again: Enter on row 3 moves to row 4, and the next
    // turn moves on to row 5 without waiting for a key.
    if (form.LastKeyExtended || form.LastKey == Char::Enter || form.LastKey == '=') {
      ActOnKey(screen, form);
    }
  }
}

void RunCashFlowScreen(CashFlowScreen screen) {
  if (!BuildScreen(screen)) return;
  RunCashFlowForm(screen);
  CloseWindow();
}

}  // namespace

void RunNetPresentValue() {
  RunCashFlowScreen(CashFlowScreen::NetPresentValue);
}

void RunInternalRateOfReturn() {
  RunCashFlowScreen(CashFlowScreen::InternalRateOfReturn);
}

// Replaces the whole form, so the entered values of both screens and the current row are lost.
void InitCashFlows() {
  CashFlowFormState() = CashFlowForm{};
}

// IsReal and WithCommas go into the rules and to the editor alike, so the two agree on the kind of
// field.
void EditCashFlowField(double& RealValue, std::int32_t& LongValue, bool& Extended, bool& Escaped,
                       std::uint8_t& LastKey, bool IsReal, bool WithCommas, int MaxLen) {
  EditNumberFieldWith(CashFlowFieldRules(IsReal, WithCommas, MaxLen), RealValue, LongValue,
                      Extended, Escaped, LastKey, IsReal, WithCommas);
}
