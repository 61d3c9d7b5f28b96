/*
 * Checks the canvas geometry helpers. CellOf turns a pixel coordinate into a cell index.
 * CanvasCellSize picks the cell size from the glyph format. CellAtPoint maps canvas points,
 * negative ones included, to cell points. The cell size also decides whether rows carry addresses.
 */
#include "views/CanvasGeometry.h"

#include "core/EditorHelpers.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

TEST(CanvasGeometryTest, CellOfTakesTheCoordinateAsUnsigned16Bit) {
  core::EditorState state; // 8x12: cells of 16
  EXPECT_EQ(CellOf(state, 0), 0);
  EXPECT_EQ(CellOf(state, 31), 1);
  EXPECT_EQ(CellOf(state, 32), 2);
  // -1 is read as 65535, so with cells of 16 it lands on cell 4095, and with cells of 6 on cell
  // 10922, far outside any format.
  EXPECT_EQ(CellOf(state, -1), 65535 / 16);
  state.CharWidth = 40; // cells of 6
  EXPECT_EQ(CellOf(state, -1), 65535 / 6);
}

TEST(CanvasGeometryTest, CanvasCellSizeFollowsTheFormat) {
  struct Case {
    int width, height, cellSize;
  };
  // From this table: the cell size is 16 up to 16 by 17, 8 for 8 by 18 and for widths 24 and 32,
  // and 6 for widths 40 and 56.
  const Case cases[] = {{8, 10, 16}, {8, 12, 16}, {16, 17, 16}, {8, 18, 8}, {24, 12, 8},
                        {24, 20, 8}, {32, 35, 8}, {40, 12, 6},  {56, 35, 6}};
  for (const auto& c : cases) {
    core::EditorState state;
    state.CharWidth = static_cast<std::uint8_t>(c.width);
    state.CharHeight = static_cast<std::uint8_t>(c.height);
    EXPECT_EQ(CanvasCellSize(state), c.cellSize) << c.width << "x" << c.height;
    // The row addresses stand beside the rows only where the cells are as tall as they.
    EXPECT_EQ(core::RowsHaveAddresses(state), c.cellSize == 16) << c.width << "x" << c.height;
  }
}

TEST(CanvasGeometryTest, CanvasPointsMapToCellsBelowZeroToo) {
  EXPECT_EQ(CellAtPoint(15, 16, 16), (core::CellPoint{0, 1}));
  // Negative points round down, not toward zero. For example, -1 lands in cell -1, and -17 with
  // cells of 8 lands in cell -3.
  EXPECT_EQ(CellAtPoint(-1, -16, 16), (core::CellPoint{-1, -1}));
  EXPECT_EQ(CellAtPoint(-17, 40, 8), (core::CellPoint{-3, 5}));
  // A cell size of 0 passes the point through unchanged.
  EXPECT_EQ(CellAtPoint(5, 5, 0), (core::CellPoint{5, 5}));
}

} // namespace
} // namespace karvel::views
