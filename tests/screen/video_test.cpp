/*
 * Checks text output on an emulated machine: cells written, filled, saved and restored by row and
 * column, and where those operations stop. A test starts either from HeadlessReset followed by
 * DetectVideo, or from StartPatternScreen, whose known cells make a stray write show up. It then
 * calls a routine and compares HeadlessScreen snapshots, cell by cell or whole. Rows and columns
 * count from 1, and the screen acts as one run of 25 times 80 cells.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "screen/screen_fixture.h"
#include "screen/video.h"

namespace {

TEST(VideoTest, DetectsTheDisplay) {
  struct Case {
    bool monochrome;
    std::uint8_t mode;
    std::uint16_t segment;
    std::uint8_t adapter;
  };
  const Case cases[] = {
      {false, 3, 0xB800, 8},
      {true, 7, 0xB000, 7},
  };
  for (const Case& c : cases) {
    HeadlessOptions options;
    options.monochrome = c.monochrome;
    // The reset has to come first, since DetectVideo examines the machine that these options
    // describe.
    HeadlessReset(options);
    DetectVideo();
    EXPECT_EQ(BiosVideoMode(), c.mode);
    EXPECT_EQ(ScreenSegment(), c.segment) << c.monochrome;
    EXPECT_EQ(AdapterCode(), c.adapter) << c.monochrome;
    EXPECT_FALSE(SnowCheck()) << c.monochrome;
    EXPECT_EQ(ScreenRows(), 25);
    EXPECT_EQ(ScreenCols(), 80);
    EXPECT_EQ(MachineModel(), 0xFC);
    EXPECT_EQ(MachineSubmodel(), 0);
  }
}

// Where a text of a given length starts when centred between two columns: as a
// linear cell index, since a text longer than the span may start on the row above.
TEST(VideoTest, WriteCentredStartsAtTheRoundedDownMiddle) {
  struct Case {
    int left, right, length;
    int row, col;  // first cell written
  };
  // The start column is left + right + 1 - length, halved and rounded down: 82 - 12 = 70 gives 35,
  // and 82 - 73 = 9 gives 4. For 15 letters between 1 and 10 it is -3, hence -2; a division that
  // truncates would give -1, the start for 14 letters.
  const Case cases[] = {
      {1, 80, 12, 13, 35}, {1, 80, 73, 13, 4},  {1, 80, 80, 13, 1},  {1, 80, 1, 13, 40},
      {30, 50, 1, 13, 40}, {30, 50, 2, 13, 39}, {10, 20, 15, 13, 8},  // starts left of the span
      {1, 10, 14, 12, 79},                                            // column -1
      {1, 10, 15, 12, 78},                                            // column -2: rounded down
  };
  for (const Case& c : cases) {
    HeadlessReset();
    DetectVideo();
    WriteCentred(13, static_cast<std::uint8_t>(c.left), static_cast<std::uint8_t>(c.right), 0x1E,
                 std::string(static_cast<std::size_t>(c.length), 'X'));
    const ScreenImage s = HeadlessScreen();
    const std::size_t first = s.chars.find('X');
    const std::size_t last = s.chars.rfind('X');
    // Column -2 of row 13 is cell 12 * 80 - 3 = 957, the same cell as row 12, column 78: 11 * 80 +
    // 77.
    const std::size_t expected = static_cast<std::size_t>((c.row - 1) * 80 + (c.col - 1));
    EXPECT_EQ(first, expected) << c.left << ".." << c.right << " length " << c.length;
    EXPECT_EQ(last - first + 1, static_cast<std::size_t>(c.length));
  }
}

TEST(VideoTest, KeepAttributesWritesCharactersOnly) {
  struct Case {
    std::function<void(std::uint16_t)> write;
    int col;  // a column of row 4 the write covers
  };
  const Case cases[] = {
      {[](std::uint16_t a) { WriteStringAt(4, 10, a, "title"); }, 10},
      {[](std::uint16_t a) { WriteCentred(4, 1, 80, a, "title"); }, 38},
      {[](std::uint16_t a) { FillBlock(4, 10, 3, 6, a, 0xCD); }, 15},
  };
  for (const Case& c : cases) {
    // The second value carries a usable colour, 0x1E, below a set top bit, so the rule is shown to
    // hold for more than the named constant.
    for (const std::uint16_t attr : {kKeepAttributes, std::uint16_t{0x801E}}) {
      StartPatternScreen();
      const ScreenImage before = HeadlessScreen();
      c.write(attr);
      const ScreenImage after = HeadlessScreen();
      EXPECT_EQ(after.attrs, before.attrs);
      // Proves that the write took place; without it, a routine that did nothing would pass the
      // attribute check.
      EXPECT_NE(after.chars, before.chars);
    }
    StartPatternScreen();
    c.write(0x1E);
    EXPECT_EQ(ScreenAttrAt(HeadlessScreen(), 4, c.col), 0x1E);
  }
}

TEST(VideoTest, EmptyTextAndEmptyBlocksTouchNothing) {
  std::array<std::uint8_t, 16> buffer{};
  // The marker value reveals a save that stores anything for a block with no rows or no columns.
  buffer.fill(0xAA);
  const std::vector<std::function<void()>> calls = {
      [] { WriteStringAt(5, 5, 0x1E, ""); },     [] { WriteCentred(5, 1, 80, 0x1E, ""); },
      [] { FillBlock(5, 5, 0, 10, 0x1E, 'x'); }, [] { FillBlock(5, 5, 10, 0, 0x1E, 'x'); },
      [&] { RestoreBlock(5, 5, 0, 4, buffer); }, [&] { RestoreBlock(5, 5, 2, 0, buffer); },
      [&] { SaveBlock(5, 5, 0, 4, buffer); },    [&] { SaveBlock(5, 5, 2, 0, buffer); },
  };
  for (const auto& call : calls) {
    StartPatternScreen();
    const ScreenImage before = HeadlessScreen();
    call();
    EXPECT_TRUE(SameScreen(before, HeadlessScreen()));
    for (std::uint8_t b : buffer)
      EXPECT_EQ(b, 0xAA);
  }
}

TEST(VideoTest, SavedBlockIsCellsInRowOrderAndRestoresExactly) {
  StartPatternScreen();
  const ScreenImage before = HeadlessScreen();
  std::vector<std::uint8_t> buffer(4 * 7 * 2);
  SaveBlock(6, 20, 4, 7, buffer);
  EXPECT_EQ(buffer[0], CellChar(6, 20));
  EXPECT_EQ(buffer[1], CellAttr(6, 20));
  // Row 8 is two rows into the block and column 23 three cells along, so the cell is number 2 * 7
  // + 3 = 17 and its bytes are 34 and 35, character first.
  EXPECT_EQ(buffer[(2 * 7 + 3) * 2], CellChar(8, 23));
  EXPECT_EQ(buffer[(2 * 7 + 3) * 2 + 1], CellAttr(8, 23));
  // Spoils the block, so that the final comparison can only succeed if the restore really writes
  // the cells back.
  FillBlock(6, 20, 4, 7, 0x4F, '#');
  RestoreBlock(6, 20, 4, 7, buffer);
  EXPECT_TRUE(SameScreen(before, HeadlessScreen()));
}

TEST(VideoTest, WritesPastTheLastColumnGoOnInTheNextRow) {
  HeadlessReset();
  DetectVideo();
  WriteStringAt(3, 78, 0x1E, "abcde");
  // Each row of the block runs over by itself: row 5 fills columns 79 and 80, then 1 and 2 of row
  // 6, and the second row starts again at row 6, column 79.
  FillBlock(5, 79, 2, 4, 0x2F, '#');
  const ScreenImage s = HeadlessScreen();
  EXPECT_EQ(TextAt(s, 3, 78, 3), "abc");
  EXPECT_EQ(TextAt(s, 4, 1, 3), "de ");
  EXPECT_EQ(ScreenAttrAt(s, 4, 2), 0x1E);
  EXPECT_EQ(TextAt(s, 5, 79, 2), "##");
  EXPECT_EQ(TextAt(s, 6, 1, 3), "## ");
  EXPECT_EQ(TextAt(s, 6, 79, 2), "##");
  EXPECT_EQ(TextAt(s, 7, 1, 3), "## ");
}

// Nothing is clipped, but nothing is written or read outside screen memory either.
TEST(VideoTest, WritesStopAtTheEndOfTheScreen) {
  StartPatternScreen();
  ScreenImage expected = HeadlessScreen();
  WriteStringAt(25, 78, kKeepAttributes, "abcdefgh");
  for (int c = 78; c <= 80; ++c) {
    // A cell value has its character in the high byte; the low byte is kept because the text was
    // written without a colour.
    SetCellOf(expected, 25, c,
              static_cast<std::uint16_t>(("abc"[c - 78]) << 8 | (CellOf(expected, 25, c) & 0xFF)));
  }
  EXPECT_TRUE(SameScreen(expected, HeadlessScreen()));

  FillBlock(24, 1, 10, 80, 0x1E, '.');
  for (int r = 24; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c)
      SetCellOf(expected, r, c, '.' << 8 | 0x1E);
  }
  EXPECT_TRUE(SameScreen(expected, HeadlessScreen()));

  std::vector<std::uint8_t> buffer(3 * 80 * 2, 0xAA);
  SaveBlock(24, 1, 3, 80, buffer);  // the third row lies below the screen
  EXPECT_EQ(buffer[0], '.');
  // Two rows of 160 bytes were stored, so byte 320, the first of the third row, still has the
  // marker.
  EXPECT_EQ(buffer[2 * 80 * 2], 0xAA);
  RestoreBlock(24, 1, 3, 80, buffer);
  EXPECT_TRUE(SameScreen(expected, HeadlessScreen()));
}

TEST(VideoTest, BlockCopiesStopAtTheBufferEnd) {
  StartPatternScreen();
  const ScreenImage before = HeadlessScreen();
  std::array<std::uint8_t, 4> small{};
  // The block needs 8 bytes, so the copy is limited by the buffer's length and not only by rows
  // and columns.
  SaveBlock(2, 2, 2, 2, small);  // room for two of the four cells
  EXPECT_EQ(small[2], CellChar(2, 3));
  const std::array<std::uint8_t, 4> cells = {'p', 0x1E, 'q', 0x1E};
  RestoreBlock(2, 2, 2, 2, cells);
  const ScreenImage after = HeadlessScreen();
  EXPECT_EQ(TextAt(after, 2, 2, 2), "pq");
  // Third cell in row order, the first one for which the buffer has no data.
  EXPECT_EQ(CellOf(after, 3, 2), CellOf(before, 3, 2));
}

TEST(VideoTest, ConsoleTextGoesWhereTheCursorWasSet) {
  HeadlessReset();
  DetectVideo();
  SetCursorPos(7, 33);
  EXPECT_EQ(CursorRow(), 7);
  EXPECT_EQ(CursorCol(), 33);
  WriteText("here");
  EXPECT_EQ(TextAt(HeadlessScreen(), 7, 33, 4), "here");
  EXPECT_EQ(CursorCol(), 37);
}

}  // namespace
