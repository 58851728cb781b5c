// The report's dialogs and its failures: every way to cancel, the overwrite
// question, the printer not ready, and the output errors with their texts.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kit/unprivileged.h"
#include "loan/loan_report_fixture.h"

namespace {

// Seeing this text means that a report is being set up from the start, which is how the tests tell
// that the previous attempt was dropped.
constexpr char kNamesPrompt[] = "Print Lender and Borrower Names? :";

// The files of the run's directory that the report may have made.
std::vector<std::string> ReportFiles(const ScheduleRun& run) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(run.Dir())) {
    const std::string name = entry.path().filename().string();
    // The comparison is exact in case, so a stray "old.txt" beside OLD.TXT would be listed.
    // Subdirectories are not searched.
    if (name != "Zentavo2.DAT" && name != "OLD.TXT") names.push_back(name);
  }
  return names;
}

// Each row abandons the report at a different step. The first snap shows the state after the
// cancel, the second shows what the next P brings up, and the two closing Escs leave the prompt
// and then the schedule.
TEST(LoanReportDialogTest, CancelWritesNothingAndTheNextPAsksAgain) {
  struct Case {
    const char* name;
    std::string keys;  // after the first P
  };
  // In these scripts Enter alone takes No for the names and {Right}{Enter} takes Yes. The space
  // moves the device choice from the printer to the disk file. The overwrite question starts on
  // No, so a bare Enter cancels, and Esc cancels even with the bar on Yes.
  const Case cases[] = {
      {"Esc at the names prompt", "{Esc}"},
      {"Esc in the lender's name", "{Right}{Enter}Bank{Esc}"},
      {"Esc in the borrower's name", "{Right}{Enter}Bank{Enter}{Esc}"},
      {"Esc in the purpose", "{Right}{Enter}Bank{Enter}Me{Enter}{Esc}"},
      {"Esc in the device choice", "{Enter} {Esc}"},
      {"Esc in the file name", "{Enter} {Enter}new.txt{Esc}"},
      {"an empty file name", "{Enter} {Enter}{Enter}"},
      {"No to overwrite", "{Enter} {Enter}old.txt{Enter}{Enter}"},
      {"Esc to overwrite", "{Enter} {Enter}old.txt{Enter}{Right}{Esc}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScheduleRun run;
    // The file is there in every row, so the overwrite rows have something to ask about and the
    // others can show that it was left alone.
    run.WriteFile("OLD.TXT", "old");
    run.Run("P" + c.keys + "{Snap}P{Snap}{Esc}{Esc}");
    EXPECT_TRUE(run.Left());
    ASSERT_EQ(run.SnapCount(), 2u);
    // Back on the schedule with its legend, then the names prompt once more.
    EXPECT_FALSE(ShowsText(run.Snap(0), kNamesPrompt));
    EXPECT_TRUE(ShowsText(run.Snap(0), " P to Print "));
    EXPECT_TRUE(ShowsText(run.Snap(1), kNamesPrompt));
    EXPECT_TRUE(ReportFiles(run).empty());
    EXPECT_EQ(run.ReadFile("OLD.TXT"), "old");
    EXPECT_EQ(run.PrinterOutput(), "");
  }
}

// Esc comes at the device choice, after all three names were entered. The names must therefore
// survive a report that was cancelled, not just one that was written.
TEST(LoanReportDialogTest, NamesAreKeptForTheNextReport) {
  ScheduleRun run;
  run.Run("P{Right}{Enter}First Bank{Enter}Me{Enter}House{Enter}{Esc}P{Right}{Enter}{Snap}");
  EXPECT_TRUE(ShowsText(run.Snap(0), "Lending Institution's Name :First Bank_"));
}

TEST(LoanReportDialogTest, ExistingFileBlinksAndYesReplacesIt) {
  ScheduleRun run;
  run.WriteFile("OLD.TXT", "old");
  run.Run("P{Enter} {Enter}old.txt{Enter}{Snap}{Right}{Enter}{Esc}");
  EXPECT_TRUE(run.Left());
  const ScreenImage& question = run.Snap(0);
  EXPECT_TRUE(ShowsText(question, "Please Enter The Disk File Name :OLD.TXT"));
  EXPECT_TRUE(ShowsText(question, "Disk File Exists!  Overwrite old file? :No  Yes"));
  const std::string row = ScreenRowText(question, 20);
  // When the text is missing, find gives npos, which becomes -1 as an int, so col is 0 and the
  // assertion below stops the test before a wrong cell is read.
  const int col = static_cast<int>(row.find("Disk")) + 1;  // box characters are one cell
  ASSERT_GT(col, 0);
  // Bit 0x80 of a text attribute is the blink bit. The warning fills 17 cells and two blanks
  // follow, so col + 20 falls inside the word "Overwrite".
  EXPECT_NE(ScreenAttrAt(question, 20, col) & 0x80, 0) << "Disk File Exists! blinks";
  EXPECT_EQ(ScreenAttrAt(question, 20, col + 20) & 0x80, 0) << "the question does not";
  EXPECT_EQ(run.Bells(), 2);  // the warning, then the last page's beep after P
  // rfind with position 0 can match only at the start, so this asks whether the report's first
  // line has replaced the old bytes.
  EXPECT_EQ(run.ReadFile("OLD.TXT").rfind("Present Value of the Loan", 0), 0u);
}

// A file that may be written but not read would be missed by a check that tries to open it for
// reading, and would then be replaced without a question.
TEST(LoanReportDialogTest, FileThatCannotBeReadIsStillAskedAbout) {
  ScheduleRun run;
  run.WriteFile("OLD.TXT", "old");
  const auto writeOnly = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                         std::filesystem::perms::others_write;
  std::filesystem::permissions(run.Dir() / "OLD.TXT", writeOnly);
  // Root ignores permission bits, so the run needs another user. The lambda folds its checks into
  // one bool, and an empty optional means that it could not be run that way.
  const std::optional<bool> asked = test_kit::AsUnprivilegedUser(run.Dir(), [&run] {
    run.Run("P{Enter} {Enter}old.txt{Enter}{Snap}{Enter}{Esc}");  // No to the question
    return run.Left() && run.SnapCount() == 1 &&
           ShowsText(run.Snap(0), "Disk File Exists!  Overwrite old file? :No  Yes");
  });
  // Restored before the skip and before ReadFile, which needs to read the file again.
  std::filesystem::permissions(run.Dir() / "OLD.TXT", std::filesystem::perms::owner_all);
  if (!asked) GTEST_SKIP() << "the test cannot run as a user without root's rights";
  EXPECT_TRUE(*asked) << "the unreadable file was not asked about";
  EXPECT_EQ(run.ReadFile("OLD.TXT"), "old");
}

// The name is typed into a field of capitals, yet the directory on disk is "out". Parts that exist
// must be matched whatever their case, and a file that does not exist yet gets the capitals as
// typed.
TEST(LoanReportDialogTest, TypedPathIsFoundWhateverTheCaseOfItsParts) {
  {
    ScheduleRun run;
    std::filesystem::create_directory(run.Dir() / "out");
    run.Run("P{Enter} {Enter}out/r.txt{Enter}{Esc}");
    EXPECT_TRUE(run.Left());
    EXPECT_EQ(run.ReadFile("out/R.TXT").rfind("Present Value of the Loan", 0), 0u);
  }
  {
    // The file there under another case is the one asked about and replaced.
    ScheduleRun run;
    std::filesystem::create_directory(run.Dir() / "out");
    run.WriteFile("out/r.txt", "old");
    run.Run("P{Enter} {Enter}out/r.txt{Enter}{Snap}{Right}{Enter}{Esc}");
    EXPECT_TRUE(run.Left());
    ASSERT_EQ(run.SnapCount(), 1u);
    EXPECT_TRUE(ShowsText(run.Snap(0), "Please Enter The Disk File Name :OUT/R.TXT"));
    EXPECT_TRUE(ShowsText(run.Snap(0), "Disk File Exists!"));
    EXPECT_EQ(run.ReadFile("out/r.txt").rfind("Present Value of the Loan", 0), 0u);
    // One entry shows that the old file was replaced in place. A case-sensitive lookup would have
    // left R.TXT beside r.txt.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(run.Dir() / "out"),
                            std::filesystem::directory_iterator()),
              1);
  }
  {
    // An absolute path, and a device other than a terminal takes the report.
    ScheduleRun run;
    run.Run("P{Enter} {Enter}/dev/null{Enter}{Snap}{Right}{Enter}{Snap}{Esc}");
    EXPECT_TRUE(run.Left());
    ASSERT_EQ(run.SnapCount(), 2u);
    EXPECT_TRUE(ShowsText(run.Snap(0), "Disk File Exists!"));
    EXPECT_FALSE(ShowsText(run.Snap(1), "The problem is"));
  }
}

// Report names in a folder that is sticky and writable by all, as /tmp: entries of
// another user that shadow the user's own in another case, or that are put there
// while "Disk File Exists!" shows. The file written is the one asked about, and
// nothing of the other user's nor any other file of the user's is written. Run as
// root, the other user is "nobody"; otherwise the cases that need one are skipped.
enum class Owner { Own, Other };
struct ShadowEntry {
  std::string name;    // a folder when it ends in '/'
  std::string linkTo;  // a link when not empty
  Owner owner = Owner::Own;
};
ShadowEntry Mine(const std::string& name) {
  return {name, "", Owner::Own};
}
ShadowEntry Theirs(const std::string& name, const std::string& linkTo = "") {
  return {name, linkTo, Owner::Other};
}
struct ShadowCase {
  const char* name;
  std::vector<ShadowEntry> there;
  // Put there while the question shows; an entry of that name is moved aside to
  // name + ".old" first.
  std::optional<ShadowEntry> planted;
  std::string typed;
  bool asked;
  std::string written;  // empty when nothing is written
  std::string problem;
};

// The entry to plant when the question shows, and where.
std::optional<ShadowEntry> toPlant;
std::filesystem::path plantIn;

void MakeShadowEntry(const std::filesystem::path& folder, const ShadowEntry& entry) {
  const std::filesystem::path path = folder / entry.name;
  if (!entry.linkTo.empty()) {
    std::filesystem::create_symlink(entry.linkTo, path);
  } else if (entry.name.ends_with('/')) {
    std::filesystem::create_directory(path);
  } else {
    test_kit::WriteFileBytes(path, entry.owner == Owner::Own ? "mine" : "theirs");
    if (entry.owner == Owner::Other)
      std::filesystem::permissions(path, std::filesystem::perms(0666));
  }
  if (entry.owner == Owner::Other) {
    ASSERT_EQ(lchown(path.c_str(), test_kit::kNobody, test_kit::kNobody), 0) << path;
  }
}

void PlantAtTheQuestion() {
  if (!toPlant || !ShowsText(HeadlessScreen(), "Disk File Exists!")) return;
  const ShadowEntry entry = *toPlant;
  toPlant.reset();
  const std::filesystem::path path = plantIn / entry.name;
  if (std::filesystem::is_symlink(path) || std::filesystem::exists(path)) {
    std::filesystem::rename(path, plantIn / (entry.name + ".old"));
  }
  MakeShadowEntry(plantIn, entry);
}

TEST(LoanReportDialogTest, TheFileWrittenIsTheOneAskedAbout) {
  const std::string important = "home/important";
  const ShadowCase cases[] = {
      {"the own file in another case", {Mine("rep.txt")}, {}, "rep.txt", true, "rep.txt", ""},
      {"the own file spelt as shown",
       {Mine("rep.txt"), Mine("REP.TXT")},
       {},
       "rep.txt",
       true,
       "REP.TXT",
       ""},
      {"another user's file in another case beside the own",
       {Mine("rep.txt"), Theirs("Rep.txt")},
       {},
       "rep.txt",
       true,
       "rep.txt",
       ""},
      {"another user's file in another case alone: a new file",
       {Theirs("Rep.txt")},
       {},
       "rep.txt",
       false,
       "REP.TXT",
       ""},
      {"another user's file spelt as shown",
       {Theirs("REP.TXT")},
       {},
       "rep.txt",
       false,
       "",
       "File Access Denied."},
      {"a link in another case planted during the question",
       {Mine("rep2.txt")},
       Theirs("REP2.TXT", important),
       "rep2.txt",
       true,
       "rep2.txt",
       ""},
      {"a link to a folder planted during the question",
       {Mine("out/"), Mine("out/r.txt")},
       Theirs("OUT", "home"),
       "out/r.txt",
       true,
       "out/r.txt",
       ""},
      {"another user's link to a folder alone",
       {Theirs("OUT", "home")},
       {},
       "out/r.txt",
       false,
       "",
       "File Access Denied."},
      {"the file asked about swapped for a link during the question",
       {Mine("rep.txt")},
       ShadowEntry{"rep.txt", important, Owner::Own},
       "rep.txt",
       true,
       "",
       "File Access Denied."},
  };
  const bool otherUser = geteuid() == 0;
  for (const ShadowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const bool needsOther = std::any_of(c.there.begin(), c.there.end(), [](const ShadowEntry& e) {
      return e.owner == Owner::Other;
    });
    if (needsOther && !otherUser) continue;  // no other user to own the entries
    ScheduleRun run;
    const std::filesystem::path shared = run.Dir();
    std::filesystem::permissions(shared, std::filesystem::perms(01777));
    std::filesystem::create_directory(shared / "home");
    run.WriteFile(important, "important");
    for (const ShadowEntry& entry : c.there)
      MakeShadowEntry(shared, entry);
    toPlant = c.planted;
    if (toPlant && !otherUser) toPlant->owner = Owner::Own;
    plantIn = shared;
    run.SetWaitHook(&PlantAtTheQuestion);
    run.Run("P{Enter} {Enter}" + c.typed + "{Enter}{Snap}" + (c.asked ? "{Right}{Enter}" : "") +
            "{Snap}x{Esc}");
    EXPECT_TRUE(run.Left());
    ASSERT_EQ(run.SnapCount(), 2u);
    EXPECT_EQ(ShowsText(run.Snap(0), "Disk File Exists!"), c.asked);
    EXPECT_FALSE(toPlant) << "nothing was planted";
    if (c.problem.empty()) {
      EXPECT_FALSE(ShowsText(run.Snap(1), "The problem is"));
    } else {
      EXPECT_TRUE(ShowsText(run.Snap(1), "The problem is: " + c.problem));
    }
    // The report is in the file asked about, and every other file is as it was.
    if (!c.written.empty()) {
      EXPECT_EQ(run.ReadFile(c.written).rfind("Present Value of the Loan", 0), 0u);
    }
    EXPECT_EQ(run.ReadFile(important), "important");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared / "home"),
                            std::filesystem::directory_iterator()),
              1);
    for (ShadowEntry entry : c.there) {
      if (c.planted && entry.name == c.planted->name) entry.name += ".old";  // moved aside
      if (entry.name.ends_with('/') || entry.name == c.written) continue;
      if (entry.linkTo.empty()) {
        EXPECT_EQ(run.ReadFile(entry.name), entry.owner == Owner::Own ? "mine" : "theirs")
            << entry.name;
      } else {
        EXPECT_TRUE(std::filesystem::is_symlink(shared / entry.name)) << entry.name;
      }
    }
    if (c.planted) {
      EXPECT_TRUE(std::filesystem::is_symlink(shared / c.planted->name));
    }
  }
}

// "ABCDEFGHIJ.TXT" is 10 + 1 + 3 = 14 characters, so the final x of the script is refused with a
// bell and the name stays valid.
TEST(LoanReportDialogTest, FileNameIsCapitalsOfAtMost14Characters) {
  ScheduleRun run;
  run.Run("P{Enter} {Enter}abcdefghij.txtx{Enter}{Esc}");
  EXPECT_TRUE(run.Left());
  EXPECT_TRUE(run.HasFile("ABCDEFGHIJ.TXT"));
  EXPECT_EQ(run.Bells(), 2);  // the refused fifteenth character, the last page's beep
}

TEST(LoanReportDialogTest, PrinterNotReadyShowsTheSamePageAgain) {
  // Three pages from March; P on the first page moves on to the next one when
  // the page is printed, and stays when the printer is busy.
  const LoanCase loan{10000, 322.67, 10, 36, 3, 1990};
  HeadlessOptions busy;
  // No status bit is set, so the printer does not report NotBusy. That is handled quietly, with no
  // box and no bell, unlike the paper error in the next test.
  busy.printerStatus = 0;
  ScheduleRun notReady(busy);
  notReady.Run("P{Enter}{Enter}{Snap}", loan);
  ScheduleRun ready;
  ready.Run("P{Enter}{Enter}{Snap}", loan);
  EXPECT_EQ(ScreenRowText(notReady.Snap(0), 10).substr(3, 8), "Mar 1990");
  EXPECT_EQ(ScreenRowText(ready.Snap(0), 10).substr(3, 8), "Jan 1991");
  EXPECT_EQ(notReady.PrinterOutput(), "");
  EXPECT_EQ(notReady.Bells(), 0);
  EXPECT_FALSE(ShowsText(notReady.Snap(0), "The problem is"));
}

// One failing output and everything its error box must show, including how far the report had got
// by then.
struct ErrorCase {
  const char* name;
  HeadlessOptions options;
  std::string keys;   // after P and No to the names
  // " P to Print " means that the failure came before any output began; " Dumping Data To ..."
  // means that it came while writing.
  std::string title;  // the schedule's legend while the box shows
  std::string first;  // the box's first two lines
  std::string second;
  std::string problem;  // the I/O error text
};

TEST(LoanReportDialogTest, OutputErrorsShowTheirBoxAndTheNextPAsksAgain) {
  HeadlessOptions failing;
  failing.printerFails = true;
  HeadlessOptions noPaper;
  // Ready in every respect but the paper, so this status reaches the error box where a busy
  // printer would not.
  noPaper.printerStatus = PrinterBits::NotBusy | PrinterBits::Selected | PrinterBits::OutOfPaper;
  const std::string file[] = {"A file output error has occurred", "Please check your disk drive"};
  const std::string printer[] = {"A problem has occurred with your",
                                 "printer.  Please check the printer."};
  // A directory is refused with no overwrite question. The terminal and the full disk exist as
  // links, so their scripts answer Yes first. The terminal is then refused before output starts,
  // while /dev/full opens normally and fails only when written to.
  const ErrorCase cases[] = {
      {"a directory",
       {},
       " {Enter}sub{Enter}",
       " P to Print ",
       file[0],
       file[1],
       "File Access Denied."},
      {"a terminal",
       {},
       " {Enter}tty.txt{Enter}{Right}{Enter}",
       " P to Print ",
       file[0],
       file[1],
       "File Access Denied."},
      {"a missing directory",
       {},
       " {Enter}nodir/r.txt{Enter}",
       " P to Print ",
       file[0],
       file[1],
       "Path Not Found."},
      {"a full disk",
       {},
       " {Enter}full.txt{Enter}{Right}{Enter}",  // it is there: Yes to replace it
       " Dumping Data To FULL.TXT ",
       file[0],
       file[1],
       "Disk Write Error."},
      {"a failing print job", failing, "{Enter}", " Dumping Data To PRN ", printer[0], printer[1],
       "Device Write Fault."},
      {"a printer out of paper", noPaper, "{Enter}", " P to Print ", printer[0], printer[1],
       "Printer Out Of Paper"},
  };
  // A terminal of its own, which the report must not write over.
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  // The terminal's other end can be opened only after both calls. Without them the row could fail
  // for a reason other than the report's own refusal.
  ASSERT_EQ(grantpt(terminal), 0);
  ASSERT_EQ(unlockpt(terminal), 0);
  // Copied at once, because ptsname returns a buffer that a later call may overwrite.
  const std::string terminalName = ptsname(terminal);
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScheduleRun run(c.options);
    std::filesystem::create_directory(run.Dir() / "SUB");
    std::filesystem::create_symlink("/dev/full", run.Dir() / "FULL.TXT");
    std::filesystem::create_symlink(terminalName, run.Dir() / "TTY.TXT");
    // The x closes the box as "any key", and the P after it must start again at the names prompt.
    run.Run("P{Enter}" + c.keys + "{Snap}xP{Snap}{Esc}{Esc}");
    EXPECT_TRUE(run.Left());
    ASSERT_EQ(run.SnapCount(), 2u);
    const ScreenImage& box = run.Snap(0);
    // The expected text is padded to the full 38 cells, so leftovers from the screen beneath would
    // show up as a difference. A text longer than 38 would break the subtraction.
    EXPECT_EQ(ScreenTextAt(box, 15, 21, 38), c.first + std::string(38 - c.first.size(), ' '));
    EXPECT_EQ(ScreenTextAt(box, 16, 21, 38), c.second + std::string(38 - c.second.size(), ' '));
    // 16 is the length of "The problem is: "; what follows the error text is not compared.
    EXPECT_EQ(ScreenTextAt(box, 18, 21, 38).substr(0, 16 + c.problem.size()),
              "The problem is: " + c.problem);
    EXPECT_TRUE(ShowsText(box, " Press Any Key To Abort "));
    EXPECT_TRUE(ShowsText(box, c.title));
    EXPECT_TRUE(ShowsText(run.Snap(1), kNamesPrompt));
  }
  close(terminal);
}

TEST(LoanReportDialogTest, FileFailingInTheMiddleOfAPage) {
  ScheduleRun run;
  // The file may grow to 900 bytes: the header fits, the page does not.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Only the soft limit is lowered, which lets an ordinary process raise it again afterwards.
  small.rlim_cur = 900;
  // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it turns
  // into a failed write that the report can show. It has to be ignored before the limit applies
  // and restored after the limit is lifted, and both last only for the run since they affect the
  // whole process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  run.Run("P{Enter} {Enter}mid.txt{Enter}{Snap}x{Esc}");
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_TRUE(run.Left());
  ASSERT_EQ(run.SnapCount(), 1u);
  EXPECT_TRUE(ShowsText(run.Snap(0), "The problem is: Disk Write Error."));
  const std::string written = run.ReadFile("MID.TXT");
  // The bytes up to the limit stay in the file. The YTD lines close a page, so their absence shows
  // that the page was cut short.
  EXPECT_EQ(written.size(), 900u);
  EXPECT_EQ(written.find("YTD"), std::string::npos);
}

// The page itself prints without trouble; the job stays open until Esc ends it, and there it
// fails. The x closes the box and the schedule is left without another Esc. The form feed had
// already been sent by then.
TEST(LoanReportDialogTest, FailedEndOfThePrintJobOnEscIsShown) {
  ScheduleRun run;
  HeadlessFailNextPrintJobEnd();
  run.Run("P{Enter}{Enter}{Esc}{Snap}x");
  EXPECT_TRUE(run.Left());
  ASSERT_EQ(run.SnapCount(), 1u);
  EXPECT_TRUE(ShowsText(run.Snap(0), "The problem is: Device Write Fault."));
  EXPECT_EQ(run.PrinterOutput().back(), '\f');
}

}  // namespace
