// libFuzzer target: the terminal key decoder over arbitrary bytes (key_decoder_check.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "key_decoder_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure = CheckKeyDecoderInput(std::span(data, size));
  if (!failure.empty()) {
    std::fprintf(stderr, "key decoder check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
