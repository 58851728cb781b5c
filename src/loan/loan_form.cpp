#include "loan/loan_form.h"

#include "input/console_services.h"
#include "loan/loan_state.h"
#include "platform/console.h"

namespace {

constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kF1 = 59;
constexpr std::uint8_t kF10 = 68;
constexpr std::uint8_t kCursorUp = 72;
constexpr std::uint8_t kCursorDown = 80;

std::uint8_t WaitForPolledKey() {
  std::uint8_t key = 0;
  while (!PollKey(key)) {
  }
  return key;
}

}  // namespace

bool IsEndingCode(std::uint8_t Code) {
  return Code == kEnter || Code == kEsc || (Code >= kF1 && Code <= kF10) || Code == kCursorUp ||
         Code == kCursorDown;
}

bool AskNoYes(bool Preset) {
  LoanForm& form = LoanFormState();
  const int x0 = WhereX();
  const int y0 = WhereY();
  WriteText("No  Yes");
  FlushKeyboard();
  bool answer = Preset;
  form.LastKey = 'a';
  SetHighlight(true);
  while (!IsEndingCode(form.LastKey)) {
    GotoXY(answer ? x0 + 4 : x0, y0);
    WriteText(answer ? "Yes" : "No");
    SetHighlight(false);
    form.LastKey = WaitForPolledKey();
    if (!IsEndingCode(form.LastKey)) answer = !answer;
    GotoXY(answer ? x0 : x0 + 4, y0);
    WriteText(answer ? "No" : "Yes");
    SetHighlight(true);
  }
  if (form.LastKey == kEsc) form.QuitRequested = true;
  if (form.QuitRequested) answer = false;
  SetHighlight(false);
  return answer;
}

void RunLoanForm() {}
