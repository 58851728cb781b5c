// The calculators of the subcommands: each one's options, and its calculation from the
// options given to an answer.
#pragma once

#include <span>
#include <string_view>

#include "cli/answer.h"
#include "cli/answer_record.h"
#include "cli/command_args.h"

// What a calculation is given: its subcommand's name, the options and words of the
// command line (or of a row of --input), and the format the answer goes out in.
struct CalculationCall {
  std::string_view Name;
  const GivenArgs& Given;
  OutputFormat Format = OutputFormat::Text;
};

struct Calculator {
  std::string_view Name;
  std::span<const CommandOption> Options;  // its own, without those every one takes
  bool TakesWords = false;                 // the cash flows
  void (*Calculate)(const CalculationCall& call, Answer& answer);
};

// loan, investment, annuity, withdrawal, npv, irr; nothing for another name.
const Calculator* CalculatorNamed(std::string_view name);

// Each calculator's calculation: the values read as the form's fields read them, the
// line solved, and the answer's text, keys, notes and warnings.
void CalculateLoan(const CalculationCall& call, Answer& answer);
// investment, annuity and withdrawal
void CalculateSavings(const CalculationCall& call, Answer& answer);
// npv and irr
void CalculateCashFlows(const CalculationCall& call, Answer& answer);

// The options of each calculator.
extern const std::span<const CommandOption> kLoanOptions;
std::span<const CommandOption> SavingsOptions(std::string_view name);
std::span<const CommandOption> CashFlowOptions(std::string_view name);
