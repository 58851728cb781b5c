/*
 * Tests the file functions on real files: finding names and paths whatever their case, reading a
 * file of an exact length, replacing a file, and opening the report's output after asking whether
 * its name is in use. Each test runs in a working directory of its own and uses relative names, so
 * it can list the directory afterwards to show that no temporary file was left. Results are
 * numeric codes, with 0 for success. Many cases put a pipe, device, folder or link where a plain
 * file is expected, and check that nothing behind it was touched.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kit/run_directory.h"
#include "kit/unprivileged.h"
#include "platform/text_output.h"

namespace fs = std::filesystem;

namespace {

// Runs each test in a fresh empty working directory.
class FilesTest : public ::testing::Test {
 protected:
  // Static, like Read, so that the captureless lambdas in the output test can call it without a
  // fixture object.
  static void Write(const std::string& name, const std::string& bytes) {
    test_kit::WriteFileBytes(name, bytes);
  }
  static std::string Read(const std::string& name) { return test_kit::ReadFileBytes(name); }
  // Lists only the top level, by bare name; a link counts as an entry whether or not it leads
  // anywhere.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_.Path()))
      names.insert(e.path().filename().string());
    return names;
  }

 private:
  // The order of these two members matters: cwd_ is built from dir_'s path, and as members are
  // destroyed in reverse order, it goes while the directory object still exists.
  test_kit::RunDirectory dir_{"zentavo-files", test_kit::SettingsFile::None};
  test_kit::ScopedWorkingDirectory cwd_{dir_.Path()};
};

// Files are added one at a time so that each step changes the answer. Capitals sort before small
// letters in byte order, so ZENTAVO2.DAT comes before zentavo2.dat, and it would come before
// Zentavo2.DAT too if an exact match did not win. The last line shows that a name must match in
// full, not just at its beginning.
TEST_F(FilesTest, NameIsFoundWhateverItsCase) {
  EXPECT_EQ(FindNameIgnoringCase("Zentavo2.DAT"), "");
  Write("zentavo2.dat", "x");
  EXPECT_EQ(FindNameIgnoringCase("Zentavo2.DAT"), "zentavo2.dat");
  EXPECT_EQ(FindNameIgnoringCase("ZENTAVO2.DAT"), "zentavo2.dat");
  Write("ZENTAVO2.DAT", "x");
  EXPECT_EQ(FindNameIgnoringCase("Zentavo2.DAT"), "ZENTAVO2.DAT");  // first in byte order
  Write("Zentavo2.DAT", "x");
  EXPECT_EQ(FindNameIgnoringCase("Zentavo2.DAT"), "Zentavo2.DAT");  // the exact name wins
  EXPECT_EQ(FindNameIgnoringCase("Zentavo2.DA"), "");
}

// Each part is looked up in the folder found so far. Once a part is missing, the rest stays as
// typed: NODIR/OUT/R.TXT keeps its OUT although out exists here. Dot parts are kept, and a doubled
// slash comes back as one.
TEST_F(FilesTest, PathIsFoundPartByPartWhateverItsCase) {
  fs::create_directories("out/deep");
  Write("out/r.txt", "x");
  Write("Both", "a file");
  fs::create_directory("both");
  Write("both/Z", "x");
  fs::create_directory_symlink("out", "link");
  const std::string here = fs::current_path().string();
  std::string upper = here;
  // Only a to z are raised, by the ASCII distance of 32, so digits, slashes and bytes outside
  // ASCII in the directory's own path stay the same.
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  struct Case {
    std::string typed, found;
  };
  const Case cases[] = {
      {"OUT/R.TXT", "out/r.txt"},
      {"OUT/NEW.TXT", "out/NEW.TXT"},        // a new file keeps the name as shown
      {"OUT/DEEP/R.TXT", "out/deep/R.TXT"},  // every folder found
      {"NODIR/R.TXT", "NODIR/R.TXT"},        // nothing matches: as shown
      {"NODIR/OUT/R.TXT", "NODIR/OUT/R.TXT"},
      {"BOTH/Z", "both/Z"},  // a folder only where a folder is meant
      {"BOTH", "Both"},      // otherwise the first in byte order
      {"LINK/R.TXT", "link/r.txt"},
      {"./OUT/../OUT//R.TXT", "./out/../out/r.txt"},
      {"OUT/", "out/"},
      {upper + "/OUT/R.TXT", here + "/out/r.txt"},  // absolute: from the root
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindPathIgnoringCase(c.typed), c.found) << c.typed;
  }
}

// A name is in use when something other than a folder stands there, even if it cannot be read or
// is a link to nothing. A link to a folder counts as a folder.
TEST_F(FilesTest, AnythingButADirectoryIsANameInUse) {
  fs::create_directory("sub");
  Write("sub/file", "x");
  ASSERT_EQ(mkfifo("PIPE", 0600), 0);  // answered at once: nothing is opened
  fs::create_symlink("nothing", "dangling");
  fs::create_symlink("sub", "dirlink");
  Write("locked", "x");
  // With no permissions at all, the file must still be reported, so the answer cannot depend on
  // being allowed to read it.
  fs::permissions("locked", fs::perms::none);
  struct Case {
    std::string name;
    bool inUse;
  };
  const Case cases[] = {{"SUB/FILE", true}, {"pipe", true},      {"DANGLING", true},
                        {"locked", true},   {"/dev/null", true}, {"SUB", false},
                        {"DIRLINK", false}, {"MISSING", false},  {"SUB/MISSING", false},
                        {"", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(NameInUse(c.name), c.inUse) << c.name;
  }
}

TEST_F(FilesTest, OnlyAFileOfTheExactLengthIsRead) {
  struct Case {
    std::string bytes;
    int code;
  };
  const Case cases[] = {{"", 100}, {"abc", 100}, {"abcde", 100}, {"abcd", 0}};
  for (const Case& c : cases) {
    Write("zentavo2.dat", c.bytes);
    // The nines are markers: after a refusal they must all still be there, so a file that is too
    // short or too long may not leave part of its bytes in the caller's buffer.
    std::array<std::uint8_t, 4> got = {9, 9, 9, 9};
    EXPECT_EQ(ReadExactFile("Zentavo2.DAT", got), c.code) << c.bytes;
    const std::array<std::uint8_t, 4> want = c.code == 0
                                                 ? std::array<std::uint8_t, 4>{'a', 'b', 'c', 'd'}
                                                 : std::array<std::uint8_t, 4>{9, 9, 9, 9};
    EXPECT_EQ(got, want) << c.bytes;
  }
  fs::remove("zentavo2.dat");
  std::array<std::uint8_t, 4> got{};
  EXPECT_EQ(ReadExactFile("Zentavo2.DAT", got), 2);
  fs::create_directory("ZENTAVO2.DAT");
  EXPECT_EQ(ReadExactFile("Zentavo2.DAT", got), 5);
  // The folder has to go before the pipe is made. Its capitals come first in byte order, so it
  // would be found instead, and the 5 below would say nothing about the pipe.
  fs::remove("ZENTAVO2.DAT");
  // A pipe with no writer is refused at once rather than waited on.
  ASSERT_EQ(mkfifo("zentavo2.dat", 0600), 0);
  EXPECT_EQ(ReadExactFile("Zentavo2.DAT", got), 5);
}

// What the settings name stands for is opened only once it is known to be a regular
// file: a pipe or a device is never opened, not even through a link (a watch on the
// pipe sees no open; a device is refused alike).
TEST_F(FilesTest, OnlyARegularFileIsOpenedForReading) {
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  struct Case {
    const char* name;
    std::string target;  // of the link Zentavo2.DAT, or the pipe itself when empty
  };
  const Case cases[] = {
      {"a pipe of that name", ""},
      {"a link to a pipe", "pipe"},
      {"a link to a device", "/dev/zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.target.empty()) {
      // The pipe itself is moved to the settings name here and moved back at the end of the pass,
      // because the next case needs it as the target of its link.
      fs::rename("pipe", "zentavo2.dat");
    } else {
      fs::create_symlink(c.target, "zentavo2.dat");
    }
    // Without IN_NONBLOCK the read below would wait forever in the good case, where no event
    // arrives; with it, read returns -1 at once.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch is set before the call under test, as inotify reports only what happens
    // afterwards. In the device case it still stands on the pipe, so there the code and the
    // untouched nines carry the check: /dev/zero would have delivered zeros.
    ASSERT_GE(inotify_add_watch(watch, c.target.empty() ? "zentavo2.dat" : "pipe", IN_OPEN), 0);
    std::array<std::uint8_t, 4> got = {9, 9, 9, 9};
    EXPECT_EQ(ReadExactFile("Zentavo2.DAT", got), 5);
    EXPECT_EQ(got, (std::array<std::uint8_t, 4>{9, 9, 9, 9}));
    std::array<char, 4096> events{};
    EXPECT_LT(read(watch, events.data(), events.size()), 0) << "the pipe was opened";
    close(watch);
    if (c.target.empty()) {
      fs::rename("zentavo2.dat", "pipe");
    } else {
      fs::remove("zentavo2.dat");
    }
  }
}

// The four bytes 30, 3, 79 and 1 are 1E, 03, 4F and 01 in hex. None of them is zero, so the
// expected text can be a plain C string. An existing file keeps its own spelling, zentavo2.dat, as
// well as its mode, here 0640.
TEST_F(FilesTest, ReplacingKeepsTheNameAndTheModeAndLeavesNoTemporary) {
  const std::array<std::uint8_t, 4> bytes = {30, 3, 79, 1};
  EXPECT_EQ(ReplaceFile("Zentavo2.DAT", bytes), 0);
  EXPECT_EQ(Read("Zentavo2.DAT"), "\x1E\x03\x4F\x01");
  EXPECT_EQ(Entries(), std::set<std::string>{"Zentavo2.DAT"});

  fs::remove("Zentavo2.DAT");
  Write("zentavo2.dat", "old");
  fs::permissions("zentavo2.dat",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(ReplaceFile("Zentavo2.DAT", bytes), 0);
  EXPECT_EQ(Read("zentavo2.dat"), "\x1E\x03\x4F\x01");
  EXPECT_EQ(Entries(), std::set<std::string>{"zentavo2.dat"});
  EXPECT_EQ(fs::status("zentavo2.dat").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The link must survive and the file it points to must get the bytes. Both folders are listed
// because a temporary could be left beside the link or beside the target.
TEST_F(FilesTest, ReplacingThroughALinkWritesItsTarget) {
  const std::array<std::uint8_t, 4> bytes = {30, 3, 79, 1};
  fs::create_directory("keep");
  Write("keep/colours", "old");
  fs::permissions("keep/colours", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("keep/colours", "Zentavo2.DAT");
  EXPECT_EQ(ReplaceFile("Zentavo2.DAT", bytes), 0);
  EXPECT_TRUE(fs::is_symlink("Zentavo2.DAT"));
  EXPECT_EQ(Read("keep/colours"), "\x1E\x03\x4F\x01");
  EXPECT_EQ(fs::status("keep/colours").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::directory_iterator("keep")->path().filename(), "colours");  // no temporary left
  EXPECT_EQ(Entries(), (std::set<std::string>{"Zentavo2.DAT", "keep"}));

  // A link to nothing yet makes its target, with the mode of a new file.
  fs::remove("Zentavo2.DAT");
  // With this mask a new file gets 0666 less 027, which is 0640. The mask belongs to the whole
  // process, so it is put back straight after the call, before the checks.
  const mode_t oldMask = umask(027);
  fs::create_symlink("keep/new", "zentavo2.dat");
  EXPECT_EQ(ReplaceFile("Zentavo2.DAT", bytes), 0);
  umask(oldMask);
  EXPECT_TRUE(fs::is_symlink("zentavo2.dat"));
  EXPECT_EQ(Read("keep/new"), "\x1E\x03\x4F\x01");
  EXPECT_EQ(fs::status("keep/new").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Run as root, a replacement that followed the link could swap the device for an ordinary file, so
// /dev/null is checked to be a character device still.
TEST_F(FilesTest, ALinkToADeviceIsNeitherReplacedNorItsModeCopied) {
  const std::array<std::uint8_t, 4> bytes = {30, 3, 79, 1};
  fs::create_symlink("/dev/null", "Zentavo2.DAT");
  EXPECT_EQ(ReplaceFile("Zentavo2.DAT", bytes), 5);
  EXPECT_TRUE(fs::is_symlink("Zentavo2.DAT"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(Entries(), std::set<std::string>{"Zentavo2.DAT"});
  // Links that go round in a circle are refused too.
  fs::create_symlink("loop-b", "loop-a");
  // The first link of the pair is made while its target does not exist yet, which symlinks allow.
  // For the circle only a nonzero code is required, not a particular one.
  fs::create_symlink("loop-a", "loop-b");
  EXPECT_NE(ReplaceFile("loop-a", bytes), 0);
  EXPECT_TRUE(fs::is_symlink("loop-a"));
}

// A link in a folder that is sticky and writable by all is followed only where the
// kernel's protected-links rule would follow it: a link of this user or of the
// folder's owner; elsewhere anyone's link is followed.
TEST_F(FilesTest, ALinkPlantedByAnotherUserInASharedFolderIsNotWrittenThrough) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to give a link to another user";
  constexpr uid_t kOther = 65534;  // nobody
  const std::array<std::uint8_t, 4> bytes = {30, 3, 79, 1};
  struct Case {
    const char* name;
    fs::perms folder;
    uid_t folderOwner, linkOwner;
    bool followed;
  };
  // This is mode 1777, as on a usual /tmp. The sticky bit and write permission for all must both
  // be present for the rule to apply, and the last two cases take away one each.
  const fs::perms shared = fs::perms::all | fs::perms::sticky_bit;
  const Case cases[] = {
      {"another user's link in a shared folder", shared, 0, kOther, false},
      {"own link in a shared folder", shared, 0, 0, true},
      {"the folder owner's link", shared, kOther, kOther, true},
      {"a folder writable by all, not sticky", fs::perms::all, 0, kOther, true},
      {"a sticky folder not writable by all", fs::perms::owner_all | fs::perms::sticky_bit, 0,
       kOther, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directory("keep");
    Write("keep/precious", "root's own file");
    fs::create_directory("shared");
    // A relative target is resolved from the folder that holds the link, hence the leading \"..\"
    // although keep is made here.
    fs::create_symlink("../keep/precious", "shared/Zentavo2.DAT");
    // lchown changes the owner of the link itself; chown would follow it and change the file in
    // keep instead.
    ASSERT_EQ(lchown("shared/Zentavo2.DAT", c.linkOwner, c.linkOwner), 0);
    ASSERT_EQ(chown("shared", c.folderOwner, c.folderOwner), 0);
    fs::permissions("shared", c.folder);
    fs::current_path("shared");
    // Read through the link only where it is written through: the target's length is
    // not the settings' (100), a link not followed is refused (5).
    std::array<std::uint8_t, 4> got{};
    // The read has to come before the replacement. The target is 15 bytes long now, which gives
    // 100 for a link that is followed; afterwards it would have the expected four bytes and give
    // 0.
    EXPECT_EQ(ReadExactFile("Zentavo2.DAT", got), c.followed ? 100 : 5);
    EXPECT_EQ(ReplaceFile("Zentavo2.DAT", bytes) == 0, c.followed);
    fs::current_path("..");
    EXPECT_TRUE(fs::is_symlink("shared/Zentavo2.DAT"));
    EXPECT_EQ(Read("keep/precious"), c.followed ? "\x1E\x03\x4F\x01" : "root's own file");
    // One entry in each folder, the link in one and its target in the other, means that no
    // temporary stayed behind in either, also after a refusal.
    EXPECT_EQ(std::distance(fs::directory_iterator("shared"), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator("keep"), fs::directory_iterator()), 1);
    fs::remove_all("shared");
    fs::remove_all("keep");
  }
}

// The report's open after the question: what NameInUse found is what is written, and
// where something else has taken its place meanwhile, nothing is written at all.
TEST_F(FilesTest, OutputOpensWhatWasAskedAbout) {
  // This folder stands for a place the report must never reach. Several cases lead a link there,
  // and its one file has to keep its bytes each time.
  fs::create_directory("elsewhere");
  Write("elsewhere/keep", "kept");
  struct Case {
    const char* name;
    std::string path;     // asked about, then opened
    std::string there;    // a file made before the question (none when empty)
    // A plain function pointer, so the lambdas can capture nothing and work on fixed names in the
    // current directory.
    void (*meanwhile)();  // between the question and the open
    bool inUse;
    int code;
    std::vector<std::pair<std::string, std::string>> after;  // files and their bytes
  };
  const Case cases[] = {
      {"a free name", "NEW.TXT", "", [] {}, false, 0, {{"NEW.TXT", "report"}}},
      {"a file appears",
       "NEW.TXT",
       "",
       [] { Write("NEW.TXT", "theirs"); },
       false,
       5,
       {{"NEW.TXT", "theirs"}}},
      {"a link appears",
       "NEW.TXT",
       "",
       [] { fs::create_symlink("elsewhere/keep", "NEW.TXT"); },
       false,
       5,
       {}},
      {"a file in another case appears",
       "NEW.TXT",
       "",
       [] { Write("new.txt", "theirs"); },
       false,
       0,
       {{"NEW.TXT", "report"}, {"new.txt", "theirs"}}},
      {"the file stays", "OLD.TXT", "old.txt", [] {}, true, 0, {{"old.txt", "report"}}},
      {"the file is replaced",
       "OLD.TXT",
       "old.txt",
       [] {
         // Renaming another file over old.txt keeps the name but puts a different file behind it.
         // The name alone would look unchanged, yet the open must give 5 and leave the newcomer's
         // bytes.
         Write("other", "other");
         fs::rename("other", "old.txt");
       },
       true,
       5,
       {{"old.txt", "other"}}},
      {"the file is swapped for a link",
       "OLD.TXT",
       "old.txt",
       [] {
         fs::rename("old.txt", "moved");
         fs::create_symlink("elsewhere/keep", "old.txt");
       },
       true,
       5,
       {{"moved", "mine"}}},
      {"its folder is swapped for a link",
       "OUT/R.TXT",
       "out/r.txt",
       [] {
         // Here the open succeeds, because the file asked about still exists, only under moved.
         // The report must follow that file and not the path, which now leads into elsewhere.
         fs::rename("out", "moved");
         fs::create_directory_symlink("elsewhere", "out");
       },
       true,
       0,
       {{"moved/r.txt", "report"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(fs::current_path())) {
      // remove_all deletes a link and not what it points to, so clearing up after a case leaves
      // elsewhere as it was.
      if (entry.path().filename() != "elsewhere") fs::remove_all(entry.path());
    }
    if (!c.there.empty()) {
      if (c.there.find('/') != std::string::npos)
        fs::create_directories(fs::path(c.there).parent_path());
      Write(c.there, "mine");
    }
    // The question comes first and the open follows with the same path, since the open is judged
    // against what the question found.
    EXPECT_EQ(NameInUse(c.path), c.inUse);
    c.meanwhile();
    ASSERT_EQ(OpenTextOutput(c.path), c.code);
    // Writing and closing are also done after a refused open. The text must then go nowhere, and
    // the close still reports 0.
    WriteOutputText("report");
    EXPECT_EQ(CloseTextOutput(), 0);
    for (const auto& [file, bytes] : c.after)
      EXPECT_EQ(Read(file), bytes) << file;
    EXPECT_EQ(Read("elsewhere/keep"), "kept");
    // A count of one catches a report created under a new name in elsewhere, which the check of
    // the kept bytes would miss.
    EXPECT_EQ(std::distance(fs::directory_iterator("elsewhere"), fs::directory_iterator()), 1);
  }
}

TEST_F(FilesTest, NewFileHasTheModeOfTheUmask) {
  const std::array<std::uint8_t, 4> bytes = {30, 3, 79, 1};
  for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
    // Each pass must start without the file, since replacing an existing one keeps its old mode
    // and the mask would have no effect.
    fs::remove("Zentavo2.DAT");
    const mode_t oldMask = umask(mask);
    EXPECT_EQ(ReplaceFile("Zentavo2.DAT", bytes), 0);
    umask(oldMask);
    struct stat info {};
    ASSERT_EQ(stat("Zentavo2.DAT", &info), 0);
    // The mask 07777 drops the file type from st_mode. The expected modes are 0644, 0600 and 0666
    // in turn.
    EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask) << mask;
  }
}

// The folder is found under its own spelling, and the refusal must leave it in place with no
// temporary beside it.
TEST_F(FilesTest, FailedReplaceLeavesWhatWasThere) {
  const std::array<std::uint8_t, 4> bytes = {30, 3, 79, 1};
  fs::create_directory("ZENTAVO2.DAT");
  EXPECT_EQ(ReplaceFile("Zentavo2.DAT", bytes), 5);
  EXPECT_TRUE(fs::is_directory("ZENTAVO2.DAT"));
  EXPECT_EQ(Entries(), std::set<std::string>{"ZENTAVO2.DAT"});
}

// Renaming over a file needs write permission only on the folder, so the file's own protection
// counts only if ReplaceFile looks at it. Root is not bound by permissions, which is why the call
// is made as another user; an empty result means that this was not possible, and the test is
// skipped.
TEST_F(FilesTest, WriteProtectedFileIsNotReplaced) {
  const std::array<std::uint8_t, 4> bytes = {30, 3, 79, 1};
  Write("Zentavo2.DAT", "old");
  fs::permissions("Zentavo2.DAT", fs::perms::owner_read);
  const fs::path file = fs::current_path() / "Zentavo2.DAT";
  const std::optional<bool> refused = test_kit::AsUnprivilegedUser(fs::current_path(), [&] {
    return chdir(file.parent_path().c_str()) == 0 && ReplaceFile("Zentavo2.DAT", bytes) == 5;
  });
  if (!refused) GTEST_SKIP() << "the test cannot run as a user whom permissions bind";
  EXPECT_TRUE(*refused);
  EXPECT_EQ(Read("Zentavo2.DAT"), "old");
  EXPECT_EQ(Entries(), std::set<std::string>{"Zentavo2.DAT"});
}

}  // namespace
