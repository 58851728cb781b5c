// The /proc reader on this process and a child of its own.
#include "kit/proc_reader.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

namespace {

TEST(ProcReaderTest, ReadsStateParentAndChildren) {
  // A command name with blanks and parentheses of its own.
  std::array<char, 17> name{};
  prctl(PR_GET_NAME, name.data());
  prctl(PR_SET_NAME, "a) S 1 (b");
  const auto self = test_kit::ReadProcessStat(getpid());
  prctl(PR_SET_NAME, name.data());
  ASSERT_TRUE(self.has_value());
  EXPECT_EQ(self->state, 'R');
  EXPECT_EQ(self->parent, getppid());
  EXPECT_GT(test_kit::ProcessStatusValue(getpid(), "VmRSS:"), 0);
  EXPECT_EQ(test_kit::ProcessStatusValue(getpid(), "NoSuchField:"), -1);
  EXPECT_GE(test_kit::OpenDescriptors(getpid()), 3);

  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  // Ended but not waited for: a zombie, still a child.
  siginfo_t info{};
  waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT);
  EXPECT_EQ(test_kit::ProcessState(child), 'Z');
  bool found = false;
  for (const test_kit::ChildProcess& c : test_kit::ChildProcesses(getpid()))
    found = found || c.pid == child;
  EXPECT_TRUE(found);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(test_kit::ProcessState(child), 0);
}

}  // namespace
