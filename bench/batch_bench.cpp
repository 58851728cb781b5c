// Many calculations in one run: zentavo loan --input on a CSV file of loans, beside a
// Python loop that reads the same file with its csv module, computes the same
// formula and writes the same CSV, in the same run on the same machine. Reports the
// rows a second of each and the largest resident memory of each, on two file sizes,
// so that memory that stays the same while the file grows shows the input streamed.
//   batch_bench build/zentavo [payment rows] [schedule rows]
// Payment rows (1,000,000 unless given): the payment of a loan solved per row, with its
// total interest. Schedule rows (10,000 unless given): a 360-month schedule per row, a
// CSV row a payment. Both write the same CSV, compared line by line. Last, a
// hundred loans from a shell loop that starts a process a loan, python3 -c or zentavo.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/run_directory.h"
#include "timed_run.h"

namespace {

using bench::RunCost;
using bench::TimeRun;

// Loans of varied amounts, rates and terms, each solving its payment, all starting in
// January 2027 (the file's text: no date of the machine's plays a part).
void WriteLoans(const std::filesystem::path& file, long rows, bool fullTerm) {
  std::ofstream out(file);
  out << "present-value,rate,months,start\n";
  for (long i = 0; i < rows; ++i) {
    const long amount = 1000 + (i * 7919) % 900000;
    const long rateHundredths = 100 + (i * 104729) % 4900;  // 1.00 to 49.99
    const long months = fullTerm ? 360 : 1 + (i * 31) % 360;
    out << amount << ',' << rateHundredths / 100 << '.' << (rateHundredths % 100) / 10
        << rateHundredths % 10 << ',' << months << ",1/2027\n";
  }
}

// The same formulas as the loan's: the payment rounded to cents, halves up, and each
// month's interest and principal, the last payments paying the balance off.
constexpr const char* kPythonLoop = R"(
import csv, math, sys
def power(base, exponent):
    return math.exp(exponent * math.log(base))
def cents(x):
    text = "%.2f" % x
    return "0.00" if text == "-0.00" else text
schedule = sys.argv[2] == "schedule"
with open(sys.argv[1], newline="") as f:
    rows = csv.DictReader(f)
    out = csv.writer(sys.stdout, lineterminator="\n")
    if schedule:
        out.writerow(["row", "month", "balance", "principal", "interest"])
    else:
        out.writerow(["row", "calculator", "present_value", "annual_rate_percent", "term_months",
                      "term_unit", "payment", "start", "total_interest", "solved", "status",
                      "message", "notes", "warnings"])
    for number, row in enumerate(rows, start=2):
        amount = float(row["present-value"]); rate = float(row["rate"])
        months = int(row["months"]); month, year = (int(x) for x in row["start"].split("/"))
        i = rate / 1200.0
        payment = math.trunc(amount / ((1 - power(1 + i, -months)) / i) * 100 + 0.5) / 100
        if not schedule:
            balance = amount; total = 0.0
            for k in range(months):
                interest = balance * rate / 1200.0
                balance = balance - payment + interest
                total += interest
            out.writerow([number, "loan", cents(amount), cents(rate), months, "months",
                          cents(payment), "%04d-%02d" % (year, month), cents(total), "payment",
                          "ok", "", "", ""])
            continue
        balance = amount
        for k in range(months):
            if balance <= payment:
                payment = i * balance + balance
            interest = i * balance
            principal = payment - interest
            out.writerow([number, "%04d-%02d" % (year, month), cents(balance), cents(principal),
                          cents(interest)])
            balance -= principal
            month += 1
            if month > 12:
                month, year = 1, year + 1
)";

// The same loans from a shell loop, a process a loan: python3 -c with the formula, or
// zentavo loan with the loan's options.
constexpr const char* kShellLoop = R"(
tail -n +2 "$1" | while IFS=, read -r amount rate months start; do
  if [ "$2" = python ]; then
    "$4" -c 'import math, sys
amount, rate, months = float(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3])
i = rate / 1200.0
print("%.2f" % (math.trunc(amount / ((1 - math.exp(-months * math.log(1 + i))) / i) * 100 + 0.5) / 100))' \
      "$amount" "$rate" "$months"
  else
    "$3" loan --present-value "$amount" --rate "$rate" --months "$months" --start "$start" -O csv
  fi
done
)";

struct Side {
  RunCost zentavo;
  RunCost python;
};

// Debian's python3 where it is, so that no wrapper on the PATH adds its start-up to
// each process; else the one on the PATH.
std::string Python() {
  return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

Side RunBoth(const std::string& program, const std::filesystem::path& dir,
             const std::filesystem::path& loans, bool schedule) {
  std::vector<std::string> zentavo = {program, "loan", "--input", loans.string(), "-O", "csv"};
  if (schedule) zentavo.emplace_back("--schedule");
  const std::vector<std::string> python = {Python(), "-c", kPythonLoop, loans.string(),
                                           schedule ? "schedule" : "payment"};
  return {TimeRun(zentavo, dir / "zentavo.csv"), TimeRun(python, dir / "python.csv")};
}

void Report(const char* what, long rows, long outputRows, const Side& side) {
  const auto perSecond = [&](const RunCost& cost) {
    return cost.seconds > 0 ? static_cast<double>(rows) / cost.seconds : 0;
  };
  std::printf(
      "%-34s %9ld %10ld | %9.2f s %12.0f rows/s %8ld KB | %9.2f s %12.0f rows/s %8ld KB"
      " | %6.1fx\n",
      what, rows, outputRows, side.zentavo.seconds, perSecond(side.zentavo),
      side.zentavo.maxResidentKb, side.python.seconds, perSecond(side.python),
      side.python.maxResidentKb,
      side.zentavo.seconds > 0 ? side.python.seconds / side.zentavo.seconds : 0);
}

// The rows of two CSV files that differ, header included; a row that only one of them
// has counts as differing.
long DifferingLines(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::ifstream first(a);
  std::ifstream second(b);
  std::string x;
  std::string y;
  long differing = 0;
  for (;;) {
    const bool hasX = static_cast<bool>(std::getline(first, x));
    const bool hasY = static_cast<bool>(std::getline(second, y));
    if (!hasX && !hasY) return differing;
    differing += (hasX != hasY || x != y) ? 1 : 0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: batch_bench ZENTAVO [payment rows] [schedule rows]\n");
    return 2;
  }
  const std::string program = std::filesystem::absolute(argv[1]).string();
  const long paymentRows = argc > 2 ? std::max(1L, std::atol(argv[2])) : 1000000;
  const long scheduleRows = argc > 3 ? std::max(1L, std::atol(argv[3])) : 10000;
  const test_kit::RunDirectory dir("zentavo-batch-bench", test_kit::SettingsFile::None);

  std::printf("%-34s %9s %10s | %-44s | %-44s | %s\n", "", "input", "output", "zentavo --input",
              "python3 loop, csv module", "python/zentavo");
  std::printf("%-34s %9s %10s | %9s   %12s        %8s    | %9s   %12s        %8s    |\n", "",
              "rows", "rows", "time", "input", "max RSS", "time", "input", "max RSS");
  struct Case {
    const char* what;
    long rows;
    bool schedule;
  };
  const Case cases[] = {
      {"loan payments", paymentRows / 10, false},
      {"loan payments", paymentRows, false},
      {"360-month schedules", scheduleRows / 10, true},
      {"360-month schedules", scheduleRows, true},
  };
  for (const Case& c : cases) {
    const std::filesystem::path loans = dir.Path() / "loans.csv";
    WriteLoans(loans, c.rows, c.schedule);
    const Side side = RunBoth(program, dir.Path(), loans, c.schedule);
    if (side.zentavo.seconds < 0 || side.python.seconds < 0) {
      std::fprintf(stderr, "%s: a run failed\n", c.what);
      return 1;
    }
    Report(c.what, c.rows, c.schedule ? c.rows * 360 : c.rows, side);
    const long differing = DifferingLines(dir.Path() / "zentavo.csv", dir.Path() / "python.csv");
    if (differing != 0)
      std::printf("%34s %ld lines differ from the Python loop's\n", "", differing);
  }

  // A process a loan, as a shell loop runs them: the first hundred loans alone.
  const long sample = std::min(paymentRows, 100L);
  const std::filesystem::path loans = dir.Path() / "loans.csv";
  WriteLoans(loans, sample, false);
  const std::string script = kShellLoop;
  const RunCost pythonLoop =
      TimeRun({"sh", "-c", script, "sh", loans.string(), "python", program, Python()},
              dir.Path() / "a.txt");
  const RunCost zentavoLoop =
      TimeRun({"sh", "-c", script, "sh", loans.string(), "zentavo", program, Python()},
              dir.Path() / "b.txt");
  if (pythonLoop.seconds < 0 || zentavoLoop.seconds < 0) {
    std::fprintf(stderr, "the shell loops failed\n");
    return 1;
  }
  std::printf("\nA process a loan from a shell loop, on %ld loans:\n", sample);
  std::printf("  python3 -c per loan   %9.2f s %9.0f rows/s\n", pythonLoop.seconds,
              static_cast<double>(sample) / pythonLoop.seconds);
  std::printf("  zentavo loan per loan %9.2f s %9.0f rows/s\n", zentavoLoop.seconds,
              static_cast<double>(sample) / zentavoLoop.seconds);
  return 0;
}
