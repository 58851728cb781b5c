// Every fuzz input that ever failed, kept under fuzz/regressions/<target>/, and the
// seed corpus, replayed through the targets' checks in the normal build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "key_decoder_check.h"
#include "program_check.h"

namespace fs = std::filesystem;

namespace {

// A directory that cannot be opened sets the error code and gives an empty list instead of an
// exception, so a target may lack one of its two folders.
std::vector<fs::path> InputsIn(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
      files.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting makes the inputs replay in the same order
  // on each run.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> ReadInput(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <typename Check>
void ReplayAll(const std::string& target, Check check) {
  const fs::path root = ZENTAVO_FUZZ_DIR;
  int replayed = 0;
  for (const char* kind : {"regressions", "corpus"}) {
    for (const fs::path& file : InputsIn(root / kind / target)) {
      const std::vector<std::uint8_t> bytes = ReadInput(file);
      // A check returns an empty string when the input held. EXPECT rather than ASSERT lets the
      // remaining inputs run after a failure, each named by its file.
      EXPECT_EQ(check(std::span<const std::uint8_t>(bytes)), "") << file;
      ++replayed;
    }
  }
  // Without this a wrong root or target name would pass, having checked nothing.
  EXPECT_GT(replayed, 0) << "no inputs under " << root << " for " << target;
}

}  // namespace

TEST(FuzzReplay, KeyDecoderInputs) {
  ReplayAll("key_decoder", CheckKeyDecoderInput);
}

TEST(FuzzReplay, ProgramInputs) {
  ReplayAll("program", CheckProgramInput);
}
