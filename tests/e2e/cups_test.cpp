// A schedule page printed through the real print system: a private cupsd of the
// test's own (its own configuration, a socket in a temporary directory, a queue
// whose backend writes each job to a file), the program started with CUPS_SERVER
// and PRINTER naming them. The user's own print system is never touched. Without
// the CUPS packages the test is skipped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/main_screen.h"
#include "e2e/steps.h"
#include "e2e/tmux_session.h"
#include "kit/run_directory.h"

namespace {

namespace fs = std::filesystem;
using e2e::AtMainScreen;
using e2e::Clock;
using e2e::Screen;
using e2e::Shows;
using e2e::Step;
using e2e::TmuxSession;
using test_kit::ReadFileBytes;

constexpr char kCupsd[] = "/usr/sbin/cupsd";
constexpr char kLpadmin[] = "/usr/sbin/lpadmin";
constexpr char kServerBin[] = "/usr/lib/cups";

// The private print server, ended with the test.
class PrivateCups {
 public:
  // The folders, the backend and both configuration files have to be complete before Start,
  // because cupsd reads them as it comes up.
  PrivateCups() {
    // cupsd runs jobs as the lp user, who must reach the backend and its output.
    fs::permissions(Dir(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    for (const char* sub : {"etc", "spool", "tmp", "cache", "state", "log", "out"}) {
      fs::create_directory(Dir() / sub);
    }
    // The backend runs as lp and creates its files here, so the folder must be writable for a user
    // who does not own it.
    fs::permissions(Dir() / "out", fs::perms::all);
    // cupsd looks for backends under its ServerBin folder, so the installed tree is copied to let
    // one be added without changing the system's own.
    fs::copy(kServerBin, Dir() / "serverbin",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const fs::path backend = Dir() / "serverbin" / "backend" / "testfile";
    // Called without arguments, a backend describes its device. For a job, the first argument is
    // the job number and the sixth, if given, the file to print; otherwise the data comes on
    // standard input. The output gets its final name by mv only when complete, so WaitForJob never
    // reads half a job.
    std::ofstream(backend) << "#!/bin/sh\n"
                              "if [ $# -eq 0 ]; then\n"
                              "  echo 'direct testfile \"Unknown\" \"Test file backend\"'; exit 0\n"
                              "fi\n"
                              "cat \"${6:--}\" > '"
                           << (Dir() / "out").string() << "'/job-$1.tmp && mv '"
                           << (Dir() / "out").string() << "'/job-$1.tmp '"
                           << (Dir() / "out").string() << "'/job-$1\n";
    // The execute bit for others matters: cupsd runs a backend that lacks it as root instead of
    // lp.
    fs::permissions(backend, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    socket_ = (Dir() / "cups.sock").string();
    // The policy asks for no password, so lpadmin can set up queues unattended. The only Listen
    // line names the socket, so no network port is opened.
    std::ofstream(Dir() / "etc" / "cupsd.conf")
        << "Listen " << socket_ << "\n"
        << "LogLevel warn\nBrowsing No\nWebInterface No\nDefaultPolicy default\n"
           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
           "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n  </Limit>\n"
           "</Policy>\n";
    std::ofstream files(Dir() / "etc" / "cups-files.conf");
    files << "ServerRoot " << (Dir() / "etc").string() << "\nServerBin "
          << (Dir() / "serverbin").string() << "\nDataDir /usr/share/cups\n"
          << "StateDir " << (Dir() / "state").string() << "\nCacheDir "
          << (Dir() / "cache").string() << "\nRequestRoot " << (Dir() / "spool").string()
          << "\nTempDir " << (Dir() / "tmp").string() << "\nAccessLog "
          << (Dir() / "log" / "access_log").string() << "\nErrorLog "
          << (Dir() / "log" / "error_log").string() << "\nPageLog "
          << (Dir() / "log" / "page_log").string() << "\nUser lp\nGroup lp\nSystemGroup root\n";
    // This stream has a name and would stay open until the constructor ends, with text perhaps
    // still in its buffer when cupsd reads the file. The unnamed streams above close at the end of
    // their statements.
    files.close();
    Start();
  }
  ~PrivateCups() {
    // The test matters because kill with -1 signals every process it may reach. Waiting for the
    // end comes before the members are destroyed, so the directory is not removed under a running
    // server.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }
  // A copy would end the same process a second time and remove the same directory.
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  bool Running() const { return pid_ > 0 && fs::exists(socket_); }
  const std::string& Socket() const { return socket_; }
  std::string Log() const { return ReadFileBytes(Dir() / "log" / "error_log"); }

  // After -p, the -E enables the queue and lets it accept jobs. The scheme in testfile:/job
  // selects the backend of that name. No printer model is given, so the bytes arrive unconverted.
  bool AddQueue(const std::string& name) const {
    return e2e::RunCommand({kLpadmin, "-h", socket_, "-p", name, "-E", "-v", "testfile:/job"})
               .exitCode == 0;
  }
  bool MakeDefault(const std::string& name) const {
    return e2e::RunCommand({kLpadmin, "-h", socket_, "-d", name}).exitCode == 0;
  }

  // The bytes of the first job the backend received, once it is complete.
  std::string WaitForJob() const {
    const auto deadline = Clock::now() + e2e::kDeadline;
    while (Clock::now() < deadline) {
      for (const auto& entry : fs::directory_iterator(Dir() / "out")) {
        const std::string name = entry.path().filename().string();
        // A job still being written is called job-1.tmp and is passed over until it becomes job-1.
        if (name.rfind("job-", 0) == 0 && entry.path().extension() != ".tmp") {
          return ReadFileBytes(entry.path());
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // An empty result means that no job came before the deadline.
    return {};
  }

 private:
  void Start() {
    const std::string conf = (Dir() / "etc" / "cupsd.conf").string();
    const std::string files = (Dir() / "etc" / "cups-files.conf").string();
    const std::string log = (Dir() / "log" / "cupsd.out").string();
    pid_ = fork();
    if (pid_ == 0) {
      const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int in = open("/dev/null", O_RDONLY);
      dup2(in, STDIN_FILENO);
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
      // With -f cupsd stays in the foreground, so the process number from fork remains the
      // server's and the destructor signals the right process.
      execl(kCupsd, kCupsd, "-f", "-c", conf.c_str(), "-s", files.c_str(),
            static_cast<char*>(nullptr));
      // Reached only when cupsd could not be started. _exit leaves without running the test
      // program's exit handlers in the child.
      _exit(127);
    }
    const auto deadline = Clock::now() + e2e::kDeadline;
    // The wait ends when the socket appears, the deadline passes or the child has exited. In the
    // last case pid_ becomes -1, so Running says no and the destructor has nothing to end.
    while (pid_ > 0 && !fs::exists(socket_) && Clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) pid_ = -1;  // it gave up
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  const fs::path& Dir() const { return run_.Path(); }

  // Goes with everything in it once cupsd has ended.
  test_kit::RunDirectory run_{"zentavo-cups", test_kit::SettingsFile::None};
  std::string socket_;
  pid_t pid_ = -1;
};

// Why the test cannot run here, or empty when it can.
std::string CupsMissing() {
  if (!fs::exists(kCupsd) || !fs::exists(kLpadmin) || !fs::exists("/usr/bin/lp") ||
      !fs::exists("/usr/bin/lpstat")) {
    return "the CUPS server and clients (Debian cups-daemon, cups-client) are not installed";
  }
  if (geteuid() != 0) return "a private cupsd that runs jobs as lp needs root";
  return {};
}

TEST(CupsPrinting, SchedulePageReachesAPrivateQueue) {
  // The check comes before PrivateCups is built, since its constructor already copies the CUPS
  // folder and starts the server.
  if (const std::string why = CupsMissing(); !why.empty()) GTEST_SKIP() << why;
  PrivateCups cups;
  ASSERT_TRUE(cups.Running()) << cups.Log();
  ASSERT_TRUE(cups.AddQueue("zentavo")) << cups.Log();

  TmuxSession session({"CUPS_SERVER=" + cups.Socket(), "PRINTER=zentavo"},
                      "CUPS_SERVER=\"$CUPS_SERVER\" PRINTER=zentavo \"$0\"; echo $? > exitcode");
  Screen screen;
  ASSERT_TRUE(AtMainScreen(session, &screen));
  // 1,000 at 12 % over 12 months from January 1990.
  ASSERT_TRUE(Step(session, "Enter", "Loan Amortization Calculations "));
  session.SendKeys("1000", true);
  session.SendKeys("Enter");
  session.SendKeys("12", true);
  session.SendKeys("Enter");
  session.SendKeys("Enter");
  ASSERT_TRUE(Step(session, "12", "Term of the Loan                             : 12", true));
  session.SendKeys("Enter");
  session.SendKeys("Down");
  ASSERT_TRUE(Step(session, "1", "1 = Jan etc)         : 1", true));
  session.SendKeys("Enter");
  ASSERT_TRUE(Step(session, "1990", ": 1990", true));
  session.SendKeys("Enter");
  for (int i = 0; i < 3; ++i) {
    session.SendKeys("Up");
  }
  // The payment for 1,000 at 1 % a month over 12 months comes to 88.85.
  ASSERT_TRUE(Step(session, "F1", "88.85"));
  ASSERT_TRUE(Step(session, "Right", "Yes"));
  ASSERT_TRUE(Step(session, "Enter", "Dec 1990"));
  ASSERT_TRUE(Step(session, "P", "Print Lender and Borrower Names? :No  Yes", true));
  ASSERT_TRUE(Step(session, "Enter", "Direct Output To Printer"));
  // Back on the page (shown once the page is written), then Esc ends the job with
  // its last sheet fed.
  session.SendKeys("Enter");
  ASSERT_TRUE(
      session.WaitFor([](const Screen& s) { return !Shows(s, "Direct Output To"); }, &screen))
      << screen.Plain();
  ASSERT_TRUE(Step(session, "Escape", "Total Interest"));

  const std::string job = cups.WaitForJob();
  // Searching backwards from position 0 can match only at the start, so the page must begin with
  // this line.
  EXPECT_EQ(job.rfind("Present Value of the Loan                    :  1,000.00\r\n", 0), 0u)
      << job;
  // The first month's interest is 1 % of 1,000, or 10.00, which leaves 78.85 of the 88.85 payment
  // for the principal.
  EXPECT_NE(job.find("\r\nJan 1990         1,000.00        78.85             10.00\r\n"),
            std::string::npos);
  EXPECT_NE(job.find("YTD Principal  =  1,000.00\r\n\f"), std::string::npos);
  EXPECT_EQ(job.back(), '\f');
  session.SendKeys("Escape");
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

// Without PRINTER or LPDEST the printer is ready when lpstat names a default
// destination, and F10 sends its form feed there.
TEST(CupsPrinting, F10FeedsTheDefaultDestination) {
  if (const std::string why = CupsMissing(); !why.empty()) GTEST_SKIP() << why;
  PrivateCups cups;
  ASSERT_TRUE(cups.Running()) << cups.Log();
  ASSERT_TRUE(cups.AddQueue("zentavo")) << cups.Log();
  ASSERT_TRUE(cups.MakeDefault("zentavo")) << cups.Log();
  // PRINTER and LPDEST are unset in the script because a value inherited from the tester's
  // environment would name a destination and the default would not be used.
  TmuxSession session(
      {"CUPS_SERVER=" + cups.Socket()},
      "unset PRINTER LPDEST; CUPS_SERVER=\"$CUPS_SERVER\" \"$0\"; echo $? > exitcode");
  ASSERT_TRUE(AtMainScreen(session));
  session.SendKeys("F10");
  // The form feed is the entire job, so nothing else may be sent with it.
  EXPECT_EQ(cups.WaitForJob(), "\f");
  session.SendKeys("C-q");
  EXPECT_EQ(session.WaitForExitCode(), 0);
}

}  // namespace
