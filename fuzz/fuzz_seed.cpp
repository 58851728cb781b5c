// Writes a fuzz input of the program target from a key script, for the seed corpus:
//   fuzz_seed <conditions byte> '<script>' > fuzz/corpus/program/name
// The script names keys as key scripts do ({Enter}, {F1}, {Down*3}, {Wait 1000}) and
// types other characters as they stand.
//   fuzz_seed --show <input file>
// runs the program check on an input and shows the outcome, the last screen and the
// files left;
//   fuzz_seed --replay <directory>...
// runs it on every input of the directories (a corpus) and names those that fail;
// --replay-keys does the same with the key decoder's check.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "key_decoder_check.h"
#include "program_check.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--show") {
    std::ifstream in(argv[2], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    const std::string failure = CheckProgramInput(bytes);
    std::cout << (failure.empty() ? "held\n" : "FAILED: " + failure + "\n") << LastRunScreen()
              << "files:\n"
              << LastRunFiles();
    return failure.empty() ? 0 : 1;
  }
  const bool replayKeys = argc >= 3 && std::string_view(argv[1]) == "--replay-keys";
  if (argc >= 3 && (std::string_view(argv[1]) == "--replay" || replayKeys)) {
    int inputs = 0, failed = 0;
    for (int i = 2; i < argc; ++i) {
      for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        ++inputs;
        const std::string failure =
            replayKeys ? CheckKeyDecoderInput(bytes) : CheckProgramInput(bytes);
        if (!failure.empty()) {
          ++failed;
          std::cout << "failed: " << entry.path().string() << "\n";
        }
      }
    }
    std::cout << inputs << " inputs, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
  }
  if (argc != 3) {
    std::cerr << "usage: fuzz_seed <conditions byte> '<script>'\n";
    return 2;
  }
  std::string out(1, static_cast<char>(std::strtol(argv[1], nullptr, 0)));
  const std::string_view script = argv[2];
  for (std::size_t i = 0; i < script.size(); ++i) {
    std::string name(1, script[i]);
    long repeat = 1;
    if (script[i] == '{' && (i + 1 >= script.size() || script[i + 1] != '{')) {
      const auto close = script.find('}', i);
      if (close == std::string_view::npos) {
        std::cerr << "unclosed {\n";
        return 2;
      }
      name = std::string(script.substr(i + 1, close - i - 1));
      if (const auto star = name.find('*'); star != std::string::npos) {
        repeat = std::strtol(name.c_str() + star + 1, nullptr, 10);
        name.resize(star);
      }
      i = close;
    } else if (script[i] == '{') {
      ++i;
    }
    const int byte = ProgramByteOfKey(name);
    if (byte < 0) {
      std::cerr << "no byte gives the key " << name << "\n";
      return 2;
    }
    out.append(static_cast<std::size_t>(repeat), static_cast<char>(byte));
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
