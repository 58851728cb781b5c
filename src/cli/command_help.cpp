/*
 * Keeps the help as constant text and puts together what one subcommand prints. CommandHelp looks
 * the name up in kHelp, whose entries tie a name to its own text and example, and sets kCommonHelp
 * between the two. SubcommandsOverview returns a text of its own that does not read kHelp, so a
 * subcommand added or renamed in one must be changed in the other by hand. The option names,
 * ranges and defaults are prose here, not taken from the calculators' tables, so a changed limit
 * needs its line edited too. Nothing is modified at run time, and the two functions may be called
 * in any order.
 */
#include "cli/command_help.h"

#include <array>

namespace {

// A subcommand's own help and the example after the help every one shares.
struct HelpText {
  // The key CommandHelp compares, whole and case-sensitive: "loan" is found, "Loan" is not.
  std::string_view name;
  // Ends with its own line end. CommandHelp counts on that when it adds a single one to make the
  // blank line before the common help.
  std::string_view text;
  // One bare command line: the indent before it and the line end after it are added by
  // CommandHelp.
  std::string_view example;
};

// The pieces are adjacent literals that the compiler joins into one, so each line needs its own \n
// and a comma between two pieces would break the constant. The limits hang together: 30 years are
// 360 months, and the highest payment lies just above a month's interest on the largest loan at
// the highest rate, 999,999,999 * 0.50 / 12 = 41,666,666.63. A payment no larger than the interest
// would never reduce the balance, hence the rule beside its range.
constexpr std::string_view kLoanHelp =
    "Usage: zentavo loan VALUES [--start M/YYYY] [-O FORMAT]\n"
    "       zentavo loan VALUES --schedule [--totals] [--lender NAME] [--borrower NAME]\n"
    "                    [--purpose TEXT] [--dos] [-O FORMAT]\n"
    "       zentavo loan --input FILE [OPTION]...\n"
    "\n"
    "A loan's present value, annual interest rate, term and monthly payment: give\n"
    "three of the four and the fourth is solved, with the total interest.\n"
    "VALUES is one of\n"
    "  --rate R --months N --payment P            to solve the present value\n"
    "  --present-value V --months N --payment P   to solve the rate\n"
    "  --present-value V --rate R --payment P     to solve the term (in months)\n"
    "  --present-value V --rate R --months N      to solve the payment\n"
    "with --years N in place of --months N for a term in years.\n"
    "\n"
    "Values:\n"
    "  --present-value V  the amount borrowed: 1.00 to 999,999,999\n"
    "  --rate R           the annual rate in percent (10 = 10%): 0.1 to 50\n"
    "  --months N         the term: 1 to 360 months\n"
    "  --years N          or 1 to 30 years\n"
    "  --payment P        the monthly payment: 1.00 to 41,666,683.89, and more than\n"
    "                     a month's interest\n"
    "  --start M/YYYY     the month of the first payment (the month after today\n"
    "                     unless given); a month of 0 is taken as 1, above 12 as 12\n"
    "A solved term above 360 months is shown without the total interest.\n"
    "\n"
    "Schedule:\n"
    "  --schedule         the amortization schedule instead: each month's balance,\n"
    "                     principal and interest and each year's totals\n"
    "  --totals           with --schedule in csv or tsv: a row a year (its interest\n"
    "                     and principal) instead of a row a payment\n"
    "  --lender NAME, --borrower NAME, --purpose TEXT\n"
    "                     names in the report's header, at most 29 characters each\n"
    "  --dos              the report with CR LF line ends, as the report file has them\n";

// The final value must exceed the principal because the rate is above 0, so the sum can only grow.
// The two amounts have different limits, ten digits for the principal and twelve for the final
// value, and 50 years are the 600 months of the other form of the term. The frequencies are not
// those of the annuity and the withdrawal: daily stands here only, and bi-weekly is missing.
constexpr std::string_view kInvestmentHelp =
    "Usage: zentavo investment VALUES --frequency F [-O FORMAT]\n"
    "       zentavo investment --input FILE [OPTION]...\n"
    "\n"
    "A sum invested at compound interest: give three of the principal, the annual\n"
    "rate, the final value and the term, and the fourth is solved.\n"
    "VALUES is one of\n"
    "  --rate R --final-value V --months N        to solve the principal\n"
    "  --principal V --final-value V --months N   to solve the rate\n"
    "  --principal V --rate R --months N          to solve the final value\n"
    "  --principal V --rate R --final-value V     to solve the term (in months)\n"
    "with --years N in place of --months N for a term in years.\n"
    "\n"
    "Values:\n"
    "  --principal V      the sum invested: up to 9,999,999,999\n"
    "  --rate R           the annual rate in percent (10 = 10%): above 0, at most 100\n"
    "  --final-value V    the value at the end of the term, more than the principal:\n"
    "                     up to 999,999,999,999\n"
    "  --months N         the term: 1 to 600 months\n"
    "  --years N          or 1 to 50 years\n"
    "  --frequency F      how often the interest is compounded: one of daily, monthly,\n"
    "                     quarterly, semi-annually or annually\n"
    "A solved amount too wide for the form's line is OVERFLOW (exit status 1).\n";

// Built like the investment's text, with a repeated deposit in place of the principal, so
// --frequency tells how often money is paid in and not how often interest is compounded. The range
// of --deposit is that of the investment's --principal, up to 9,999,999,999.
constexpr std::string_view kAnnuityHelp =
    "Usage: zentavo annuity VALUES --frequency F [-O FORMAT]\n"
    "       zentavo annuity --input FILE [OPTION]...\n"
    "\n"
    "A deposit made at a regular frequency, growing at compound interest: give three\n"
    "of the deposit, the annual rate, the final value and the term, and the fourth is\n"
    "solved.\n"
    "VALUES is one of\n"
    "  --rate R --final-value V --months N        to solve the deposit\n"
    "  --deposit V --final-value V --months N     to solve the rate\n"
    "  --deposit V --rate R --months N            to solve the final value\n"
    "  --deposit V --rate R --final-value V       to solve the term (in months)\n"
    "with --years N in place of --months N for a term in years.\n"
    "\n"
    "Values:\n"
    "  --deposit V        each deposit: up to 9,999,999,999\n"
    "  --rate R           the annual rate in percent (10 = 10%): above 0, at most 100\n"
    "  --final-value V    the value at the end of the term, more than a deposit:\n"
    "                     up to 999,999,999,999\n"
    "  --months N         the term: 1 to 600 months\n"
    "  --years N          or 1 to 50 years\n"
    "  --frequency F      how often a deposit is made: one of bi-weekly, monthly,\n"
    "                     quarterly, semi-annually or annually\n"
    "A solved amount too wide for the form's line is OVERFLOW (exit status 1).\n";

// Here --principal has the twelve-digit limit, while in the investment's text the option of the
// same name stops at ten digits, so the two lines cannot be shared. The closing note covers a term
// without an end: 100,000 earning 0.5% a month brings 500, so a monthly withdrawal of 500 or less
// leaves the principal whole for good. That is a warning and not an error, so by the common help
// the exit status is unchanged.
constexpr std::string_view kWithdrawalHelp =
    "Usage: zentavo withdrawal VALUES --frequency F [-O FORMAT]\n"
    "       zentavo withdrawal --input FILE [OPTION]...\n"
    "\n"
    "A principal earning compound interest from which a withdrawal is made at a\n"
    "regular frequency until it is used up: give three of the withdrawal, the annual\n"
    "rate, the principal and the term, and the fourth is solved.\n"
    "VALUES is one of\n"
    "  --rate R --principal V --months N          to solve the withdrawal\n"
    "  --withdrawal V --principal V --months N    to solve the rate\n"
    "  --withdrawal V --rate R --months N         to solve the principal\n"
    "  --withdrawal V --rate R --principal V      to solve the term (in months)\n"
    "with --years N in place of --months N for a term in years.\n"
    "\n"
    "Values:\n"
    "  --withdrawal V     each withdrawal: up to 9,999,999,999\n"
    "  --rate R           the annual rate in percent (10 = 10%): above 0, at most 100\n"
    "  --principal V      the sum invested, more than a withdrawal:\n"
    "                     up to 999,999,999,999\n"
    "  --months N         the term: 1 to 600 months\n"
    "  --years N          or 1 to 50 years\n"
    "  --frequency F      how often a withdrawal is made: one of bi-weekly, monthly,\n"
    "                     quarterly, semi-annually or annually\n"
    "A withdrawal no larger than the interest it earns never uses the principal up:\n"
    "the term is left empty, with a warning.\n";

// The rate stays above -100 because each flow is divided by a power of 1 + R/100, which is 0 at
// -100. The two limits of an amount are equally wide when typed with commas: 999,999,999,999 and
// -99,999,999,999 take 15 characters each. The flows are words and not options, which is why the
// text has to say how a negative one is written.
constexpr std::string_view kNpvHelp =
    "Usage: zentavo npv --rate R [--investment V] FLOW... [-O FORMAT]\n"
    "       zentavo npv --input FILE [OPTION]...\n"
    "\n"
    "The net present value of up to 15 cash flows, one at the end of each period,\n"
    "less the initial investment, at a discount rate a period.\n"
    "\n"
    "Values:\n"
    "  --rate R           the discount rate a period in percent: above -100, at most\n"
    "                     99999\n"
    "  --investment V     the initial investment (0 unless given): up to\n"
    "                     999,999,999,999, or as low as -99,999,999,999\n"
    "  FLOW...            the flows, each as the investment; a negative one is\n"
    "                     written -400 (-- before the flows ends the options)\n";

// Two ranges appear and mean different things: -50 to 1000 is where the search goes, above -100 to
// 99999 is what --estimate accepts. The lines on the investment and the flows are word for word
// those of the npv text, so a change to one belongs in both.
constexpr std::string_view kIrrHelp =
    "Usage: zentavo irr --estimate R [--investment V] FLOW... [-O FORMAT]\n"
    "       zentavo irr --input FILE [OPTION]...\n"
    "\n"
    "The internal rate of return of up to 15 cash flows, one at the end of each\n"
    "period, after an initial investment: the rate a period at which the flows are\n"
    "worth the investment, searched from an estimate between -50 and 1000 percent.\n"
    "\n"
    "Values:\n"
    "  --estimate R       where the search starts, in percent: above -100, at most\n"
    "                     99999; an estimate near the answer (10, say) finds it\n"
    "  --investment V     the initial investment (0 unless given): up to\n"
    "                     999,999,999,999, or as low as -99,999,999,999\n"
    "  FLOW...            the flows, each as the investment; a negative one is\n"
    "                     written -400 (-- before the flows ends the options)\n"
    "A rate the search did not settle on (from an estimate of 0, or at a bound) is\n"
    "shown with a warning.\n";

// What every subcommand shares: the values as typed, the formats and the exit status.
constexpr std::string_view kCommonHelp =
    "Amounts may be typed with thousands commas (10,000 or 1,234.56) or without; a\n"
    "value wider than its line on the form is refused.\n"
    "\n"
    "Output:\n"
    "  -O, --format FORMAT  text (the default): each line of the form as \"Label: text\";\n"
    "                     json: one object of the values and results (null for a line\n"
    "                     left empty, \"status\", \"message\", \"notes\", \"warnings\");\n"
    "                     csv or tsv: a header row of the same keys and a row of\n"
    "                     values, numbers with '.' and no thousands separators\n"
    "  --input FILE       one calculation for each row of the CSV file FILE (- for\n"
    "                     standard input), its header naming the options without\n"
    "                     their dashes; the answers in the order of the rows (json: a\n"
    "                     line each); a row that fails is named on standard error and\n"
    "                     the others go on\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 for an answer; 1 when the values have none (the reason on standard\n"
    "error, in the words of the form's box), an amount is OVERFLOW, or a row of\n"
    "--input failed; 2 for a bad use of the command (the problem on standard error).\n"
    "Warnings go to standard error and leave the exit status as it is.\n";

// The size is written out: a seventh entry does not compile until it is raised, but a size larger
// than the list leaves entries with an empty name, and CommandHelp("") would then find one instead
// of returning nothing. Each example leaves out the value to be solved; the loan's has no
// --payment, and 10,000 at 7.42% over 60 months comes to about 200.00 a month. The npv and irr
// examples share their flows: at 10% they are worth 994.74, a net present value of -5.26, so the
// internal rate is a little lower, about 9.7%.
constexpr std::array<HelpText, 6> kHelp = {{
    {"loan", kLoanHelp,
     "zentavo loan --present-value 10,000 --rate 7.42 --months 60 --start 3/2027"},
    {"investment", kInvestmentHelp,
     "zentavo investment --principal 1,000 --rate 6 --years 10 --frequency monthly"},
    {"annuity", kAnnuityHelp,
     "zentavo annuity --deposit 100 --rate 5 --years 20 --frequency monthly"},
    {"withdrawal", kWithdrawalHelp,
     "zentavo withdrawal --principal 100,000 --rate 5 --years 20 --frequency monthly"},
    {"npv", kNpvHelp, "zentavo npv --rate 10 --investment 1,000 400 400 400"},
    {"irr", kIrrHelp, "zentavo irr --estimate 10 --investment 1,000 400 400 400"},
}};

}  // namespace

// Builds a new string at each call, in the order own text, common help, example. For "npv" that is
// kNpvHelp, a blank line, kCommonHelp, a blank line, "Example:" and the indented command.
std::string CommandHelp(std::string_view name) {
  for (const HelpText& help : kHelp) {
    if (help.name != name) continue;
    // The views are turned into strings first because + does not join a std::string and a
    // std::string_view before C++26.
    return std::string(help.text) + "\n" + std::string(kCommonHelp) + "\nExample:\n  " +
           std::string(help.example) + "\n";
  }
  // An empty result is the sign of an unknown name, and it cannot be mistaken for help, since a
  // name that is found brings at least the common text.
  return {};
}

// The view is of a string literal, so it stays valid for the whole run and the caller has nothing
// to copy or free.
std::string_view SubcommandsOverview() {
  // The loan and savings lines list all four values, though a call gives three of them: the line
  // shows what there is to choose from and is not a command to type as it stands. --years is left
  // to each subcommand's own help.
  return "Subcommands answer from the command line, without a terminal. loan,\n"
         "investment, annuity and withdrawal take three of the four values below and\n"
         "solve the fourth; npv and irr take a rate and up to 15 flows. zentavo help\n"
         "NAME (or zentavo NAME --help) shows a subcommand's options, ranges and an\n"
         "example:\n"
         "  zentavo loan --present-value V --rate R --months N --payment P\n"
         "  zentavo investment --principal V --rate R --final-value V --months N\n"
         "                     --frequency F\n"
         "  zentavo annuity --deposit V --rate R --final-value V --months N --frequency F\n"
         "  zentavo withdrawal --withdrawal V --rate R --principal V --months N\n"
         "                     --frequency F\n"
         "  zentavo npv --rate R [--investment V] FLOW...\n"
         "  zentavo irr --estimate R [--investment V] FLOW...\n"
         "Each takes -O FORMAT (--format text, json, csv or tsv) and --input FILE for\n"
         "one calculation a row of a CSV file.\n";
}
