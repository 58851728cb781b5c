/*
 * Brings up the console and video, then the settings, desk tools and calculators, and hands
 * control to the menu loop; once that returns after Shift+Esc, the exit code is 0.
 */
#include "shell/main_program.h"

#include "cashflow/cashflow_form.h"
#include "desktools/desk_tools.h"
#include "forms/shared_state.h"
#include "input/console_services.h"
#include "loan/loan_form.h"
#include "platform/console.h"
#include "savings/savings_form.h"
#include "screen/color_setup.h"
#include "screen/video.h"
#include "shell/main_menu.h"

int ZentavoMain() {
  StartConsole();
  DetectVideo();
  CaptureTextColors();
  ClearCalculatorWindowFlags();
  SetStartMonthFromToday();
  StartSettings();
  InitDeskTools();
  InitWithdrawalCalculator();
  InitAnnuityCalculator();
  InitInvestmentCalculator();
  InitCashFlows();
  InitLoanCalculator();
  RunMainBody();
  return 0;
}
