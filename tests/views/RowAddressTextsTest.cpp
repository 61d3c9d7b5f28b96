/*
 * Checks the address texts beside the editor's glyph rows for a 2112-byte image with the glyph at
 * 0x20.
 */
#include "views/RowAddressTexts.h"

#include "core/SessionReset.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

TEST(RowAddressTextsTest, RowAddressesFollowTheGlyphRowsOnlyWhereRowsHaveAddresses) {
  core::Document doc;
  core::EditorState state;
  core::ReplaceImage(state, doc, core::Image(2112));
  state.CurOffset = 0x20;
  auto texts = RowAddressTexts(state);
  // Row 0 is the width row and gets no address. Rows 1..12 show CurOffset + 1 + (row - 1) times
  // the bytes per row. The rows past the glyph height are dashed.
  ASSERT_EQ(texts.size(), 18u);
  EXPECT_EQ(texts[0], "");
  EXPECT_EQ(texts[1], "00000021");
  EXPECT_EQ(texts[12], "0000002C");
  EXPECT_EQ(texts[13], "--  --  --  --");
  EXPECT_EQ(texts[17], "--  --  --  --");

  state.CharWidth = 16;
  // At 16 wide each row takes two bytes, so row 2 starts at 0x20 + 1 + 2.
  EXPECT_EQ(RowAddressTexts(state)[2], "00000023");

  state.CharHeight = 18;
  texts = RowAddressTexts(state);
  // At height 18 even row 1 has no address.
  EXPECT_EQ(texts[1], "--  --  --  --");
}

} // namespace
} // namespace karvel::views
