/*
 * Tests the one-line text editor through scripted keys on a headless screen, and the FileExists
 * check on real files. EditText runs one edit and keeps the returned text, the Esc flag, the beeps
 * and the final screen; Field cuts the ":" and the cells after it out of a screen image. Tests of
 * the "_" mark use copies taken in mid-edit by {Snap}. The file tests need no screen, but a
 * working directory of their own.
 */
#include "input/text_editor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "headless/headless.h"
#include "input/field_screen.h"
#include "kit/run_directory.h"

namespace {

// Window position of the ":" mark; the text itself starts one column further right.
constexpr std::uint8_t kCol = 4;
constexpr std::uint8_t kRow = 2;

struct TextRun {
  TextLine text;
  bool escaped = false;
  int beeps = 0;
  ScreenImage screen;
};

// The text goes in and comes back through run.text, so the caller's string stays as it was. The
// window reset comes before the script is queued, as it starts from a fresh headless state.
TextRun EditText(const std::string& textIn, std::int16_t maxLen, bool upperCase,
                 const std::string& script) {
  StartTestWindow();
  HeadlessQueueKeys(script);
  TextRun run;
  run.text = textIn;
  EditTextField(kCol, kRow, run.text, maxLen, upperCase, run.escaped);
  run.beeps = HeadlessBellCount();
  run.screen = HeadlessScreen();
  return run;
}

// The ":" mark and the field's cells as the screen shows them.
std::string Field(const ScreenImage& image, int maxLen) {
  return WindowCells(image, kCol, kRow, maxLen + 1);
}

TEST(TextEditorTest, KeyScripts) {
  struct Case {
    const char* name;
    std::string textIn;
    std::int16_t maxLen;
    bool upperCase;
    std::string script;
    std::string textOut;
    bool escaped;
    int beeps;
    std::string shown;  // the field after the edit, without the ":"
  };
  // Typing stops at maxLen - 1, so 16 letters in a field of 15 give 14 characters and two beeps,
  // yet a text passed in may fill all 15 cells. Esc returns the old text but leaves the edited one
  // on the screen: "OLD.TXT" comes back while "OLD.NEW" is shown. "}" is accepted and "~", the
  // next code, is refused.
  const Case cases[] = {
      {"at most MaxLen - 1 characters", "", 15, false, "abcdefghijklmnop{Enter}", "abcdefghijklmn",
       false, 2, "abcdefghijklmn "},
      {"small letters as capitals", "", 15, true, "report1.txt{Enter}", "REPORT1.TXT", false, 0,
       "REPORT1.TXT    "},
      {"letters as typed", "", 30, false, "First Bank, Inc.{Enter}", "First Bank, Inc.", false, 0,
       "First Bank, Inc." + std::string(14, ' ')},
      {"appends to the text passed in", "AB", 15, false, "C{Enter}", "ABC", false, 0,
       "ABC            "},
      {"text passed in is cut to MaxLen", "ABCDEFGHIJKLMNOPQR", 15, false, "{Esc}",
       "ABCDEFGHIJKLMNO", true, 0, "ABCDEFGHIJKLMNO"},
      {"Ctrl+X empties the line", "OLD.TXT", 15, true, "{Ctrl+X}{Enter}", "", false, 0,
       std::string(15, ' ')},
      {"Esc keeps the old text", "OLD.TXT", 15, true, "{Bksp*3}NEW{Esc}", "OLD.TXT", true, 0,
       "OLD.NEW        "},
      {"Left, Delete and Ctrl+Backspace erase", "ABCD", 15, false, "{Left}{Del}{CtrlBksp}{Enter}",
       "A", false, 0, "A              "},
      {"erasing an empty line beeps", "", 15, false, "{Bksp}{Left}{Enter}", "", false, 2,
       std::string(15, ' ')},
      {"other keys beep", "AB", 15, false, "{Up}{Down}{F1}{Right}{Tab}~{Enter}", "AB", false, 6,
       "AB             "},
      {"highest typeable character", "", 15, false, "}{{ {Enter}", "}{ ", false, 0,
       "}{             "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextRun run = EditText(c.textIn, c.maxLen, c.upperCase, c.script);
    EXPECT_EQ(run.text, c.textOut);
    EXPECT_EQ(run.escaped, c.escaped);
    EXPECT_EQ(run.beeps, c.beeps);
    // The expected cells hold no "_", so this also checks that the mark is wiped when the field is
    // left.
    EXPECT_EQ(Field(run.screen, c.maxLen), ":" + c.shown);
    EXPECT_EQ(WindowAttr(run.screen, kCol, kRow), kNormalAttr);
    EXPECT_TRUE(HeadlessScriptDone());
  }
}

TEST(TextEditorTest, MarkShowsWhereTheNextCharacterGoes) {
  EditText("", 5, false,
           "{Snap}ab{Snap}cd{Snap}{Bksp}{Snap}{Bksp}{Snap}{Ctrl+X}{Snap}x{Snap}"
           "{Enter}");
  const auto& snaps = HeadlessSnapshots();
  ASSERT_EQ(snaps.size(), 7U);
  EXPECT_EQ(Field(snaps[0], 5), ":_    ");
  EXPECT_EQ(Field(snaps[1], 5), ":ab_  ");
  EXPECT_EQ(Field(snaps[2], 5), ":abcd_");  // four of five cells typed, the mark in the fifth
  EXPECT_EQ(Field(snaps[3], 5), ":abc_ ");
  EXPECT_EQ(Field(snaps[4], 5), ":ab_  ");
  // Ctrl+X clears the mark along with the text, and it comes back only with the next character,
  // unlike the empty field on entry.
  EXPECT_EQ(Field(snaps[5], 5), ":     ");
  EXPECT_EQ(Field(snaps[6], 5), ":x_   ");
}

TEST(TextEditorTest, FullTextPassedInShowsNoMark) {
  EditText("ABCDE", 5, false, "{Snap}{Bksp}{Snap}{Enter}");
  const auto& snaps = HeadlessSnapshots();
  ASSERT_EQ(snaps.size(), 2U);
  // The text takes up the last cell, so there is no room for the mark until a backspace frees it.
  EXPECT_EQ(Field(snaps[0], 5), ":ABCDE");
  EXPECT_EQ(Field(snaps[1], 5), ":ABCD_");
}

// Each test in a fresh empty working directory holding the folder "sub".
class FileExistsTest : public ::testing::Test {
 protected:
  FileExistsTest() { std::filesystem::create_directory(dir_.Path() / "sub"); }
  // The name is relative, so the file lands in the test's own working directory. The temporary
  // stream closes at the end of the statement, which puts the file on disk before the next check.
  static void Touch(const std::string& name) { std::ofstream(name) << "x"; }

 private:
  // The order of these two members matters: cwd_ needs the path of a finished dir_, and since
  // destruction runs in reverse, the working directory is given up before dir_ goes.
  test_kit::RunDirectory dir_{"zentavo-file-exists", test_kit::SettingsFile::None};
  test_kit::ScopedWorkingDirectory cwd_{dir_.Path()};
};

TEST_F(FileExistsTest, FilesOnly) {
  Touch("REPORT.TXT");
  // Real files under both spellings make sure that a false answer for the device name does not
  // come from a missing file.
  Touch("PRN");
  Touch("prn");
  EXPECT_TRUE(FileExists("REPORT.TXT"));
  EXPECT_FALSE(FileExists("MISSING.TXT"));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists("PRN"));  // the printer device, even where a file has its name
  EXPECT_FALSE(FileExists("prn"));
  EXPECT_FALSE(FileExists("Prn"));
  EXPECT_FALSE(FileExists("sub"));  // a directory is no file
  EXPECT_FALSE(FileExists("sub/MISSING.TXT"));
  // Opening a pipe for reading normally blocks until a writer appears, so a check that did so
  // would hang the test here.
  ASSERT_EQ(mkfifo("PIPE", 0600), 0);
  EXPECT_TRUE(FileExists("PIPE"));        // a pipe with no writer: answered at once, no wait
  EXPECT_TRUE(FileExists("report.txt"));  // whatever the case
}

}  // namespace
