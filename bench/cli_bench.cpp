// The subcommands from start to exit: the real zentavo started with a subcommand's
// arguments, standard output to /dev/null, until it ends; --version for comparison.
//   cli_bench build/zentavo [runs]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "timed_run.h"

namespace {

// One run from the spawn to its end, in milliseconds; negative when it failed.
double TimeOneRun(const std::vector<std::string>& args) {
  const bench::RunCost cost = bench::TimeRun(args);
  // A failed run stays exactly -1 rather than being scaled, and main tests for any value below
  // zero.
  return cost.seconds < 0 ? -1 : cost.seconds * 1000;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: cli_bench ZENTAVO [runs]\n");
    return 2;
  }
  const std::string program = argv[1];
  // Text that is not a number gives 0 from atoi, which max raises to 1, so each case has at least
  // one time and neither the division by runs nor times.back() meets an empty set.
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
  struct Case {
    const char* name;
    std::vector<std::string> args;
  };
  const std::vector<Case> cases = {
      {"--version", {"--version"}},
      {"loan payment", {"loan", "--present-value", "100000", "--rate", "10", "--years", "30"}},
      {"loan schedule, 360 payments",
       {"loan", "--present-value", "100000", "--rate", "10", "--years", "30", "--start", "1/1990",
        "--schedule"}},
      {"withdrawal rate search",
       {"withdrawal", "--withdrawal", "86.07", "--principal", "1000", "--months", "12",
        "--frequency", "monthly"}},
      {"irr, fifteen flows", {"irr",  "--estimate", "10",   "--investment", "10000", "1500", "1500",
                              "1500", "1500",       "1500", "1500",         "1500",  "1500", "1500",
                              "1500", "1500",       "1500", "1500",         "1500",  "1500"}},
  };
  std::printf("%-30s %10s %10s %10s  (%d runs, start to exit)\n", "subcommand", "mean ms",
              "median ms", "max ms", runs);
  for (const Case& c : cases) {
    // The case lists hold only what follows the program name, so the path goes in first as the
    // first argument.
    std::vector<std::string> args = {program};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::vector<double> times;
    // No warm-up run is dropped: a slow first start counts in the mean and can be the max.
    for (int i = 0; i < runs; ++i) {
      const double ms = TimeOneRun(args);
      if (ms < 0) {
        std::fprintf(stderr, "%s: the run failed\n", c.name);
        return 1;
      }
      times.push_back(ms);
    }
    // Both the median's index and back() as the maximum rely on ascending order.
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times)
      sum += t;
    // With an even count the median is the upper of the two middle times: 200 runs take index 100,
    // the 101st smallest.
    std::printf("%-30s %10.2f %10.2f %10.2f\n", c.name, sum / runs, times[times.size() / 2],
                times.back());
  }
  return 0;
}
