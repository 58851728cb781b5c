// A Latin-1 locale (en_US.ISO-8859-1) made with localedef in a folder of its own, for
// the tests of the fallback without UTF-8: the system need not have the locale, only
// localedef and its sources (Debian's locales package). A program finds it with
// LOCPATH set to the folder.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test_kit {

inline constexpr const char* kLatin1Locale = "en_US.ISO-8859-1";

// True when the locale is in dir (made now), false when localedef cannot make it.
inline bool MakeLatin1Locale(const std::filesystem::path& dir) {
  const std::string out = (dir / kLatin1Locale).string();
  std::vector<std::string> args = {"localedef", "-i", "en_US", "-f", "ISO-8859-1", out};
  std::vector<char*> argv;
  for (std::string& arg : args) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, "localedef", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  // Warnings give exit status 1 with the locale made.
  return WIFEXITED(status) && WEXITSTATUS(status) <= 1 &&
         std::filesystem::exists(std::filesystem::path(out) / "LC_CTYPE");
}

}  // namespace test_kit
