// libFuzzer target: the whole program under arbitrary keys (program_check.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "program_check.h"

// Returning 0 lets the fuzzer go on to its next input; abort kills the process, which libFuzzer
// reports as a crash and saves the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure = CheckProgramInput(std::span(data, size));
  if (!failure.empty()) {
    std::fprintf(stderr, "zentavo program check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
