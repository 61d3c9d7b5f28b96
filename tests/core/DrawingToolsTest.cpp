#include "core/DrawingTools.h"
#include "core/ToolDrag.h"
#include "tests/support/GlyphPicture.h"

#include <gtest/gtest.h>

namespace karvel::core {
namespace {

using testing::GlyphOf;
using testing::Picture;
using testing::PictureOf;

const GlyphGrid kGrid{8, 4};
const Picture kEmpty = {"........", "........", "........", "........"};
const Picture kFull = {"########", "########", "########", "########"};

// What a tool drag from `from` to `to` leaves of a glyph with width byte 3; the width byte
// must stay, whatever the drag crossed.
Picture Drag(DrawTool tool, const Picture& start, CellPoint from, CellPoint to, std::uint8_t value = 1,
             bool constrain = false) {
  ToolDrag drag{tool, GlyphOf(3, start), kGrid, from, value, std::nullopt};
  const ToolResult result = drag.To(to, constrain);
  EXPECT_EQ(WidthByteOf(result.Glyph), 3);
  return PictureOf(result.Glyph, kGrid);
}

TEST(DrawingToolsTest, LinesFollowThePointerAndStopAtTheCellsEdge) {
  EXPECT_EQ(LineCells({0, 1}, {4, 3}), (std::vector<CellPoint>{{0, 1}, {1, 2}, {2, 2}, {3, 3}, {4, 3}}));
  EXPECT_EQ(LineCells({2, 2}, {2, 2}), (std::vector<CellPoint>{{2, 2}}));
  EXPECT_EQ(Drag(DrawTool::Line, kEmpty, {0, 1}, {4, 3}),
            (Picture{"#.......", ".##.....", "...##...", "........"}));
  // Across the cell's edges and through the width row: only glyph cells take ink.
  EXPECT_EQ(Drag(DrawTool::Line, kEmpty, {-3, 2}, {10, 2}),
            (Picture{"........", "########", "........", "........"}));
  EXPECT_EQ(Drag(DrawTool::Line, kEmpty, {2, -5}, {2, 9}),
            (Picture{"..#.....", "..#.....", "..#.....", "..#....."}));
  // The right button draws paper.
  EXPECT_EQ(Drag(DrawTool::Line, kFull, {7, 1}, {7, 4}, 0),
            (Picture{"#######.", "#######.", "#######.", "#######."}));
  // Pointers far off the canvas draw a bounded line, not a long loop or an overflow.
  EXPECT_EQ(LineCells({0, 0}, {1 << 30, 0}).size(), 4097U);
}

TEST(DrawingToolsTest, ShiftKeepsALineHorizontalVerticalOrDiagonal) {
  EXPECT_EQ(ConstrainedEnd({1, 1}, {6, 2}), (CellPoint{6, 1}));
  EXPECT_EQ(ConstrainedEnd({1, 1}, {2, 6}), (CellPoint{1, 6}));
  EXPECT_EQ(ConstrainedEnd({1, 1}, {4, 3}), (CellPoint{4, 4}));
  EXPECT_EQ(ConstrainedEnd({5, 5}, {1, 3}), (CellPoint{1, 1}));
  EXPECT_EQ(Drag(DrawTool::Line, kEmpty, {0, 1}, {4, 3}, 1, true),
            (Picture{"#.......", ".#......", "..#.....", "...#...."}));
}

TEST(DrawingToolsTest, RectanglesOutlinedFilledAndCutAtTheEdge) {
  EXPECT_EQ(Drag(DrawTool::Rectangle, kEmpty, {1, 1}, {4, 3}),
            (Picture{".####...", ".#..#...", ".####...", "........"}));
  EXPECT_EQ(Drag(DrawTool::FilledRectangle, kFull, {4, 3}, {1, 1}, 0),
            (Picture{"#....###", "#....###", "#....###", "########"}));
  // The top edge lies on the width row and the right one outside the cell: neither is drawn.
  EXPECT_EQ(Drag(DrawTool::Rectangle, kEmpty, {5, 0}, {10, 3}),
            (Picture{".....#..", ".....#..", ".....###", "........"}));
}

TEST(DrawingToolsTest, FloodFillSpreadsFourConnectedWithinTheFormat) {
  const Picture walls = {"..#.....", "..#.###.", "###.#.#.", "....###."};
  EXPECT_EQ(Drag(DrawTool::FloodFill, walls, {0, 1}, {0, 1}),
            (Picture{"###.....", "###.###.", "###.#.#.", "....###."}));
  // The cell enclosed by the box stays; the fill goes round everything else.
  EXPECT_EQ(Drag(DrawTool::FloodFill, walls, {3, 1}, {3, 1}),
            (Picture{"..######", "..######", "#####.##", "########"}));
  // A diagonal wall holds a 4-connected fill.
  const Picture diagonal = {"...#....", "..#.....", ".#......", "#......."};
  EXPECT_EQ(Drag(DrawTool::FloodFill, diagonal, {0, 1}, {5, 4}),
            (Picture{"####....", "###.....", "##......", "#......."}));
  // Paper into an ink region, and seeds that are no glyph cell.
  EXPECT_EQ(Drag(DrawTool::FloodFill, walls, {4, 4}, {4, 4}, 0),
            (Picture{"..#.....", "..#.....", "###.....", "........"}));
  EXPECT_EQ(Drag(DrawTool::FloodFill, kEmpty, {1, 0}, {1, 0}), kEmpty);
  EXPECT_EQ(Drag(DrawTool::FloodFill, kEmpty, {8, 2}, {8, 2}), kEmpty);
  // The fill stays within the format: a 16 x 4 glyph in an 8 x 4 format keeps its columns 8..15.
  CharMatrix wide = GlyphOf(0, {"........########"});
  FloodFill(wide, kGrid, {0, 1}, 1);
  EXPECT_EQ(PictureOf(wide, 16, 2), (Picture{"################", "########........"}));
}

const Picture kPiece = {"##......", "#.#.....", "........", "........"};

TEST(DrawingToolsTest, SelectionMovesItsPixelsAndDropsThosePastTheEdge) {
  const ToolDrag move{DrawTool::Select, GlyphOf(3, kPiece), kGrid, {1, 1}, 1, CellRect{0, 1, 2, 2}};
  ASSERT_TRUE(move.MovesSelection());
  ToolResult result = move.To({6, 2}, false);
  EXPECT_EQ(PictureOf(result.Glyph, kGrid), (Picture{"........", ".....##.", ".....#.#", "........"}));
  EXPECT_EQ(result.Selection, (CellRect{5, 2, 7, 3}));

  // Past the right and bottom edges: column 8 is dropped, and the selection that stays is cut.
  result = move.To({7, 3}, false);
  EXPECT_EQ(PictureOf(result.Glyph, kGrid), (Picture{"........", "........", "......##", "......#."}));
  EXPECT_EQ(result.Selection, (CellRect{6, 3, 8, 4}));
  EXPECT_EQ(SettledSelection(result.Selection, kGrid), (CellRect{6, 3, 7, 4}));

  // Up past the top: the first row would land on the width row, which keeps its byte.
  result = move.To({1, 0}, false);
  EXPECT_EQ(PictureOf(result.Glyph, kGrid), (Picture{"#.#.....", "........", "........", "........"}));
  EXPECT_EQ(WidthByteOf(result.Glyph), 3);

  // Until the release the pixels are not lost: back from far away they are all there.
  static_cast<void>(move.To({-40, 60}, false));
  EXPECT_EQ(PictureOf(move.To({1, 1}, false).Glyph, kGrid), kPiece);
  EXPECT_EQ(SettledSelection(move.To({-40, 60}, false).Selection, kGrid), std::nullopt);
}

TEST(DrawingToolsTest, SelectionIsDrawnOverGlyphCellsAndAClickDropsIt) {
  const CharMatrix glyph = GlyphOf(3, kPiece);
  const ToolDrag select{DrawTool::Select, glyph, kGrid, {3, 4}, 1, CellRect{0, 1, 2, 2}};
  ASSERT_FALSE(select.MovesSelection());
  const ToolResult drawn = select.To({1, 0}, false);
  EXPECT_EQ(drawn.Glyph, glyph);
  EXPECT_EQ(drawn.Selection, (CellRect{1, 1, 3, 4}));
  EXPECT_EQ(select.To({3, 4}, false).Selection, std::nullopt);
  EXPECT_EQ(select.To({20, -3}, false).Selection, (CellRect{3, 1, 7, 4}));
}

TEST(DrawingToolsTest, PiecesAreCopiedClearedAndPastedIntoAnotherGlyph) {
  CharMatrix source = GlyphOf(3, kPiece);
  const GlyphPiece piece = CopyPiece(source, kGrid, {-1, 0, 1, 2});
  EXPECT_EQ(piece.Area, (CellRect{0, 1, 1, 2}));
  EXPECT_EQ(piece.Pixels, (std::vector<std::uint8_t>{1, 1, 1, 0}));
  ClearArea(source, kGrid, {0, 1, 0, 9});
  EXPECT_EQ(PictureOf(source, kGrid), (Picture{".#......", "..#.....", "........", "........"}));

  CharMatrix other = GlyphOf(0, kFull);
  EXPECT_EQ(PlacePiece(other, kGrid, piece, {0, 1}), (CellRect{0, 1, 1, 2}));
  EXPECT_EQ(PictureOf(other, kGrid), (Picture{"########", "#.######", "########", "########"}));
  // Placed in the bottom-right corner it keeps what fits.
  CharMatrix corner = GlyphOf(0, kEmpty);
  PlacePiece(corner, kGrid, piece, {7, 4});
  EXPECT_EQ(PictureOf(corner, kGrid), (Picture{"........", "........", "........", ".......#"}));
  EXPECT_EQ(WidthByteOf(corner), 0);
  EXPECT_TRUE(CopyPiece(source, kGrid, {0, 0, 7, 0}).Pixels.empty());
}

TEST(DrawingToolsTest, ToolsAreLabelledForTheirSteps) {
  EXPECT_EQ(ToolLabel(DrawTool::FilledRectangle), "Filled rectangle");
}

} // namespace
} // namespace karvel::core
