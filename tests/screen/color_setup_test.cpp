/*
 * Runs the program with and without a colour settings file and checks the dialog's screens, the
 * four bytes it stores and the colours in use afterwards. Scripts are put together by Pick and
 * Dialog, and the expected bytes by Bytes. ProgramRun run({}, false) starts in a directory without
 * the file, so the dialog comes first; a plain ProgramRun starts with the default file and reaches
 * the menu. ColorSettings and Snow are read after Run and describe the latest run. The later tests
 * take away permissions or put something else in the file's place, and expect the chosen colours
 * to hold for the run regardless.
 */
#include "screen/color_setup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "kit/unprivileged.h"

namespace fs = std::filesystem;

namespace {

// The highlight while no settings exist. A dialog opened from the menu uses the swapped text
// colours instead, such as 0x71, so HighlightedRow is of use on a first start only.
constexpr std::uint8_t kBar = 0x70;
// In order: text attribute, screen border colour, window border attribute and the no-snow flag.
const std::string kDefaults("\x17\x01\x4F\x01", 4);

// Keys that choose colour n in a list that starts on Black.
std::string Pick(int n) {
  // Black is entry 0 and already highlighted, so choosing it takes Enter alone.
  return n == 0 ? "{Enter}" : "{Down*" + std::to_string(n) + "}{Enter}";
}

// The whole dialog: text colour and background, screen border, frame colour and
// background, and the snow answer.
std::string Dialog(int text, int textBack, int border, int frame, int frameBack,
                   const std::string& snow = "n") {
  // The order must follow the dialog's questions, since nothing in the keys says which list they
  // are meant for.
  return Pick(text) + Pick(textBack) + Pick(border) + Pick(frame) + Pick(frameBack) + snow;
}

// Builds the string value by value, so that zero bytes count in its length and values above 127,
// such as 0xF7, can be given as plain numbers.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values)
    s += static_cast<char>(v);
  return s;
}

// The order of a directory listing is not defined; the tests expect one name at most, so they need
// no sorting.
std::vector<std::string> DirEntries(const ProgramRun& run) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(run.Dir())) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// The screen row (7 on) of the colour under the highlight; 0 when none or several.
int HighlightedRow(const ScreenImage& s) {
  int found = 0;
  for (int row = 7; row <= 22; ++row) {
    // Colour n stands in row 7 + n, so the sixteen colours end in row 22. A second highlighted row
    // turns the result to -1, which is returned as 0.
    if (ScreenAttrAt(s, row, 1) == kBar) found = found == 0 ? row : -1;
  }
  return found < 0 ? 0 : found;
}

// The main screen in the given colours: the interior, the frame and the border.
void ExpectMainScreenIn(const ScreenImage& s, std::uint8_t text, std::uint8_t border) {
  EXPECT_EQ(ScreenTextAt(s, 1, 35, 12), " Zentavo II ");
  // Row 1 is the frame and row 3 the interior. Both are expected in the text attribute; the window
  // border attribute plays no part here.
  EXPECT_EQ(ScreenAttrAt(s, 1, 1), text);
  EXPECT_EQ(ScreenAttrAt(s, 3, 40), text);
  EXPECT_EQ(s.border, border);
  EXPECT_FALSE(s.cursorShown);
}

TEST(ColorSetupTest, FirstStartShowsTheDialogOnBlack) {
  ProgramRun run({}, false);
  run.Run("{Snap}");
  ASSERT_EQ(run.SnapCount(), 1u);
  EXPECT_TRUE(MatchesGolden(run.Snap(0), "screen/golden/first_color_list.txt"));
  EXPECT_EQ(HighlightedRow(run.Snap(0)), 7);
}

TEST(ColorSetupTest, ChoicesMakeTheFileAndTheColours) {
  struct Case {
    std::string script;
    std::string bytes;
  };
  // An attribute is background * 16 + text: Yellow on Blue is 1 * 16 + 14 = 30. When text and
  // background are the same colour, the text moves on by three: 1 on 1 becomes 4 on 1, which is
  // 20, and 7 on 7 becomes 10 on 7, which is 122. Light Blue on Blue differs in the bright bit and
  // is kept. In the last byte y or Y gives 0, and the other keys tried give 1.
  const Case cases[] = {
      {Dialog(14, 1, 3, 15, 4), Bytes({30, 3, 79, 1})},  // Yellow on Blue, Cyan, White on Red
      {Dialog(1, 1, 0, 15, 4), Bytes({20, 0, 79, 1})},   // Blue on Blue becomes Red on Blue
      {Dialog(9, 1, 0, 15, 4), Bytes({25, 0, 79, 1})},   // Light Blue on Blue stays
      {Dialog(15, 0, 0, 15, 4), Bytes({15, 0, 79, 1})},  // White on Black
      {Dialog(15, 0, 0, 0, 7), Bytes({15, 0, 112, 1})},  // Black frame on Light Gray
      {Dialog(4, 4, 0, 7, 7), Bytes({71, 0, 122, 1})},   // both moved three colours on
      {Dialog(15, 0, 0, 15, 4, "Y"), Bytes({15, 0, 79, 0})},
      {Dialog(15, 0, 0, 15, 4, "y"), Bytes({15, 0, 79, 0})},
      {Dialog(15, 0, 0, 15, 4, "N"), Bytes({15, 0, 79, 1})},
      {Dialog(15, 0, 0, 15, 4, "{F1}"), Bytes({15, 0, 79, 1})},
      {Dialog(15, 0, 0, 15, 4, "{Esc}"), Bytes({15, 0, 79, 1})},
  };
  for (const Case& c : cases) {
    ProgramRun run({}, false);
    run.Run(c.script + "{Snap}");
    ASSERT_EQ(run.SnapCount(), 1u) << c.script;
    EXPECT_EQ(run.ReadFile("Zentavo2.DAT"), c.bytes) << c.script;
    // The directory must hold this one name, so a temporary file left behind would fail the test.
    EXPECT_EQ(DirEntries(run), std::vector<std::string>{"Zentavo2.DAT"}) << c.script;
    // The cast matters where char is signed, because a byte above 127 would turn negative.
    const auto byte = [&c](std::size_t i) { return static_cast<std::uint8_t>(c.bytes[i]); };
    ExpectMainScreenIn(run.Snap(0), byte(0), byte(1));
    // The file stores the absence of snow and Snow() its presence, so the two are opposite.
    EXPECT_EQ(Snow(), byte(3) == 0 ? 1 : 0) << c.script;
  }
}

TEST(ColorSetupTest, ListsWrapAndEachStartsOnBlack) {
  ProgramRun run({}, false);
  // PPH is two steps down and one up, which leaves the second colour highlighted. The Up before
  // Enter goes back to Black, so Black is the choice that opens the background list.
  run.Run(
      "{Up}{Snap}{Down}{Snap}PPH{Snap}"
      "{Up}{Enter}{Snap}{Up}{Snap}{Down}{Snap}");
  ASSERT_EQ(run.SnapCount(), 6u);
  EXPECT_EQ(HighlightedRow(run.Snap(0)), 22);  // White, from Black upwards
  EXPECT_EQ(ScreenTextAt(run.Snap(0), 22, 1, 6), "White ");
  EXPECT_EQ(HighlightedRow(run.Snap(1)), 7);  // down from White: Black
  EXPECT_EQ(HighlightedRow(run.Snap(2)), 8);  // "P" and "H" act as the cursor keys
  // The background list: eight colours, again from Black.
  const ScreenImage& back = run.Snap(3);
  EXPECT_TRUE(ScreenTextAt(back, 2, 1, 80)
                  .starts_with("For the following Selections use the Cursor Up and Cursor Down "));
  EXPECT_TRUE(ScreenTextAt(back, 3, 1, 80).starts_with("keys to highlight your choice. "));
  EXPECT_EQ(ScreenTextAt(back, 5, 1, 40), "Please Select the Text Background Color ");
  EXPECT_EQ(ScreenTextAt(back, 14, 1, 10), "LightGray ");
  // Eight colours fill rows 7 to 14, so row 15 must be blank and not hold a ninth colour from the
  // longer list.
  EXPECT_EQ(ScreenRowText(back, 15), std::string(80, ' '));
  EXPECT_EQ(HighlightedRow(back), 7);
  EXPECT_EQ(HighlightedRow(run.Snap(4)), 14);  // up from Black: Light Gray
  EXPECT_EQ(HighlightedRow(run.Snap(5)), 7);
}

TEST(ColorSetupTest, EachQuestionClearsItsWindowUnderTheInstructions) {
  ProgramRun run({}, false);
  // The first list is left on Yellow, so that a later list drawn over it would show.
  run.Run("{Snap}{Down*14}{Enter}{Snap}{Enter}{Snap}{Enter}{Snap}{Enter}{Snap}{Enter}{Snap}n");
  ASSERT_EQ(run.SnapCount(), 6u);
  struct Question {
    const char* heading;
    int colours;
  };
  const Question questions[] = {{"Please Select the Text Color", 16},
                                {"Please Select the Text Background Color", 8},
                                {"Please Select the Screen Border Color", 16},
                                {"Please Select the Window Border Color", 16},
                                {"Please Select the Window Border Background Color", 8}};
  // Fills a text up to the full row. It must not be longer than 80 characters, as the subtraction
  // is unsigned and would wrap to a huge count.
  const auto padded = [](std::string text) { return text + std::string(80 - text.size(), ' '); };
  for (std::size_t q = 0; q < 5; ++q) {
    const ScreenImage& s = run.Snap(q);
    EXPECT_EQ(ScreenRowText(s, 1), std::string(80, ' ')) << q;
    EXPECT_EQ(ScreenRowText(s, 2),
              padded("For the following Selections use the Cursor Up and Cursor Down"))
        << q;
    EXPECT_EQ(ScreenRowText(s, 3), padded("keys to highlight your choice.")) << q;
    EXPECT_EQ(ScreenRowText(s, 4), std::string(80, ' ')) << q;
    EXPECT_EQ(ScreenRowText(s, 5), padded(questions[q].heading)) << q;
    EXPECT_EQ(ScreenRowText(s, 6), std::string(80, ' ')) << q;
    EXPECT_EQ(ScreenRowText(s, 7), padded("Black")) << q;
    // Row 6 is the blank row above the lists, so 16 colours end in row 22 and 8 in row 14. The
    // rows from there to 25 must be blank, which shows that a short list has wiped the longer one
    // before it.
    const int last = 6 + questions[q].colours;
    EXPECT_EQ(ScreenRowText(s, last), padded(questions[q].colours == 16 ? "White" : "LightGray"))
        << q;
    for (int row = last + 1; row <= 25; ++row)
      EXPECT_EQ(ScreenRowText(s, row), std::string(80, ' ')) << q << "," << row;
    EXPECT_EQ(HighlightedRow(s), 7) << q;
    EXPECT_FALSE(s.cursorShown) << q;
  }
  // The snow question alone on a cleared screen, the cursor after it.
  const ScreenImage& snow = run.Snap(5);
  EXPECT_EQ(ScreenRowText(snow, 1), padded("Does your display have snow? (y/n)"));
  for (int row = 2; row <= 25; ++row)
    EXPECT_EQ(ScreenRowText(snow, row), std::string(80, ' ')) << row;
  EXPECT_TRUE(snow.cursorShown);
  EXPECT_EQ(snow.cursorRow, 1);
  // The question is 34 characters long and the cursor waits in the next column.
  EXPECT_EQ(snow.cursorCol, 35);
}

TEST(ColorSetupTest, EscAtTheFirstStartKeepsDefaultsForWhatWasNotChosen) {
  struct Case {
    std::string script;
    ColorSettingsRecord colours;
  };
  // Defaults fill in what was not reached, but a text colour already chosen is joined to the black
  // background of the list. So Yellow alone gives 0x0E, while black text would be 0 on 0 and moves
  // on by three to 0x03. The frame colour in the last row is treated the same way: White on Black
  // is 0x0F, not White on the default red.
  const Case cases[] = {
      {"{Esc}", {0x17, 1, 0x4F, 1}},
      {"{Down*3}{Esc}", {0x17, 1, 0x4F, 1}},     // a list left with Esc chooses nothing
      {Pick(14) + "{Esc}", {0x0E, 1, 0x4F, 1}},  // Yellow, on the black it was shown on
      {Pick(0) + "{Esc}", {0x03, 1, 0x4F, 1}},   // black on black would hide the text
      {Pick(14) + Pick(1) + Pick(3) + "{Esc}", {30, 3, 0x4F, 1}},
      {Pick(14) + Pick(1) + Pick(3) + Pick(15) + "{Esc}", {30, 3, 0x0F, 1}},
  };
  for (const Case& c : cases) {
    ProgramRun run({}, false);
    run.Run(c.script + "{Snap}");
    ASSERT_EQ(run.SnapCount(), 1u) << c.script;
    // Leaving early writes no file, so the next start would ask again.
    EXPECT_TRUE(DirEntries(run).empty()) << c.script;
    EXPECT_EQ(ColorSettings().TextAttribute, c.colours.TextAttribute) << c.script;
    EXPECT_EQ(ColorSettings().ScreenBorderColor, c.colours.ScreenBorderColor) << c.script;
    EXPECT_EQ(ColorSettings().WindowBorderAttribute, c.colours.WindowBorderAttribute) << c.script;
    EXPECT_EQ(ColorSettings().NoSnow, 1) << c.script;
    ExpectMainScreenIn(run.Snap(0), c.colours.TextAttribute, c.colours.ScreenBorderColor);
  }
}

TEST(ColorSetupTest, SettingsAreReadBackAtTheNextStart) {
  ProgramRun first({}, false);
  first.Run(Dialog(14, 1, 3, 15, 4, "y"));
  ASSERT_EQ(first.ReadFile("Zentavo2.DAT"), Bytes({30, 3, 79, 0}));
  // The same file under each spelling of its name.
  for (const char* name : {"Zentavo2.DAT", "zentavo2.dat", "ZENTAVO2.DAT", "Zentavo2.dat"}) {
    // Each spelling gets a directory of its own, so that just one file can be found. The first run
    // stays alive through the loop because its file is the source of the copies.
    ProgramRun next({}, false);
    next.WriteFile(name, first.ReadFile("Zentavo2.DAT"));
    // The snap comes without any dialog keys before it: the main screen must be there at once.
    next.Run("{Snap}");
    ASSERT_EQ(next.SnapCount(), 1u) << name;
    ExpectMainScreenIn(next.Snap(0), 30, 3);
    EXPECT_EQ(ColorSettings().WindowBorderAttribute, 79) << name;
    EXPECT_EQ(Snow(), 1) << name;
  }
}

TEST(ColorSetupTest, FileNotExactlyFourBytesIsReplacedByTheDialog) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // None, three and five bytes: one byte too few or too many counts as much as an empty file, even
  // though the first four bytes of the last row would make valid settings.
  const Case cases[] = {
      {"Zentavo2.DAT", ""},
      {"Zentavo2.DAT", Bytes({30, 3, 79})},
      {"zentavo2.dat", Bytes({30, 3, 79, 1, 0})},
  };
  for (const Case& c : cases) {
    ProgramRun run({}, false);
    run.WriteFile(c.name, c.bytes);
    // The snap comes before any answer and proves that the dialog opened; the answers after it
    // then replace the file.
    run.Run("{Snap}" + Dialog(15, 0, 0, 15, 4));
    ASSERT_GE(run.SnapCount(), 1u) << c.name;
    EXPECT_EQ(ScreenTextAt(run.Snap(0), 5, 1, 28), "Please Select the Text Color") << c.name;
    // The file keeps its name and now holds the four new bytes.
    EXPECT_EQ(DirEntries(run), std::vector<std::string>{c.name}) << c.name;
    EXPECT_EQ(run.ReadFile(c.name), Bytes({15, 0, 79, 1})) << c.name;
  }
}

TEST(ColorSetupTest, FileWhoseTextHidesInItsBackgroundIsReplacedByTheDialog) {
  // Black on black, light gray on light gray, and the same blinking.
  for (const int text : {0x00, 0x77, 0xF7}) {
    ProgramRun run({}, false);
    run.WriteFile("Zentavo2.DAT", Bytes({text, 1, 79, 1}));
    run.Run("{Snap}" + Dialog(15, 0, 0, 15, 4));
    ASSERT_GE(run.SnapCount(), 1u) << text;
    EXPECT_EQ(ScreenTextAt(run.Snap(0), 5, 1, 28), "Please Select the Text Color") << text;
    EXPECT_EQ(run.ReadFile("Zentavo2.DAT"), Bytes({15, 0, 79, 1})) << text;
  }
}

TEST(ColorSetupTest, FileThatCannotBeWrittenLeavesTheColoursForTheRun) {
  // A directory where the file should be: it can be neither read nor replaced.
  ProgramRun run({}, false);
  fs::create_directory(run.Dir() / "Zentavo2.DAT");
  run.Run(Dialog(14, 1, 3, 15, 4) + "{Snap}");
  ASSERT_EQ(run.SnapCount(), 1u);
  // Yellow on Blue and the Cyan border come from the dialog just answered, since there is no file
  // to take them from.
  ExpectMainScreenIn(run.Snap(0), 30, 3);
  EXPECT_TRUE(fs::is_directory(run.Dir() / "Zentavo2.DAT"));
  EXPECT_EQ(DirEntries(run), std::vector<std::string>{"Zentavo2.DAT"});  // no temporary left
}

// True when the permission bits stop this process from creating a file in dir.
TEST(ColorSetupTest, ReadOnlyDirectoryLeavesTheOldFileAndTheColoursForTheRun) {
  ProgramRun run({}, false);
  // Three bytes make the dialog run, and their colours differ from the answers below, so old and
  // new settings cannot be mistaken for each other.
  run.WriteFile("zentavo2.dat", Bytes({30, 3, 79}));
  // Without write permission on the directory no file can be created, renamed or removed in it,
  // though the old file itself keeps its own mode. Its bytes must stay the same all the same.
  fs::permissions(run.Dir(), fs::perms::owner_read | fs::perms::owner_exec);
  // Permission bits do not bind root, so the run is done as another user. An empty result means
  // that this was not possible, which is different from false, a check that failed.
  const std::optional<bool> held = test_kit::AsUnprivilegedUser(run.Dir(), [&run] {
    run.Run(Dialog(15, 1, 3, 15, 4) + "{Snap}");
    // The ASSERT macros return without a value and cannot stand in a lambda that returns bool.
    // EXPECT is used instead, and the if keeps Snap(0) from being asked for when there is no snap.
    EXPECT_EQ(run.SnapCount(), 1u);
    if (run.SnapCount() == 1) ExpectMainScreenIn(run.Snap(0), 0x1F, 3);
    EXPECT_EQ(run.ReadFile("zentavo2.dat"), Bytes({30, 3, 79}));
    EXPECT_EQ(DirEntries(run), std::vector<std::string>{"zentavo2.dat"});
    return !::testing::Test::HasFailure();
  });
  // Write permission must be back before the test ends, or the directory's files could not be
  // removed. It comes before the skip below, which returns at once.
  fs::permissions(run.Dir(), fs::perms::owner_all);
  if (!held) GTEST_SKIP() << "the test cannot run as a user whom permissions bind";
  EXPECT_TRUE(*held);
}

TEST(ColorSetupTest, UnreadableFileMakesTheDialogRun) {
  ProgramRun run({}, false);
  run.WriteFile("Zentavo2.DAT", Bytes({30, 3, 79, 1}));
  // The four bytes are valid settings, so the dialog can only come from the failure to read them.
  // The mode need not be put back: removing a file depends on the permissions of its directory.
  fs::permissions(run.Dir() / "Zentavo2.DAT", fs::perms::none);
  const std::optional<bool> held = test_kit::AsUnprivilegedUser(run.Dir(), [&run] {
    run.Run("{Snap}");
    EXPECT_EQ(run.SnapCount(), 1u);
    if (run.SnapCount() == 1) {
      EXPECT_EQ(ScreenTextAt(run.Snap(0), 5, 1, 28), "Please Select the Text Color");
    }
    return !::testing::Test::HasFailure();
  });
  if (!held) GTEST_SKIP() << "the test cannot run as a user whom permissions bind";
  EXPECT_TRUE(*held);
}

TEST(ColorSetupTest, LinkPlantedByAnotherUserInASharedFolderIsLeftAlone) {
  // Only a privileged process may give a link to another user, and the case depends on the link
  // having a different owner from the process.
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to give a link to another user";
  constexpr uid_t kNobody = 65534;
  ProgramRun run({}, false);
  // The target lies beside the run's directory, not in it, so DirEntries still expects the link
  // alone.
  const fs::path keep = run.Dir().string() + "-keep";
  fs::create_directory(keep);
  std::ofstream(keep / "precious") << "root's own file";
  fs::create_symlink(keep / "precious", run.Dir() / "Zentavo2.DAT");
  // lchown changes the owner of the link itself; chown would follow it and change the file it
  // points to.
  ASSERT_EQ(lchown((run.Dir() / "Zentavo2.DAT").c_str(), kNobody, kNobody), 0);
  fs::permissions(run.Dir(), fs::perms::all | fs::perms::sticky_bit);  // as /tmp is
  run.Run(Dialog(14, 1, 3, 15, 4) + "{Snap}");
  std::ifstream in(keep / "precious");
  // The extra parentheses keep this from being read as the declaration of a function.
  const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The content is already in kept, and the folder goes before the next ASSERT, which would leave
  // the test on a failure and the folder with it.
  fs::remove_all(keep);
  ASSERT_EQ(run.SnapCount(), 1u);
  ExpectMainScreenIn(run.Snap(0), 30, 3);  // the colours hold for the run
  EXPECT_EQ(kept, "root's own file");
  EXPECT_TRUE(fs::is_symlink(run.Dir() / "Zentavo2.DAT"));
  EXPECT_EQ(DirEntries(run), std::vector<std::string>{"Zentavo2.DAT"});
}

TEST(ColorSetupTest, ColourKeyInTheMenuRebuildsTheScreenInTheNewColours) {
  ProgramRun run;
  // The bar stands on item 2 when F1 is pressed, so that the last screen can show whether its
  // place outlives the rebuild.
  run.Run("{Down}{F1}{Snap}" + Dialog(14, 1, 3, 15, 4) + "{Snap}");
  ASSERT_EQ(run.SnapCount(), 2u);
  // The dialog covers the whole screen in the old colours.
  EXPECT_EQ(ScreenTextAt(run.Snap(0), 5, 1, 28), "Please Select the Text Color");
  EXPECT_EQ(ScreenAttrAt(run.Snap(0), 8, 1), 0x17);
  // The bar in the old colours is the text pair swapped, 0x17 turned into 0x71, and not the kBar
  // of a first start.
  EXPECT_EQ(ScreenAttrAt(run.Snap(0), 7, 1), 0x71);
  ExpectMainScreenIn(run.Snap(1), 30, 3);
  // A background has three bits, so yellow, 14, loses its bright bit and becomes 6 when the pair
  // is swapped: 0x1E turns into 0x61.
  EXPECT_EQ(ScreenAttrAt(run.Snap(1), 7, 26),
            0x61);  // the bar stays on item 2, in the swapped colours
  EXPECT_EQ(run.ReadFile("Zentavo2.DAT"), Bytes({30, 3, 79, 1}));
}

TEST(ColorSetupTest, EscInTheFirstListFromTheMenuChangesNothing) {
  // The semicolon has the character code that is the scan code of F1, so both must open the
  // dialog.
  for (const char* key : {"{F1}", ";"}) {
    ProgramRun run;
    // The highlight is moved before Esc, to check that a colour merely passed over is not taken.
    // Comparing whole screens also covers the bar, which must be back on item 2.
    run.Run(std::string("{Down}{Snap}") + key + "{Down*2}{Esc}{Snap}");
    ASSERT_EQ(run.SnapCount(), 2u) << key;
    EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(1))) << key;
    EXPECT_EQ(run.ReadFile("Zentavo2.DAT"), kDefaults) << key;
    EXPECT_EQ(DirEntries(run), std::vector<std::string>{"Zentavo2.DAT"}) << key;
  }
}

TEST(ColorSetupTest, ColourKeyDoesNothingOnAMonochromeDisplay) {
  HeadlessOptions mono;
  mono.monochrome = true;
  for (const char* key : {"{F1}", ";"}) {
    ProgramRun run(mono);
    // No dialog keys follow, so a dialog that opened would still be on the second snap and make
    // the two screens differ.
    run.Run(std::string("{Down}{Snap}") + key + "{Snap}");
    ASSERT_EQ(run.SnapCount(), 2u) << key;
    EXPECT_TRUE(SameScreen(run.Snap(0), run.Snap(1))) << key;
  }
}

}  // namespace
