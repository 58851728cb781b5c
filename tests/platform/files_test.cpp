#include "platform/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs each test in a fresh empty working directory.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zentavo-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
      names.insert(e.path().filename().string());
    return names;
  }

 private:
  fs::path dir_, old_;
};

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

TEST_F(FilesTest, OnlyAFileOfTheExactLengthIsRead) {
  struct Case {
    std::string bytes;
    int code;
  };
  const Case cases[] = {{"", 100}, {"abc", 100}, {"abcde", 100}, {"abcd", 0}};
  for (const Case& c : cases) {
    Write("zentavo2.dat", c.bytes);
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
  fs::remove("ZENTAVO2.DAT");
  // A pipe with no writer is refused at once rather than waited on.
  ASSERT_EQ(mkfifo("zentavo2.dat", 0600), 0);
  EXPECT_EQ(ReadExactFile("Zentavo2.DAT", got), 5);
}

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
  const mode_t oldMask = umask(027);
  fs::create_symlink("keep/new", "zentavo2.dat");
  EXPECT_EQ(ReplaceFile("Zentavo2.DAT", bytes), 0);
  umask(oldMask);
  EXPECT_TRUE(fs::is_symlink("zentavo2.dat"));
  EXPECT_EQ(Read("keep/new"), "\x1E\x03\x4F\x01");
  EXPECT_EQ(fs::status("keep/new").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(FilesTest, ALinkToADeviceIsNeitherReplacedNorItsModeCopied) {
  const std::array<std::uint8_t, 4> bytes = {30, 3, 79, 1};
  fs::create_symlink("/dev/null", "Zentavo2.DAT");
  EXPECT_EQ(ReplaceFile("Zentavo2.DAT", bytes), 5);
  EXPECT_TRUE(fs::is_symlink("Zentavo2.DAT"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_EQ(Entries(), std::set<std::string>{"Zentavo2.DAT"});
  // Links that go round in a circle are refused too.
  fs::create_symlink("loop-b", "loop-a");
  fs::create_symlink("loop-a", "loop-b");
  EXPECT_NE(ReplaceFile("loop-a", bytes), 0);
  EXPECT_TRUE(fs::is_symlink("loop-a"));
}

TEST_F(FilesTest, NewFileHasTheModeOfTheUmask) {
  const std::array<std::uint8_t, 4> bytes = {30, 3, 79, 1};
  for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
    fs::remove("Zentavo2.DAT");
    const mode_t oldMask = umask(mask);
    EXPECT_EQ(ReplaceFile("Zentavo2.DAT", bytes), 0);
    umask(oldMask);
    struct stat info {};
    ASSERT_EQ(stat("Zentavo2.DAT", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask) << mask;
  }
}

TEST_F(FilesTest, FailedReplaceLeavesWhatWasThere) {
  const std::array<std::uint8_t, 4> bytes = {30, 3, 79, 1};
  fs::create_directory("ZENTAVO2.DAT");
  EXPECT_EQ(ReplaceFile("Zentavo2.DAT", bytes), 5);
  EXPECT_TRUE(fs::is_directory("ZENTAVO2.DAT"));
  EXPECT_EQ(Entries(), std::set<std::string>{"ZENTAVO2.DAT"});
}

TEST_F(FilesTest, WriteProtectedFileIsNotReplaced) {
  const std::array<std::uint8_t, 4> bytes = {30, 3, 79, 1};
  Write("Zentavo2.DAT", "old");
  fs::permissions("Zentavo2.DAT", fs::perms::owner_read);
  if (access("Zentavo2.DAT", W_OK) == 0) GTEST_SKIP() << "permissions do not bind root";
  EXPECT_EQ(ReplaceFile("Zentavo2.DAT", bytes), 5);
  EXPECT_EQ(Read("Zentavo2.DAT"), "old");
  EXPECT_EQ(Entries(), std::set<std::string>{"Zentavo2.DAT"});
}

}  // namespace
