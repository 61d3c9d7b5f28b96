/*
 * Tests for PaintGlyphCell and CellTakesPaint: one cell of the working glyph takes ink or paper,
 * cells outside the editable area are refused, the width row is recomputed after each edit, and
 * the record is written only under AutoWrite. Each case builds a fresh Document and an EditorState
 * through testing::EditingState from a width, a height and the "ACW calculation" flag, then reads
 * and seeds the glyph through Pixel.
 */
#include "core/CellPainting.h"

#include "tests/support/EditingState.h"

#include <gtest/gtest.h>

namespace karvel::core {
namespace {

// Returns a reference so a test can both seed a pixel and check it; the matrix is indexed column
// first, then row.
std::uint8_t& Pixel(EditorState& state, int c, int r) {
  return state.WorkingGlyph[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
}

TEST(CellPaintingTest, InkSetsAndPaperClearsTheCell) {
  struct Case {
    bool ink;
    std::uint8_t before;
    std::uint8_t after;
  };
  // Painted is true whenever the cell takes paint, even if its value does not change, as in ink
  // over ink or paper over paper.
  const Case cases[] = {{true, 0, 1}, {true, 1, 1}, {false, 1, 0}, {false, 0, 0}};
  for (const Case& test : cases) {
    Document doc;
    EditorState state = testing::EditingState(doc, 8, 12, true);
    Pixel(state, 3, 5) = test.before;
    const PaintOutcome outcome = PaintGlyphCell(state, doc, {3, 5, test.ink});
    EXPECT_EQ(Pixel(state, 3, 5), test.after) << test.ink << " over " << int{test.before};
    EXPECT_TRUE(outcome.Painted);
    EXPECT_FALSE(outcome.Written);
  }
}

TEST(CellPaintingTest, CellsOutsideTheEditableOnesTakeNoPaint) {
  struct Case {
    int width, height;
    bool acw;
    int column, row;
  };
  // Row 0 holds the width byte, so glyph rows of an 8 x 12 format run from 1 to 12 and row 13 lies
  // below it; without "ACW calculation" only columns 0 to 7 of row 0 are editable.
  const Case cases[] = {
      {8, 12, true, 2, 0},                          // width row under "ACW calculation"
      {16, 16, false, 8, 0},                        // width row has only 8 cells
      {16, 16, false, 15, 0}, {8, 12, false, 8, 4}, // right of the format
      {8, 12, false, 2, 13},                        // below the format
      {8, 12, false, -1, 4},                        // left of the matrix
      {8, 12, false, 2, -1},                        // above it
  };
  for (const Case& test : cases) {
    Document doc;
    EditorState state = testing::EditingState(doc, test.width, test.height, test.acw);
    const CharMatrix before = state.WorkingGlyph;
    // Both the predicate and the painter are checked so they agree, and the whole matrix is
    // compared so that no other cell changed either.
    EXPECT_FALSE(CellTakesPaint(state, test.column, test.row)) << test.column << "," << test.row;
    EXPECT_FALSE(PaintGlyphCell(state, doc, {test.column, test.row, true}).Painted);
    EXPECT_EQ(state.WorkingGlyph, before);
  }
  // Without "ACW calculation" the 8 cells of the width row are drawn like glyph pixels.
  Document doc;
  EditorState state = testing::EditingState(doc, 16, 16, false);
  EXPECT_TRUE(PaintGlyphCell(state, doc, {7, 0, true}).Painted);
  EXPECT_EQ(Pixel(state, 7, 0), 1);
}

// Painting column 9 gives a computed width of 10, one past the rightmost set column, which row 0
// shows as eight cells with the high bit first: 00001010.
TEST(CellPaintingTest, AutoWidthFollowsEachEditAndAutoWriteStoresIt) {
  Document doc;
  EditorState state = testing::EditingState(doc, 16, 16, true);
  state.CurOffset = 33;
  PaintGlyphCell(state, doc, {9, 1, true});
  const std::uint8_t expected[] = {0, 0, 0, 0, 1, 0, 1, 0}; // 10
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(Pixel(state, k, 0), expected[k]);
  }
  EXPECT_EQ(doc.Content().ByteAt(33), 0); // nothing written without AutoWrite

  // With AutoWrite set, the record goes to CurOffset 33: the width byte, then two bytes per row
  // for a 16-wide glyph, so row 1 starts at byte 34 and row 2 at byte 36.
  state.Options.AutoWrite = true;
  EXPECT_TRUE(PaintGlyphCell(state, doc, {0, 2, true}).Written);
  EXPECT_EQ(doc.Content().ByteAt(33), 10);
  // Column 9 falls in the second byte of row 1 (columns 8 to 15), one place below its high bit,
  // hence 0x40.
  EXPECT_EQ(doc.Content().ByteAt(34), 0x00); // row 1: column 9
  EXPECT_EQ(doc.Content().ByteAt(35), 0x40);
  EXPECT_EQ(doc.Content().ByteAt(36), 0x80); // row 2: column 0
}

} // namespace
} // namespace karvel::core
