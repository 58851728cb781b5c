// Checks that need a user whose rights the file permissions bind: run as root (as CI
// runs), the check runs in a child that first gives a folder and everything in it to
// the unprivileged user "nobody", then becomes that user; run as anyone else it runs
// in a child as that user. gtest failures inside the check print as usual; the check
// returns whether it held (for example !::testing::Test::HasFailure()).
#pragma once

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

namespace test_kit {

inline constexpr uid_t kNobody = 65534;

// Whether check held in the child, or nothing when the child could not become an
// unprivileged user. The child starts from "/", so a scoped working directory that
// comes back to a folder the user cannot enter does not fail.
inline std::optional<bool> AsUnprivilegedUser(const std::filesystem::path& folder,
                                              const std::function<bool()>& check) {
  constexpr int kCannotSwitch = 2;
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0) {
      std::error_code error;
      bool owned = lchown(folder.c_str(), kNobody, kNobody) == 0;
      for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
           owned && !error && it != std::filesystem::recursive_directory_iterator();
           it.increment(error)) {
        owned = lchown(it->path().c_str(), kNobody, kNobody) == 0;
      }
      if (!owned || error || setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 ||
          setuid(kNobody) != 0) {
        _exit(kCannotSwitch);
      }
    }
    if (chdir("/") != 0) _exit(kCannotSwitch);
    const bool held = check();
    std::fflush(stdout);
    _exit(held ? 0 : 1);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) == kCannotSwitch) {
    return std::nullopt;
  }
  return WEXITSTATUS(status) == 0;
}

}  // namespace test_kit
