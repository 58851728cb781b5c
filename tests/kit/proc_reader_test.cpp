// The /proc reader on this process and a child of its own, and when a process has
// ended: a zombie of another parent has, one of this process's own has not.
#include "kit/proc_reader.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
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
  EXPECT_FALSE(test_kit::HasEnded(child));  // not until this process waits for it
  EXPECT_FALSE(test_kit::IsGone(child));
  waitpid(child, nullptr, 0);
  EXPECT_EQ(test_kit::ProcessState(child), 0);
  EXPECT_TRUE(test_kit::HasEnded(child));
  EXPECT_TRUE(test_kit::IsGone(child));
}

TEST(ProcReaderTest, AZombieOfAnotherParentHasEnded) {
  // A child whose own child ends and is not waited for while it sleeps.
  std::array<int, 2> pipeEnds{};
  ASSERT_EQ(pipe(pipeEnds.data()), 0);
  const pid_t parent = fork();
  if (parent == 0) {
    const pid_t grandchild = fork();
    if (grandchild == 0) _exit(0);
    if (write(pipeEnds[1], &grandchild, sizeof grandchild) < 0) _exit(1);
    sleep(30);
    _exit(0);
  }
  ASSERT_GT(parent, 0);
  pid_t grandchild = -1;
  ASSERT_EQ(read(pipeEnds[0], &grandchild, sizeof grandchild),
            static_cast<ssize_t>(sizeof grandchild));
  close(pipeEnds[0]);
  close(pipeEnds[1]);
  EXPECT_TRUE(test_kit::WithinTime(test_kit::HasEnded, grandchild, std::chrono::seconds(10)));
  EXPECT_EQ(test_kit::ProcessState(grandchild), 'Z');
  EXPECT_FALSE(test_kit::IsGone(grandchild));
  EXPECT_FALSE(test_kit::HasEnded(parent));
  kill(parent, SIGKILL);
  waitpid(parent, nullptr, 0);
}

}  // namespace
