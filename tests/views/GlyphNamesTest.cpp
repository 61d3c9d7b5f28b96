/*
 * Checks Unicode names, UTF-8 character text and tooltips for code points. It covers control
 * characters, surrogates and values outside the Unicode range.
 */
#include "views/GlyphNames.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

TEST(GlyphNamesTest, NamesAndTips) {
  EXPECT_EQ(UnicodeName(0x416), "CYRILLIC CAPITAL LETTER ZHE");
  EXPECT_EQ(UnicodeName(0x07), "<control-0007>");
  // Values outside 0..0x10FFFF get an empty name.
  EXPECT_EQ(UnicodeName(0x110000), "");
  EXPECT_EQ(UnicodeName(-1), "");
  EXPECT_EQ(CharacterText(0x416), "\xD0\x96");
  EXPECT_EQ(CharacterText(0x07), "");
  EXPECT_EQ(CharacterText(0xD800), "");
  // When a code point has no character text, as for controls, the tooltip starts at U+.
  EXPECT_EQ(GlyphToolTip(0x41), "A  U+0041  LATIN CAPITAL LETTER A");
  EXPECT_EQ(GlyphToolTip(0x0A), "U+000A  <control-000A>");
  EXPECT_EQ(GlyphToolTip(0x1F600), "\xF0\x9F\x98\x80  U+1F600  GRINNING FACE");
}

} // namespace
} // namespace karvel::views
