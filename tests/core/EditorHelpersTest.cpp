#include "core/EditorHelpers.h"
#include "core/SessionReset.h"

#include <gtest/gtest.h>

namespace karvel::core {
namespace {

TEST(EditorHelpersTest, ComputedWidthIsOnePastTheRightmostSetColumn) {
  EditorState state;
  state.CharWidth = 16;
  state.CharHeight = 16;
  EXPECT_EQ(ComputedWidth(state), 16); // empty glyph: the full width, not 0

  state.CharImage[4][7] = 1;
  EXPECT_EQ(ComputedWidth(state), 5);

  // Row 0 (the width byte) and pixels outside the format do not count.
  state.CharImage[10][0] = 1;
  state.CharImage[20][3] = 1;
  state.CharImage[12][17] = 1;
  EXPECT_EQ(ComputedWidth(state), 5);

  state.CharImage[15][16] = 1;
  EXPECT_EQ(ComputedWidth(state), 16);
}

TEST(EditorHelpersTest, CellOfTakesTheCoordinateAsUnsigned16Bit) {
  EditorState state; // 8x12: cells of 16
  EXPECT_EQ(CellOf(state, 0), 0);
  EXPECT_EQ(CellOf(state, 31), 1);
  EXPECT_EQ(CellOf(state, 32), 2);
  EXPECT_EQ(CellOf(state, -1), 65535 / 16);
  state.CharWidth = 40; // cells of 6
  EXPECT_EQ(CellOf(state, -1), 65535 / 6);
}

TEST(EditorHelpersTest, CanvasCellSizeFollowsTheFormat) {
  struct Case {
    int width, height, cellSize;
  };
  const Case cases[] = {{8, 10, 16}, {16, 17, 16}, {8, 18, 8}, {24, 12, 8},
                        {32, 35, 8}, {40, 12, 6},  {56, 35, 6}};
  for (const auto& c : cases) {
    EditorState state;
    state.CharWidth = static_cast<std::uint8_t>(c.width);
    state.CharHeight = static_cast<std::uint8_t>(c.height);
    EXPECT_EQ(CanvasCellSize(state), c.cellSize) << c.width << "x" << c.height;
  }
}

TEST(EditorHelpersTest, FormatSizes) {
  EditorState state;
  EXPECT_EQ(state.CharSize(), 13); // 8x12
  EXPECT_EQ(state.PageSize(), 416);
  state.CharWidth = 56;
  state.CharHeight = 35;
  EXPECT_EQ(state.CharSize(), 246);
}

} // namespace
} // namespace karvel::core
