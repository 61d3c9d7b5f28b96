/*
 * Tests RenderText on font 2 of the pair fixture's A image: 8 pixels wide, 14 rows, one width byte
 * per row. Each expected picture is drawn by hand with Place. Place reads the fixture's record
 * (width byte, then one byte per row) and inks columns 0 up to the width byte. It returns that
 * width byte as the advance, so a test can chain glyphs the way the renderer does. The tests cover
 * advancing by width byte, frames for missing characters, stacked lines, patched glyphs, scaling,
 * and refusing pictures that are too large.
 */
#include "fonts/TextRender.h"

#include "tests/fonts/FontPairFixture.h"

#include <gtest/gtest.h>

namespace karvel::fonts {
namespace {

using Codes = std::vector<std::int32_t>;

// Font 2 of the pair's A image: 8x14, width byte 2 + code % 6.
class TextRenderTest : public ::testing::Test {
protected:
  // Draws the fixture's glyph of code by hand: columns 0 .. width byte - 1 of its rows.
  static int Place(core::Raster& picture, std::int32_t code, int left, int top) {
    // The record's byte 0 is the width byte. Bytes 1..14 are the rows, with the leftmost pixel in
    // bit 7.
    const std::vector<std::uint8_t> record = testing::PairGlyph(code, 14, 1);
    for (int y = 0; y < 14; ++y) {
      for (int x = 0; x < record[0]; ++x) {
        if ((record[1 + static_cast<std::size_t>(y)] >> (7 - x) & 1) != 0) {
          picture.SetPixel(left + x, top + y, kTextInk);
        }
      }
    }
    return record[0];
  }
  RenderedText Render(std::u32string_view text, int scale = 1) const {
    // Reads the sets of font 2, then renders against the same image.
    return RenderText(a.image, ReadFontSets(a.image, a.area, 2), text, scale);
  }

  // Members are initialized in the order they are declared, so pairA is built before a is
  // discovered from it.
  testing::FontPairImage pairA{testing::PairSideA()};
  testing::DiscoveredImage a = testing::Discover(pairA);
};

TEST_F(TextRenderTest, AWordIsItsGlyphsPlacedByTheirWidthBytes) {
  // Width bytes: 'W' 5, 'o' 5, 'r' 2, 'd' 6.
  const std::u32string word = U"Word";
  core::Raster expected(18, 14, kTextPaper);
  int pen = 0;
  for (const char32_t c : word) {
    pen += Place(expected, static_cast<std::int32_t>(c), pen, 0);
  }
  // The advances add up: 5 + 5 + 2 + 6 = 18.
  ASSERT_EQ(pen, 18);
  const RenderedText r = Render(word);
  EXPECT_EQ(r.Width, 18);
  EXPECT_EQ(r.Height, 14);
  EXPECT_EQ(r.Picture.Pixels(), expected.Pixels());
  EXPECT_TRUE(r.Missing.empty());
}

TEST_F(TextRenderTest, AMissingCharacterIsAFrameOfTheFirstSetsWidth) {
  // U+4E00 and U+3042 have no glyph. Missing lists each such code once, in the order it was first
  // met. MissingCount counts all 3 occurrences.
  const RenderedText r = Render(U"\u4E00d\u4E00\u3042");
  // A frame of 8, then 'd' (6), then two more frames.
  EXPECT_EQ(r.Width, 8 + 6 + 8 + 8);
  EXPECT_EQ(r.Missing, (Codes{0x4E00, 0x3042}));
  EXPECT_EQ(r.MissingCount, 3);
  core::Raster expected(30, 14, kTextPaper);
  // Each frame covers the 8 columns that follow the pen position: 0..8, then 14..22, then 22..30.
  expected.FrameRect(0, 0, 8, 14, kTextInk);
  Place(expected, 'd', 8, 0);
  expected.FrameRect(14, 0, 22, 14, kTextInk);
  expected.FrameRect(22, 0, 30, 14, kTextInk);
  EXPECT_EQ(r.Picture.Pixels(), expected.Pixels());
}

TEST_F(TextRenderTest, LinesStackAtTheFontHeightAndTheLongestSetsTheWidth) {
  // The trailing newline adds a third, empty line, so the height is 3 × 14 = 42. The width is set
  // by "Wo" (5 + 5 = 10), which is longer than "d" (6).
  const RenderedText r = Render(U"d\nWo\n");
  EXPECT_EQ(r.Width, 10);
  EXPECT_EQ(r.Height, 42);
  core::Raster expected(10, 42, kTextPaper);
  Place(expected, 'd', 0, 0);
  // Place returns 'W''s advance of 5, which becomes the left edge of 'o'.
  Place(expected, 'o', Place(expected, 'W', 0, 14), 14);
  EXPECT_EQ(r.Picture.Pixels(), expected.Pixels());
}

TEST_F(TextRenderTest, AWidthByteBeyondTheFormatAdvancesFurtherThanItDraws) {
  // The record is 15 bytes: a width byte and 14 row bytes. Only 8 columns exist, so a width byte
  // of 11 fills 8 columns but moves the pen 11.
  std::vector<std::uint8_t> wide(15, 0xFF);
  wide[0] = 11;
  pairA.SetGlyph(2, 'A', wide);
  // The fixture is discovered again so that a.image holds the edited glyph.
  a = testing::Discover(pairA);
  const RenderedText r = Render(U"Ad");
  EXPECT_EQ(r.Width, 11 + 6);
  core::Raster expected(17, 14, kTextPaper);
  expected.FillRect(0, 0, 8, 14, kTextInk);
  Place(expected, 'd', 11, 0);
  EXPECT_EQ(r.Picture.Pixels(), expected.Pixels());
}

TEST_F(TextRenderTest, TheGlyphBeingEditedIsDrawnFromItsPatch) {
  std::vector<std::uint8_t> record(15, 0xFF);
  record[0] = 3;
  // The patch replaces 'd''s record with width 3 and every row inked, so 'd' becomes a solid
  // 3-column block.
  const GlyphPatch patch{pairA.GlyphOffset(2, 'd'), record};
  const RenderedText r = RenderText(a.image, ReadFontSets(a.image, a.area, 2), U"dW", 1, patch);
  core::Raster expected(3 + 5, 14, kTextPaper);
  expected.FillRect(0, 0, 3, 14, kTextInk);
  Place(expected, 'W', 3, 0);
  EXPECT_EQ(r.Picture.Pixels(), expected.Pixels());
  // A patch of another record size is not this font's glyph and is left out.
  const GlyphPatch other{patch.Offset, std::vector<std::uint8_t>(29, 0xFF)};
  EXPECT_EQ(RenderText(a.image, ReadFontSets(a.image, a.area, 2), U"dW", 1, other).Picture.Pixels(),
            Render(U"dW").Picture.Pixels());
}

TEST_F(TextRenderTest, EachPixelBecomesAScaleBlock) {
  // The text includes a missing character and a second line, so frames and line stacking are
  // scaled as well.
  const RenderedText one = Render(U"Wo\u4E00\nd");
  const RenderedText three = Render(U"Wo\u4E00\nd", 3);
  ASSERT_EQ(three.Width, one.Width * 3);
  ASSERT_EQ(three.Height, one.Height * 3);
  for (int y = 0; y < three.Height; ++y) {
    for (int x = 0; x < three.Width; ++x) {
      // Integer division maps every 3 × 3 block back to the single pixel it came from.
      ASSERT_EQ(three.Picture.Pixel(x, y), one.Picture.Pixel(x / 3, y / 3)) << x << "," << y;
    }
  }
}

TEST_F(TextRenderTest, AFontWithoutSetsDrawsNothing) {
  // With no sets there is no line height, and every character counts as missing.
  const RenderedText r = RenderText(a.image, {}, U"ab", 1);
  EXPECT_EQ(r.Height, 0);
  EXPECT_EQ(r.Missing, (Codes{'a', 'b'}));
}

TEST_F(TextRenderTest, ARenderingTooLargeIsRefusedNotAllocated) {
  // Each 'W' is 5 × 64 = 320 pixels wide, so the line is 6,400,000 × 896 pixels. No picture is
  // made, but Width and Height still report that size.
  const std::u32string text(20000, U'W');
  const RenderedText r = Render(text, 64);
  EXPECT_TRUE(r.TooLarge);
  EXPECT_EQ(r.Picture.Width(), 0);
  EXPECT_EQ(r.Width, std::int64_t{20000} * Render(U"W", 64).Width); // the size it would have
  EXPECT_EQ(r.Height, Render(U"W", 64).Height);
}

} // namespace
} // namespace karvel::fonts
