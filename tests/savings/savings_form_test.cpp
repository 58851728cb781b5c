/*
 * Plays key scripts into the whole program and checks the three savings calculators by their
 * screens, their stored forms, the bell count and the printer output. A ProgramRun plays a script,
 * {Snap} keeps a screen image, and small helpers turn form lines and columns into screen cells.
 * The forms are read after Run has returned, so they hold the state at the script's end, not at an
 * earlier snap. Loops over scripts make a new ProgramRun per case, because the expected values
 * assume an empty form, months as the unit and the first frequency. CalendarDate is also called
 * directly, without a script.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "harness/harness.h"
#include "savings/savings_form.h"

namespace {

constexpr std::uint8_t kNormal = 0x17;     // light gray on blue, from the settings file
constexpr std::uint8_t kHighlight = 0x71;  // the pair swapped
// The top bit of a colour attribute. The low four bits are the text colour and the next three the
// background, so 0x17 with this bit added is 0x97 and keeps its colours.
constexpr std::uint8_t kBlinkBit = 0x80;

// The three calculators as reached from the main menu, with what tells them apart.
struct Screen {
  // Counted from the bar's place at program start: one Down lands on row 7, two on row 9, three on
  // row 11, which must agree with menuRow.
  const char* open;   // keys from the main menu
  int menuRow;        // the screen row of its menu item
  const char* title;  // in the top frame, from column 29
  // Called after the run, so that a check reads the form as the script left it.
  SavingsForm& (*form)();
  std::array<const char*, 6> labels;
  std::array<int, 5> choiceColumns;  // console columns
  std::array<const char*, 5> choices;
};

const Screen kInvestment = {
    "{Down}{Enter}",
    7,
    " Investment Calculations ",
    InvestmentForm,
    {"Principal                 :", "Interest Rate (10 = 10%)  :", "Final Value of Investment :",
     "Term of Investment        :", "Term is in                :Months  Years",
     "Interest is Compounded    :"},
    {28, 35, 44, 55, 70},
    {"Daily", "Monthly", "Quarterly", "Semi-Annually", "Annually"},
};
const Screen kAnnuity = {
    "{Down*2}{Enter}",
    9,
    " Annuity Calculations ",
    AnnuityForm,
    {"Deposit                   :", "Interest Rate (10 = 10%)  :", "Final Value of Annuity    :",
     "Term of Annuity           :", "Term is in                :Months  Years",
     "Deposits are made         :"},
    {28, 39, 48, 59, 70},
    {"Bi-Weekly", "Monthly", "Quarterly", "Semi-Ann.", "Annually"},
};
const Screen kWithdrawal = {
    "{Down*3}{Enter}",
    11,
    " Investment with Withdrawal Calculations ",
    WithdrawalForm,
    {"Withdrawal                :", "Interest Rate (10 = 10%)  :", "Principal                 :",
     "Term                      :", "Term is in                :Months  Years",
     "Withdrawals are made      :"},
    {28, 39, 48, 59, 70},
    {"Bi-Weekly", "Monthly", "Quarterly", "Semi-Ann.", "Annually"},
};
const std::array<const Screen*, 3> kScreens = {&kInvestment, &kAnnuity, &kWithdrawal};

// Console positions of the form's window: its interior starts at screen row 2, column 2.
std::string FormText(const ScreenImage& s, int line, int col, int len) {
  return ScreenTextAt(s, line + 1, col + 1, len);
}
std::uint8_t FormAttr(const ScreenImage& s, int line, int col) {
  return ScreenAttrAt(s, line + 1, col + 1);
}
std::string Field(const ScreenImage& s, int line) {
  // Sixteen cells take in the blank after the longest amounts, which show 15 characters, so that a
  // leftover character in the last cell is noticed.
  return FormText(s, line, 28, 16);
}
// The line being edited or selected: the cursor stands on it.
int CurrentLine(const ScreenImage& s) {
  return s.cursorRow - 1;
}
bool MonthsHighlighted(const ScreenImage& s) {
  // Column 28 is the M of Months; six letters and two blanks later, column 36 is the Y of Years.
  // Both cells are tested, so that with both or neither highlighted this function and
  // YearsHighlighted are both false.
  return FormAttr(s, 5, 28) == kHighlight && FormAttr(s, 5, 36) == kNormal;
}
bool YearsHighlighted(const ScreenImage& s) {
  return FormAttr(s, 5, 28) == kNormal && FormAttr(s, 5, 36) == kHighlight;
}
// The frequency choice shown highlighted, 0 when not exactly one is.
int HighlightedChoice(const Screen& screen, const ScreenImage& s) {
  int found = 0;
  for (int j = 0; j < 5; ++j) {
    // The first hit stores the choice number, 1 to 5. A second hit stores -1, which later hits
    // leave alone, so a screen with several highlights cannot match a choice a test expects.
    if (FormAttr(s, 6, screen.choiceColumns[static_cast<std::size_t>(j)]) == kHighlight)
      found = found == 0 ? j + 1 : -1;
  }
  return found;
}
bool RowHas(const ScreenImage& s, int row, const std::string& text) {
  // A hit at any column counts; where the place matters, the tests read fixed cells with
  // ScreenTextAt.
  return ScreenRowText(s, row).find(text) != std::string::npos;
}
// The first body line of a message box at row 9, column 15 of the screen.
std::string BoxLine(const ScreenImage& s, int line) {
  return ScreenTextAt(s, 9 + line - 2, 16, 36);
}

TEST(SavingsFormTest, NewInvestmentWindowMatchesItsGolden) {
  ProgramRun run;
  // The golden file covers the investment window as a whole, while the next test checks the three
  // windows piece by piece. A change in the layout has to be made in both.
  run.Run(std::string(kInvestment.open) + "{Snap}");
  ASSERT_EQ(run.SnapCount(), 1u);
  EXPECT_TRUE(MatchesGolden(run.Snap(0), "savings/golden/investment_new.txt"));
}

TEST(SavingsFormTest, NewWindowShowsOnlyLabelsAndHighlightedChoices) {
  for (const Screen* screen : kScreens) {
    ProgramRun run;
    run.Run(std::string(screen->open) + "{Snap}");
    ASSERT_EQ(run.SnapCount(), 1u) << screen->title;
    const ScreenImage& s = run.Snap(0);
    const std::string title = screen->title;
    // The frame character on both sides proves that the title is set into the top frame and that
    // nothing else is joined to it.
    EXPECT_TRUE(RowHas(s, 1, "═" + title + "═")) << title;
    for (int line = 1; line <= 6; ++line) {
      const std::string label = screen->labels[static_cast<std::size_t>(line - 1)];
      // The labels are plain ASCII, so their size in bytes is also their width in cells.
      EXPECT_EQ(FormText(s, line, 1, static_cast<int>(label.size())), label) << title << line;
    }
    for (int line = 1; line <= 4; ++line)
      EXPECT_EQ(Field(s, line), std::string(16, ' ')) << title << line;
    for (std::size_t j = 0; j < 5; ++j) {
      const std::string choice = screen->choices[j];
      EXPECT_EQ(FormText(s, 6, screen->choiceColumns[j], static_cast<int>(choice.size())), choice)
          << title << j;
    }
    EXPECT_EQ(HighlightedChoice(*screen, s), 1) << title;
    EXPECT_TRUE(MonthsHighlighted(s)) << title;
    EXPECT_EQ(FormText(s, 9, 1, 74),
              "        F1/=         F2           F3         F5       F10         ESC     ");
    // The length counts screen cells, not bytes: the text is 70 cells wide, although each frame
    // character in it takes three bytes in UTF-8.
    EXPECT_EQ(ScreenTextAt(s, 11, 6, 70),
              " Calculate ══ Calendar ══ Calculator ══ Help ══ FormFeed ══ Main Menu ");
    EXPECT_EQ(CurrentLine(s), 1) << title;
    // Row 11 is the window's bottom frame; the row below must stay blank over its full width.
    EXPECT_EQ(ScreenTextAt(s, 12, 1, 80), std::string(80, ' ')) << title;
  }
}

TEST(SavingsFormTest, LinesWrapAndMoveByCodes) {
  struct Case {
    const char* keys;
    int line;
  };
  const Case cases[] = {
      {"{Up}", 6},          {"{Up*2}", 5},        {"{Enter*6}", 1},        {"{Down*5}", 6},
      {"{Down*6}", 1},      {"{Enter*4}P", 6},    {"{Enter*4}H", 4},       {"{Enter*5}H", 5},
      {"{Enter*5}P", 1},    {"{Enter*5}{Up}", 5}, {"{Down}{Left}{F4}", 2}, {"{Down*4}x{Tab}", 5},
      {"{Down*5}>@ABC", 6},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.Run(std::string(kAnnuity.open) + c.keys + "{Snap}");
    ASSERT_EQ(run.SnapCount(), 1u) << c.keys;
    EXPECT_EQ(CurrentLine(run.Snap(0)), c.line) << c.keys;
    // The cursor and the stored line are compared separately, since a form could move one without
    // the other.
    EXPECT_EQ(AnnuityForm().CurrentLine, c.line) << c.keys;
  }
}

TEST(SavingsFormTest, UnitSelectorTogglesAndKeepsTheNumber) {
  ProgramRun run;
  run.Run(std::string(kInvestment.open) + "{Down*3}5{Enter}{Right}{Snap}M{Snap}K{Snap}{Up}{Snap}");
  ASSERT_EQ(run.SnapCount(), 4u);
  EXPECT_TRUE(YearsHighlighted(run.Snap(0)));
  EXPECT_TRUE(MonthsHighlighted(run.Snap(1)));
  EXPECT_TRUE(YearsHighlighted(run.Snap(2)));
  EXPECT_EQ(Field(run.Snap(3), 4).substr(0, 5), "5    ");
  EXPECT_FALSE(InvestmentForm().TermInMonths);
  EXPECT_EQ(InvestmentForm().Term, 5);
  EXPECT_EQ(run.Bells(), 0);
}

TEST(SavingsFormTest, FrequencySelectorMovesRound) {
  struct Case {
    const char* keys;
    int choice;
  };
  // Choices run from 1 to 5 and wrap at both ends: Left from 1 gives 5, so KK gives 4, and five
  // times Right comes back to 1. The last row leaves the selector by Enter and returns by Up, to
  // check that choice 3 outlasts the move.
  const Case cases[] = {{"{Right}", 2}, {"{Left}", 5}, {"{Right*5}", 1},
                        {"MM", 3},      {"KK", 4},     {"{Right*2}{Enter}{Up}", 3}};
  for (const Case& c : cases) {
    ProgramRun run;
    run.Run(std::string(kWithdrawal.open) + "{Up}" + c.keys + "{Snap}");
    ASSERT_EQ(run.SnapCount(), 1u) << c.keys;
    EXPECT_EQ(HighlightedChoice(kWithdrawal, run.Snap(0)), c.choice) << c.keys;
    EXPECT_EQ(WithdrawalForm().Frequency, c.choice) << c.keys;
  }
}

TEST(SavingsFormTest, TypedCodesActAsKeysOnTheSelectors) {
  // "?" is F5, "D" is F10; ";" and "=" ask for a solve, which does nothing on lines 5 and 6.
  ProgramRun run;
  run.Run(std::string(kInvestment.open) + "{Down*4}{Snap}?{Snap}xD{Snap}" + ";{Snap}={Snap}" +
          "{F1}{Snap}P;{Snap}{F1}{Snap}");
  ASSERT_EQ(run.SnapCount(), 8u);
  EXPECT_TRUE(RowHas(run.Snap(1), 2, "═ Help ═"));
  EXPECT_EQ(ScreenTextAt(run.Snap(1), 3, 2, 30), "     This screen allows you to");
  EXPECT_EQ(CurrentLine(run.Snap(2)), 5);
  // The output is compared in full, so a second form feed or any printed text would fail too.
  EXPECT_EQ(HeadlessPrinterOutput(), "\f");
  for (std::size_t i = 3; i <= 5; ++i)
    EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(i))) << i;
  EXPECT_EQ(CurrentLine(run.Snap(6)), 6);
  EXPECT_TRUE(SameScreen(run.Snap(6), run.Snap(7)));
  EXPECT_EQ(run.Bells(), 0);
}

TEST(SavingsFormTest, F3OpensTheCalculatorOnEveryLineAndTypedEqualsDoesNot) {
  ProgramRun run;
  run.Run(std::string(kAnnuity.open) + "{F3}{Snap}{Esc}{Down*4}{F3}{Snap}{Esc}{Snap}={Snap}" +
          "{Down}{F3}{Snap}{Esc}");
  ASSERT_EQ(run.SnapCount(), 5u);
  for (const std::size_t i : {0u, 1u, 4u})
    EXPECT_TRUE(RowHas(run.Snap(i), 8, " Calclulator ")) << i;
  EXPECT_TRUE(SameScreen(run.Snap(2), run.Snap(3)));
  EXPECT_EQ(CurrentLine(run.Snap(3)), 5);
}

TEST(SavingsFormTest, CalendarOpensOnTheMonthTheTermEnds) {
  // The program starts on 22 December 2026, so the start month is January 2027.
  struct Case {
    const char* keys;
    const char* month;
  };
  const Case cases[] = {
      {"{Down*3}14{F2}", "  March 2028"},
      {"{Down*3}2{Down}{Right}<", "  January 2029"},
      {"{Down*3}14{Up}{F2}", "  January 2027"},
      {"{Down*3}12{Down}{F2}", "  January 2028"},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.Run(std::string(kInvestment.open) + c.keys + "{Snap}{Esc}");
    ASSERT_EQ(run.SnapCount(), 1u) << c.keys;
    EXPECT_EQ(ScreenTextAt(run.Snap(0), 3, 16, static_cast<int>(std::string(c.month).size())),
              c.month)
        << c.keys;
  }
}

TEST(SavingsFormTest, CalendarDateCountsTheTermFromTheStart) {
  struct Case {
    std::int16_t line;
    std::int32_t term;
    bool inMonths;
    MonthYear date;
  };
  const Case cases[] = {{4, 14, true, {1, 1995}},  {4, 2, false, {11, 1995}},
                        {5, 1, true, {12, 1993}},  {1, 14, true, {11, 1993}},
                        {6, 14, true, {11, 1993}}, {4, 0, true, {11, 1993}}};
  for (const Case& c : cases) {
    SavingsForm form;
    form.CurrentLine = c.line;
    form.Term = c.term;
    form.TermInMonths = c.inMonths;
    const MonthYear date = CalendarDate(form, {11, 1993});
    EXPECT_EQ(date.month, c.date.month) << c.line << " " << c.term;
    EXPECT_EQ(date.year, c.date.year) << c.line << " " << c.term;
  }
}

TEST(SavingsFormTest, SolvedValuesShowOnTheirLine) {
  struct Case {
    const Screen* screen;
    const char* keys;
    int line;
    const char* shown;
  };
  const Case cases[] = {
      {&kInvestment, "1000{Enter}10{Enter}{Enter}12{Up}{F1}", 3, "1,105.16        "},
      {&kInvestment, "{Down}10{Enter}2000{Enter}7{Down}{Right}{Up}{Up*3}=", 1, "993.27          "},
      {&kInvestment, "{Up}{Right}{Down}1000{Enter}{Enter}2000{Enter}84{Up*2}=", 2,
       "9.94            "},
      {&kAnnuity, "100{Enter}{Enter}1000{Enter}12{Down}{Down}{Right}{Up*4}{F1}", 2,
       "-40.6           "},
      {&kAnnuity, "100{Enter}6{Enter}{Enter}12{Down}{Down}{Right}{Up*3}{F1}", 3,
       "1,233.56        "},
      {&kWithdrawal, "{Down}6{Enter}1000{Enter}12{Down}{Down}{Right}{Up*5}{F1}", 1,
       "86.07           "},
      {&kWithdrawal, "{Up}{Right*2}{Down}100{Enter}6{Enter}1000{Enter}{F1}", 4, "33              "},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.Run(std::string(c.screen->open) + c.keys + "{Snap}");
    ASSERT_EQ(run.SnapCount(), 1u) << c.keys;
    EXPECT_EQ(CurrentLine(run.Snap(0)), c.line) << c.keys;
    EXPECT_EQ(Field(run.Snap(0), c.line), c.shown) << c.keys;
    // A solved line is left selected, with the cursor still on it; an overflow, tested further
    // down, moves on instead.
    EXPECT_EQ(FormAttr(run.Snap(0), c.line, 28), kHighlight) << c.keys;
  }
}

TEST(SavingsFormTest, TermSolveShowsMonthsEvenWhenRefused) {
  ProgramRun run;
  // At 10 % compounded daily, 1,000 doubles in about 83.2 months, shown as 84. The 5 years typed
  // first give way to the answer, and the unit changes to Months with it. The typed 0 then empties
  // the final value for the second solve, and the Enter after F1 closes the box.
  run.Run(std::string(kInvestment.open) +
          "1000{Enter}10{Enter}2000{Enter}5{Down}{Right}{Up}{F1}{Snap}{Enter}{Up}{Snap}"
          "{Up}0{Down}{F1}{Snap}{Enter}{Snap}");
  ASSERT_EQ(run.SnapCount(), 4u);
  EXPECT_EQ(Field(run.Snap(0), 4), "84              ");
  EXPECT_TRUE(MonthsHighlighted(run.Snap(0)));
  EXPECT_TRUE(MonthsHighlighted(run.Snap(1)));
  EXPECT_EQ(InvestmentForm().Term, 84);
  // With the final value emptied, the term's box: the term stays, Months stays.
  EXPECT_EQ(BoxLine(run.Snap(2), 3), "To solve for the term of an         ");
  EXPECT_EQ(Field(run.Snap(3), 4), "84              ");
  EXPECT_EQ(run.Bells(), 1);
}

TEST(SavingsFormTest, RefusedTermSolveSwitchesYearsToMonths) {
  // Only the term is filled in: the box, then the same number read as months.
  ProgramRun run;
  // The 5 was entered as years. After the refusal it reads 5 months, not 60: the unit is switched
  // and the number is not converted.
  run.Run(std::string(kWithdrawal.open) +
          "{Down*3}5{Down}{Right}{Snap}{Up}{F1}{Snap}{Enter}{Snap}");
  ASSERT_EQ(run.SnapCount(), 3u);
  EXPECT_TRUE(YearsHighlighted(run.Snap(0)));
  EXPECT_EQ(BoxLine(run.Snap(1), 3), "To solve for the term of an         ");
  EXPECT_TRUE(MonthsHighlighted(run.Snap(2)));
  EXPECT_EQ(Field(run.Snap(2), 4).substr(0, 4), "5   ");
  EXPECT_TRUE(WithdrawalForm().TermInMonths);
  EXPECT_EQ(WithdrawalForm().Term, 5);
  EXPECT_EQ(run.Bells(), 1);
}

TEST(SavingsFormTest, NegativeTermShowsEmptyAndIsStoredAsZero) {
  // A final value below the principal gives a negative number of months.
  ProgramRun run;
  // Halving 2,000 at 10 % lies about 83 months in the past. Such a term is no error to the form:
  // no box opens and the bell stays silent, but there is nothing to show.
  run.Run(std::string(kInvestment.open) + "2000{Enter}10{Enter}1000{Enter}{F1}{Snap}{Enter}{Snap}");
  ASSERT_EQ(run.SnapCount(), 2u);
  EXPECT_EQ(Field(run.Snap(0), 4), std::string(16, ' '));
  EXPECT_EQ(CurrentLine(run.Snap(0)), 4);
  EXPECT_EQ(InvestmentForm().Term, 0);
  EXPECT_EQ(run.Bells(), 0);
}

TEST(SavingsFormTest, EachLineHasItsFillInBox) {
  struct Case {
    const Screen* screen;
    int line;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {&kInvestment, 1, "To solve for the principal of an", "Principal."},
      {&kInvestment, 2, "To solve for the interest rate", "Interest Rate"},
      {&kInvestment, 3, "To calculate the final value of an", "final value"},
      {&kInvestment, 4, "To solve for the term of an", "Term."},
      {&kAnnuity, 1, "To solve for the Deposit of an", "Deposit."},
      {&kAnnuity, 2, "To solve for the interest rate", "Interest Rate"},
      {&kAnnuity, 3, "To calculate the final value of an", "final value"},
      {&kAnnuity, 4, "To solve for the term of an", "Term."},
      {&kWithdrawal, 1, "To solve for the Withdrawal of an", "Withdrawal."},
      {&kWithdrawal, 2, "To solve for the interest rate", "Interest Rate"},
      {&kWithdrawal, 3, "To calculate the principal for  an", "Principal."},
      {&kWithdrawal, 4, "To solve for the term of an", "Term."},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.Run(std::string(c.screen->open) + "{Down*" + std::to_string(c.line - 1) + "}{F1}{Snap}");
    ASSERT_EQ(run.SnapCount(), 1u) << c.first;
    const ScreenImage& s = run.Snap(0);
    EXPECT_TRUE(RowHas(s, 9, "═ Error ═")) << c.first;
    // Just the length of the expected text is compared, as the box pads its lines with blanks.
    EXPECT_EQ(BoxLine(s, 3).substr(0, std::string(c.first).size()), c.first);
    EXPECT_EQ(BoxLine(s, 13).substr(0, std::string(c.last).size()), c.last);
    EXPECT_EQ(ScreenTextAt(s, 22, 21, 27), " Press Any Key To Continue ") << c.first;
    EXPECT_EQ(run.Bells(), 1) << c.first;
  }
}

TEST(SavingsFormTest, OutOfBoundsTermAndRateShowTheirBoxAndBecomeEmpty) {
  struct Case {
    const Screen* screen;
    const char* keys;
    int line;
    const char* first;
  };
  // In row 3 two months hold no full quarter, so no rate can be found. In row 4 the interest of 20
  // a year nearly pays for some 26 withdrawals of 1, and the money lasts thousands of years. In
  // row 5 a rate of -40.61 % takes about 3.38 % off the balance each month, so deposits of 100
  // level out near 2,955 and cannot reach 5,000.
  const Case cases[] = {
      {&kInvestment, "1{Enter}.01{Enter}1000000{Enter}{F1}", 4, "The calculated term is greater"},
      {&kInvestment, "1{Enter}{Enter}1000000{Enter}1{Up*2}{F1}", 2,
       "The calculated interest rate is"},
      {&kAnnuity, "100{Enter}{Enter}1000{Enter}2{Down}{Down}{Right*2}{Up*4}{F1}", 2,
       "The calculated interest rate is"},
      {&kWithdrawal, "1{Enter}.02{Enter}100000{Enter}{F1}", 4, "The calculated term is greater"},
      // The rate solved as -40.61, then a final value it can never reach: no term.
      {&kAnnuity,
       "100{Enter}{Enter}1000{Enter}12{Down}{Down}{Right}{Up*4}{F1}{Enter}5000{Enter}{F1}", 4,
       "The calculated term is greater"},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    // The first snap shows the box. Enter closes it, and the second snap shows the emptied line,
    // with the cursor still there.
    run.Run(std::string(c.screen->open) + c.keys + "{Snap}{Enter}{Snap}");
    ASSERT_EQ(run.SnapCount(), 2u) << c.keys;
    EXPECT_EQ(ScreenTextAt(run.Snap(0), 10, 16, static_cast<int>(std::string(c.first).size())),
              c.first)
        << c.keys;
    EXPECT_EQ(Field(run.Snap(1), c.line), std::string(16, ' ')) << c.keys;
    EXPECT_EQ(CurrentLine(run.Snap(1)), c.line) << c.keys;
    const SavingsForm& form = c.screen->form();
    EXPECT_EQ(c.line == 2 ? form.Rate : form.Term, 0) << c.keys;
  }
}

TEST(SavingsFormTest, NoPeriodInTheTermRefusesTheAmountAndLeavesTheForm) {
  for (const Screen* screen : {&kAnnuity, &kWithdrawal}) {
    ProgramRun run;
    // Two months with quarterly payments give 2 / 3 of a period, so there is no payment to spread
    // the sum over. The other four values are checked afterwards, to show that the refusal touches
    // none of them.
    run.Run(std::string(screen->open) +
            "{Down}6{Enter}1000{Enter}2{Down}{Down}{Right*2}{Up*5}{F1}{Snap}{Enter}{Snap}");
    ASSERT_EQ(run.SnapCount(), 2u) << screen->title;
    EXPECT_TRUE(RowHas(run.Snap(0), 9, "═ Error ═")) << screen->title;
    // The second body line is the first place where the two boxes can be told apart here.
    EXPECT_EQ(BoxLine(run.Snap(0), 4).substr(0, 8), screen == &kAnnuity ? "Annuity " : "investme")
        << screen->title;
    const SavingsForm& form = screen->form();
    EXPECT_EQ(form.FirstAmount, 0);
    EXPECT_EQ(form.Rate, 6);
    EXPECT_EQ(form.SecondAmount, 1000);
    EXPECT_EQ(form.Term, 2);
    EXPECT_EQ(form.Frequency, 3);
    EXPECT_EQ(Field(run.Snap(1), 1), std::string(16, ' '));
  }
}

TEST(SavingsFormTest, OverflowBlinksAndMovesToTheNextLine) {
  struct Case {
    const Screen* screen;
    const char* keys;
    int line;
  };
  const Case cases[] = {
      // 9,999,999,999 at 100 % for 10 years: 10,239,999,998,976 on line 3.
      {&kInvestment, "{Up}{Left}{Down}9999999999{Enter}100{Enter}{Enter}10{Down}{Right}{Up*2}{F1}",
       3},
      // 999,999,999,999 at 0.01 % for a month: a principal above 100,000,000,000 on line 1.
      {&kInvestment, "{Down}.01{Enter}999999999999{Enter}1{Up*3}{F1}", 1},
      {&kAnnuity, "9999999999{Enter}100{Enter}{Enter}600{Up}{F1}", 3},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.Run(std::string(c.screen->open) + c.keys + "{Snap}");
    ASSERT_EQ(run.SnapCount(), 1u) << c.keys;
    const ScreenImage& s = run.Snap(0);
    // The message is wider than the field: 37 cells from column 28 must hold it and its blanks.
    EXPECT_EQ(FormText(s, c.line, 28, 37), " OVERFLOW                            ") << c.keys;
    // The text starts with a blank, so column 29 is the O. It blinks in the normal colours and not
    // in the highlight, because the selection has moved to the next line.
    EXPECT_EQ(FormAttr(s, c.line, 29), kNormal | kBlinkBit) << c.keys;
    EXPECT_EQ(CurrentLine(s), c.line + 1) << c.keys;
    EXPECT_EQ(FormAttr(s, c.line + 1, 28), kHighlight) << c.keys;
    EXPECT_EQ(c.line == 1 ? c.screen->form().FirstAmount : c.screen->form().SecondAmount, 0)
        << c.keys;
    EXPECT_EQ(run.Bells(), 1) << c.keys;
  }
}

TEST(SavingsFormTest, AmountsJustBelowTheLimitsFit) {
  // 9,999,999,999 at 100 % for 9 years: 5,119,999,999,488, below 10,000,000,000,000.
  ProgramRun run;
  run.Run(std::string(kInvestment.open) +
          "{Up}{Left}{Down}9999999999{Enter}100{Enter}{Enter}9{Down}{Right}{Up*2}{F1}{Snap}");
  ASSERT_EQ(run.SnapCount(), 1u);
  // The whole number has more characters than the 15 the field shows, so its last digits are cut.
  // That alone is no overflow.
  EXPECT_EQ(Field(run.Snap(0), 3), "5,119,999,999,4 ");
  EXPECT_EQ(run.Bells(), 0);
}

TEST(SavingsFormTest, CutTextKeepsTheValueUnlessEdited) {
  // 1,234,567,891 at 1 % for a year: 1,246,913,569.91, shown as 1,246,913,569.9.
  const std::string solve =
      "{Up}{Left}{Down}1234567891{Enter}1{Enter}{Enter}1{Down}{Right}{Up*2}{F1}";
  {
    ProgramRun run;
    // Enter and Up pass over the line without an edit, so the stored value must keep the second
    // decimal that the screen cannot show.
    run.Run(std::string(kInvestment.open) + solve + "{Snap}{Enter}{Up}{Snap}");
    ASSERT_EQ(run.SnapCount(), 2u);
    EXPECT_EQ(Field(run.Snap(0), 3), "1,246,913,569.9 ");
    EXPECT_EQ(Field(run.Snap(1), 3), "1,246,913,569.9 ");
    EXPECT_DOUBLE_EQ(InvestmentForm().SecondAmount, 1246913569.91);
  }
  {
    ProgramRun run;
    // Backspace takes off the last 9 and makes this an edit: now the shown text is read back, and
    // the hidden decimals are lost with it.
    run.Run(std::string(kInvestment.open) + solve + "{Bksp}{Enter}{Snap}");
    ASSERT_EQ(run.SnapCount(), 1u);
    EXPECT_EQ(Field(run.Snap(0), 3), "1,246,913,569   ");
    EXPECT_DOUBLE_EQ(InvestmentForm().SecondAmount, 1246913569);
  }
}

TEST(SavingsFormTest, ValuesAndScreenStayAfterLeaving) {
  for (const Screen* screen : kScreens) {
    ProgramRun run;
    run.Run(std::string(screen->open) +
            "1000{Enter}10{Enter}{Down*3}{Right}{Up*3}{Snap}{Esc}{Snap}" + "{Enter}{Snap}");
    ASSERT_EQ(run.SnapCount(), 3u) << screen->title;
    EXPECT_TRUE(OnMainMenu(run.Snap(1), screen->menuRow)) << screen->title;
    EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(2))) << screen->title;
    const SavingsForm& form = screen->form();
    EXPECT_EQ(form.FirstAmount, 1000);
    EXPECT_EQ(form.Rate, 10);
    EXPECT_EQ(form.Frequency, 2);
    EXPECT_EQ(form.CurrentLine, 3);
  }
}

TEST(SavingsFormTest, ColourChangeRebuildsTheWindowWithTheValuesKept) {
  // New colours: yellow on blue, with a cyan border, white on red frames.
  const std::string dialog =
      "{Down*14}{Enter}{Down}{Enter}{Down*3}{Enter}{Down*15}{Enter}"
      "{Down*4}{Enter}n";
  ProgramRun run;
  // Esc leaves the form while 10 is still being typed, and it must be stored all the same. F1 is
  // pressed in the menu, where it opens the colour dialog; the Enter after the dialog reopens the
  // form from the same item.
  run.Run(std::string(kInvestment.open) + "1000{Enter}10{Esc}{F1}" + dialog + "{Enter}{Snap}" +
          "{Up}{Snap}");
  ASSERT_EQ(run.SnapCount(), 2u);
  const ScreenImage& s = run.Snap(0);
  EXPECT_EQ(FormText(s, 1, 1, 27), "Principal                 :");
  // Background 1 and text 14 make 1 * 16 + 14 = 0x1E.
  EXPECT_EQ(FormAttr(s, 1, 1), 0x1E);
  EXPECT_EQ(Field(s, 1), std::string(16, ' '));  // shown once the editor passes over it
  EXPECT_EQ(Field(s, 2), "10.00           ");
  EXPECT_EQ(CurrentLine(s), 2);
  EXPECT_EQ(Field(run.Snap(1), 1), "1,000.00        ");
}

}  // namespace
