/*
 * Checks TransformGlyph on glyph matrices that carry a width byte beside their pixels. Hand-worked
 * cases pin each operation on one 8 x 4 glyph, and a seeded random sweep checks general properties
 * over many formats. The last test checks that ParseTransformOp and TransformOpName read back each
 * other's text and refuse anything else.
 */
#include "core/TransformOp.h"
#include "tests/support/GlyphPicture.h"

#include <gtest/gtest.h>

#include <random>

namespace karvel::core {
namespace {

using testing::GlyphOf;
using testing::Picture;
using testing::PictureOf;

const Picture kGlyph = {
    "##.#....",
    ".#..#...",
    "......##",
    "#.......",
};
const GlyphGrid kGrid{8, 4};

// One row of the parameterised table: the op text given to ParseTransformOp, the width byte the
// glyph starts with, and the picture and width byte it must end with.
struct TransformCase {
  const char* name;
  const char* op;
  std::uint8_t width;
  Picture expected;
  std::uint8_t expectedWidth;
};

class TransformOpCaseTest : public ::testing::TestWithParam<TransformCase> {};

// kGlyph in an 8 x 4 cell: a narrow glyph (width byte 3) keeps columns 3..7 out of the flips
// and the inversion; width bytes 0 and 9 stand for the whole cell; shifts move the whole cell.
TEST_P(TransformOpCaseTest, GivesTheHandWorkedGlyph) {
  const TransformCase& c = GetParam();
  CharMatrix glyph = GlyphOf(c.width, kGlyph);
  const std::optional<TransformOp> op = ParseTransformOp(c.op);
  ASSERT_TRUE(op.has_value());
  TransformGlyph(glyph, kGrid, *op);
  EXPECT_EQ(PictureOf(glyph, kGrid), c.expected);
  EXPECT_EQ(WidthByteOf(glyph), c.expectedWidth);
}

// Worked from kGlyph: with width 3, flips and inversion touch only columns 0 to 2, so FlipHNarrow
// turns row 0's "##." into ".##" and keeps "#...." after it. Shifts move all eight columns
// whatever the width, dropping what leaves and filling the gap with paper. Embolden also inks the
// right neighbour of each ink pixel, never past column 7. It raises a narrow width byte by one,
// while 0, the full cell and wider values stay. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Transforms, TransformOpCaseTest,
    ::testing::Values(
        TransformCase{"FlipHNarrow", "flip-h", 3, {".###....", ".#..#...", "......##", "..#....."}, 3},
        TransformCase{"FlipHWidthZero", "flip-h", 0, {"....#.##", "...#..#.", "##......", ".......#"}, 0},
        TransformCase{
            "FlipHWidthAboveCell", "flip-h", 9, {"....#.##", "...#..#.", "##......", ".......#"}, 9},
        TransformCase{"FlipVNarrow", "flip-v", 3, {"#..#....", "....#...", ".#....##", "##......"}, 3},
        TransformCase{"FlipVWidthZero", "flip-v", 0, {"#.......", "......##", ".#..#...", "##.#...."}, 0},
        TransformCase{
            "Rotate180Narrow", "rotate-180", 3, {"..##....", "....#...", ".#....##", ".##....."}, 3},
        TransformCase{"InvertNarrow", "invert", 3, {"..##....", "#.#.#...", "###...##", ".##....."}, 3},
        TransformCase{
            "InvertWidthAboveCell", "invert", 200, {"..#.####", "#.##.###", "######..", ".#######"}, 200},
        TransformCase{"ShiftLeft", "shift-left", 3, {"#.#.....", "#..#....", ".....##.", "........"}, 3},
        TransformCase{"ShiftRight", "shift-right", 3, {".##.#...", "..#..#..", ".......#", ".#......"}, 3},
        TransformCase{"ShiftUp", "shift-up", 3, {".#..#...", "......##", "#.......", "........"}, 3},
        TransformCase{"ShiftDown", "shift-down", 0, {"........", "##.#....", ".#..#...", "......##"}, 0},
        TransformCase{
            "EmboldenWidensNarrow", "embolden", 3, {"#####...", ".##.##..", "......##", "##......"}, 4},
        TransformCase{
            "EmboldenKeepsFullWidth", "embolden", 8, {"#####...", ".##.##..", "......##", "##......"}, 8},
        TransformCase{
            "EmboldenKeepsWidthZero", "embolden", 0, {"#####...", ".##.##..", "......##", "##......"}, 0},
        TransformCase{"EmboldenKeepsWidthAboveCell",
                      "embolden",
                      9,
                      {"#####...", ".##.##..", "......##", "##......"},
                      9},
        // The ink reaches column 7, so the fitted width is the cell's.
        TransformCase{"FitWidthCapsAtTheCell", "fit-width", 3, kGlyph, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransformOpTest, FitWidthMeasuresTheInkAndAddsTheMargin) {
  const Picture glyph = {"..#.....", "....#...", "........", ".#......"};
  // FitWidth sets the width to the rightmost ink column plus one plus the margin, which is 1 when
  // none is given, capped at the cell. Ink ends in column 4, so the default gives 4 + 1 + 1 = 6
  // and margin 0 gives 5. Margins 3 and 2000000000 both stop at 8.
  for (const auto& [op, width] : std::vector<std::pair<const char*, int>>{
           {"fit-width", 6}, {"fit-width=0", 5}, {"fit-width=3", 8}, {"fit-width=2000000000", 8}}) {
    CharMatrix fitted = GlyphOf(0, glyph);
    TransformGlyph(fitted, kGrid, *ParseTransformOp(op));
    EXPECT_EQ(WidthByteOf(fitted), width) << op;
    EXPECT_EQ(PictureOf(fitted, kGrid), glyph) << op;
  }
  // A glyph without ink keeps its width byte, and so does one without ink in its rows.
  CharMatrix empty = GlyphOf(3, {});
  TransformGlyph(empty, kGrid, {TransformKind::FitWidth, 1});
  EXPECT_EQ(WidthByteOf(empty), 3);
  CharMatrix emptyBold = GlyphOf(3, {});
  TransformGlyph(emptyBold, kGrid, {TransformKind::Embolden, 1});
  EXPECT_EQ(WidthByteOf(emptyBold), 3);
}

TEST(TransformOpTest, WideGlyphFlipsWithinItsWidthByte) {
  // With width byte 12 the flip mirrors columns 0 to 11 only. Row 0's ink in columns 0 and 1 lands
  // in 10 and 11, and the "####" in columns 12 to 15 stays put.
  const GlyphGrid grid{16, 2};
  CharMatrix glyph = GlyphOf(12, {"##..............", "...#........####"});
  TransformGlyph(glyph, grid, {TransformKind::FlipHorizontal, 1});
  EXPECT_EQ(PictureOf(glyph, grid), (Picture{"..........##....", "........#...####"}));
}

// On random glyphs of random formats and width bytes: no transform touches a cell outside the
// format, only Embolden and FitWidth touch the width byte, the flips, the half turn and the
// inversion undo themselves, and the half turn is both flips.
TEST(TransformOpTest, KeepsTheCellsOutsideTheFormatAndUndoesItself) {
  // A fixed seed keeps the 300 rounds the same on every run.
  std::mt19937 random(19);
  for (int round = 0; round < 300; ++round) {
    // Columns are multiples of 8 from 8 to 56, and rows run from 2 to 35.
    const GlyphGrid grid =
        GlyphGrid::Of(8 * (1 + static_cast<int>(random() % 7)), 2 + static_cast<int>(random() % 34));
    CharMatrix glyph{};
    for (auto& column : glyph) {
      for (auto& pixel : column) {
        pixel = static_cast<std::uint8_t>(random() % 2);
      }
    }
    // Every third round uses width byte 0, and the rest draw one from 0 up to Columns + 3, so
    // widths beyond the cell are covered too.
    SetWidthByte(glyph, static_cast<std::uint8_t>(round % 3 == 0 ? 0 : random() % (grid.Columns + 4)));
    for (const TransformKind kind : TransformKinds()) {
      SCOPED_TRACE(TransformOpName({kind, 1}) + " round " + std::to_string(round));
      CharMatrix once = glyph;
      TransformGlyph(once, grid, {kind, 1});
      for (int c = 0; c < kMatrixColumns; ++c) {
        for (int r = 0; r < kMatrixRows; ++r) {
          // The first eight cells of row 0 are skipped here, and the width byte is checked
          // separately below.
          if (!grid.Holds({c, r}) && !(r == 0 && c < 8)) {
            ASSERT_EQ(CellAt(once, {c, r}), CellAt(glyph, {c, r})) << c << "," << r;
          }
        }
      }
      if (kind != TransformKind::Embolden && kind != TransformKind::FitWidth) {
        ASSERT_EQ(WidthByteOf(once), WidthByteOf(glyph));
      }
      // This relies on the kinds up to Invert, in TransformKind's order, being the self-undoing
      // ones, so reordering the enum changes what this checks.
      if (kind <= TransformKind::Invert) {
        CharMatrix twice = once;
        TransformGlyph(twice, grid, {kind, 1});
        ASSERT_EQ(twice, glyph);
      }
    }
    CharMatrix turned = glyph;
    TransformGlyph(turned, grid, {TransformKind::Rotate180, 1});
    CharMatrix flipped = glyph;
    TransformGlyph(flipped, grid, {TransformKind::FlipHorizontal, 1});
    TransformGlyph(flipped, grid, {TransformKind::FlipVertical, 1});
    ASSERT_EQ(turned, flipped);
  }
}

TEST(TransformOpTest, NamesReadBackAndNothingElseIsAnOp) {
  for (const TransformKind kind : TransformKinds()) {
    const TransformOp op{kind, 1};
    EXPECT_EQ(ParseTransformOp(TransformOpName(op)), op) << TransformOpName(op);
  }
  EXPECT_EQ(ParseTransformOp("fit-width=0"), (TransformOp{TransformKind::FitWidth, 0}));
  EXPECT_EQ(TransformOpName({TransformKind::FitWidth, 4}), "fit-width=4");
  EXPECT_EQ(TransformLabel(TransformKind::FlipHorizontal), "Flip horizontally");
  // Names must be exact lower case, and only fit-width takes a value. That value must be plain
  // decimal digits with no sign, no blanks and no overflow.
  for (const char* bad : {"", "flip", "FLIP-H", "flip-h=1", "fit-width=", "fit-width=-1", "fit-width=+1",
                          "fit-width=1x", "fit-width=99999999999", "fit-width 1", "rotate-90"}) {
    EXPECT_FALSE(ParseTransformOp(bad).has_value()) << bad;
  }
}

} // namespace
} // namespace karvel::core
