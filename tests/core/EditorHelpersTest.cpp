/*
 * Tests for the EditorState helpers: the width computed from the working glyph, which formats give
 * rows an address, and the byte sizes of a character and a page.
 */
#include "core/EditorHelpers.h"
#include "core/SessionReset.h"

#include <gtest/gtest.h>

namespace karvel::core {
namespace {

TEST(EditorHelpersTest, ComputedWidthIsOnePastTheRightmostSetColumn) {
  EditorState state;
  state.CharWidth = 16;
  state.CharHeight = 16;
  // Glyph rows run from 1 to CharHeight, so [12][17] lies below a 16-high format and [15][16] is
  // on its last row.
  EXPECT_EQ(ComputedWidth(state), 16); // empty glyph: the full width, not 0

  state.WorkingGlyph[4][7] = 1;
  EXPECT_EQ(ComputedWidth(state), 5);

  // Row 0 (the width byte) and pixels outside the format do not count.
  state.WorkingGlyph[10][0] = 1;
  state.WorkingGlyph[20][3] = 1;
  state.WorkingGlyph[12][17] = 1;
  EXPECT_EQ(ComputedWidth(state), 5);

  state.WorkingGlyph[15][16] = 1;
  EXPECT_EQ(ComputedWidth(state), 16);
}

TEST(EditorHelpersTest, RowsHaveAddressesUpToSixteenWideAndSeventeenHigh) {
  struct Case {
    int width, height;
    bool addresses;
  };
  // Only formats up to 16 wide and 17 high have row addresses.
  const Case cases[] = {{8, 2, true},    {8, 17, true},   {16, 17, true}, {16, 18, false},
                        {24, 12, false}, {40, 12, false}, {56, 35, false}};
  for (const auto& c : cases) {
    EditorState state;
    state.CharWidth = static_cast<std::uint8_t>(c.width);
    state.CharHeight = static_cast<std::uint8_t>(c.height);
    EXPECT_EQ(RowsHaveAddresses(state), c.addresses) << c.width << "x" << c.height;
  }
}

TEST(EditorHelpersTest, FormatSizes) {
  EditorState state;
  // One width byte plus 12 one-byte rows; 416 is 32 times 13.
  EXPECT_EQ(state.CharSize(), 13); // 8x12
  EXPECT_EQ(state.PageSize(), 416);
  state.CharWidth = 56;
  state.CharHeight = 35;
  // 56 columns need 7 bytes per row: 7 x 35 + 1 = 246.
  EXPECT_EQ(state.CharSize(), 246);
}

} // namespace
} // namespace karvel::core
