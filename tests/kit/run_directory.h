// A run's working directory: a fresh temporary folder, by default holding the colour
// settings file a start finds (so the program opens at its main menu), removed with
// everything in it when the run is over; and a scoped change of the working
// directory. Used by the headless harness, the schedule fixture, the fuzz check, the
// end-to-end tests and the benchmarks.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace test_kit {

inline constexpr std::string_view kSettingsFileName = "Zentavo2.DAT";
// Light gray on blue, blue border, white on red frames, no snow.
inline constexpr std::string_view kDefaultSettings{"\x17\x01\x4F\x01", 4};

// A new folder prefix-XXXXXX in the system's temporary folder; throws when none can
// be made.
inline std::filesystem::path MakeTemporaryFolder(std::string_view prefix) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / prefix).string().append("-XXXXXX");
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
  }
  return pattern;
}

// The file holding exactly these bytes.
inline void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file's bytes; empty when it cannot be read.
inline std::string ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

enum class SettingsFile { Default, None };

class RunDirectory {
 public:
  explicit RunDirectory(std::string_view prefix, SettingsFile settings = SettingsFile::Default)
      : path_(MakeTemporaryFolder(prefix)) {
    if (settings == SettingsFile::Default) WriteFile(kSettingsFileName, kDefaultSettings);
  }
  ~RunDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  RunDirectory(const RunDirectory&) = delete;
  RunDirectory& operator=(const RunDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  void WriteFile(std::string_view name, std::string_view bytes) const {
    WriteFileBytes(path_ / name, bytes);
  }
  std::string ReadFile(std::string_view name) const { return ReadFileBytes(path_ / name); }
  bool HasFile(std::string_view name) const { return std::filesystem::exists(path_ / name); }
  // The names of the files in the folder, sorted.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

// The working directory is dir while this lives, and the one before again when it
// goes, by an exception too.
class ScopedWorkingDirectory {
 public:
  explicit ScopedWorkingDirectory(const std::filesystem::path& dir)
      : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~ScopedWorkingDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(old_, ignored);
  }
  ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
  ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

 private:
  std::filesystem::path old_;
};

}  // namespace test_kit
