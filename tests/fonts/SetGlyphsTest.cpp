/*
 * Checks how glyph sets are read from a discovered font area, how single glyphs are read back and
 * re-encoded, and how a reference glyph is picked out by font, set and code. Every test first lays
 * its fonts out with FontImageBuilder at 0x3F8000 in a 4 MiB image, then runs DiscoverFontArea on
 * the result. Expected offsets are computed from the builder's layout, so a test breaks if the
 * reader and the writer disagree on where records and glyphs sit. Font and set numbers are counted
 * from 1.
 */
#include "fonts/SetGlyphs.h"

#include "fonts/ReferenceGlyph.h"

#include "firmware/FontDiscovery.h"
#include "tests/support/FontImageBuilder.h"

#include <gtest/gtest.h>

namespace karvel::fonts {
namespace {

using testing::FontImageBuilder;
using testing::FontSpec;
using testing::LayoutOptions;
using testing::SetSpec;

// Keeps the builder's layout next to the discovered area so that tests can work out the glyph
// offsets they expect.
struct Discovered {
  core::Image image;
  firmware::FontArea area;
  testing::FontLayout layout;
};

// This uses EXPECT_EQ rather than ASSERT_EQ because gtest's ASSERT macros can only be used in
// functions that return void.
Discovered Build(const std::vector<FontSpec>& fonts, const LayoutOptions& options = {}) {
  FontImageBuilder builder(0x400000);
  Discovered d;
  d.layout = builder.Layout(0x3F8000, fonts, options);
  d.image = builder.Build();
  EXPECT_EQ(firmware::DiscoverFontArea(d.image, "x55", 0, d.area), firmware::DiscoveryOutcome::FontsFound);
  return d;
}

TEST(SetGlyphsTest, DenseAndSparseSetsListTheirCodesAndRecords) {
  // The sparse set holds 0x401 at glyph position 1 and 0x410 at position 0.
  std::vector<std::uint8_t> presence(128, 0xFF);
  // Cell 0x01 holds 1, so code 0x401 is stored as glyph 1. Cell 0x10 holds 0, so code 0x410 is
  // glyph 0. Every other cell is 0xFF, meaning absent, so the builder stores just two records for
  // this set.
  presence[0x01] = 1;
  presence[0x10] = 0;
  LayoutOptions options;
  options.PresenceMaps = {presence};
  // The font is 14 rows high. Its first set is dense: codes 0x20..0x7E at base 0, 2 width bytes. A
  // First of 0xFF marks the second set as sparse, and its Last of 0 selects presence map 0.
  const Discovered d = Build({{14, {{0x00, 0x20, 0x7E, 2}, {0x400, 0xFF, 0, 2}}}}, options);

  const std::vector<GlyphSet> sets = ReadFontSets(d.image, d.area, 1);
  ASSERT_EQ(sets.size(), 2u);
  const GlyphSet& latin = sets[0];
  EXPECT_EQ(latin.Row, 1);
  EXPECT_FALSE(latin.Sparse);
  EXPECT_EQ(latin.Width, 16);
  EXPECT_EQ(latin.Height, 14);
  // Each record is 2 bytes per row × 14 rows, plus one width byte: 29 bytes.
  EXPECT_EQ(latin.RecordSize(), 29);
  const std::int64_t g0 = d.layout.GlyphOffset[0][0];
  // The dense set spans 0x7E - 0x20 + 1 = 95 codes.
  ASSERT_EQ(latin.Glyphs.size(), 95u);
  EXPECT_EQ(latin.Glyphs[1], (GlyphRef{0x21, g0 + 29}));
  EXPECT_EQ(latin.Glyphs.back(), (GlyphRef{0x7E, g0 + 94 * 29}));

  const GlyphSet& cyrillic = sets[1];
  EXPECT_TRUE(cyrillic.Sparse);
  EXPECT_EQ(cyrillic.Base, 0x400);
  EXPECT_EQ(cyrillic.Width, 16);
  const std::int64_t g1 = d.layout.GlyphOffset[0][1];
  // Glyphs are listed in code order, but each offset follows the glyph's presence position: 0x401
  // is at position 1, so it sits at g1 + 29.
  EXPECT_EQ(cyrillic.Glyphs, (std::vector<GlyphRef>{{0x401, g1 + 29}, {0x410, g1}}));
  EXPECT_EQ(cyrillic.Find(0x410), (GlyphRef{0x410, g1}));
  // Code 0x402 has 0xFF in the presence map, so it has no glyph.
  EXPECT_FALSE(cyrillic.Find(0x402).has_value());
}

TEST(SetGlyphsTest, NoFontOrNoTableGivesNoSets) {
  const Discovered d = Build({{12, {{0x00, 0x20, 0x7E, 2}}}});
  // The image holds only font 1, so font 2 and font 0 both give nothing. A default FontArea gives
  // nothing either.
  EXPECT_TRUE(ReadFontSets(d.image, d.area, 2).empty());
  EXPECT_TRUE(ReadFontSets(d.image, d.area, 0).empty());
  firmware::FontArea none;
  EXPECT_TRUE(ReadFontSets(d.image, none, 1).empty());
}

TEST(SetGlyphsTest, GlyphsPastTheImageEndAreLeftOut) {
  Discovered d = Build({{12, {{0x00, 0x20, 0x7E, 2}}}});
  const std::int64_t g0 = d.layout.GlyphOffset[0][0];
  // Cut the image in the middle of the third glyph: two whole records remain.
  std::vector<std::uint8_t> bytes(d.image.Bytes().begin(), d.image.Bytes().begin() + g0 + 2 * 25 + 5);
  const core::Image cut(std::move(bytes));
  const std::vector<GlyphSet> sets = ReadFontSets(cut, d.area, 1);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].Glyphs.size(), 2u);
}

TEST(SetGlyphsTest, ReadAndEncodeRoundTrip) {
  LayoutOptions options;
  // Every glyph byte is 0x81, so the width byte is 0x81. Each 16-pixel row inks columns 0, 7, 8
  // and 15. Column 16 and row 12 lie outside the glyph.
  options.GlyphFill = 0x81;
  const Discovered d = Build({{12, {{0x00, 0x20, 0x7E, 2}}}}, options);
  const std::vector<GlyphSet> sets = ReadFontSets(d.image, d.area, 1);
  ASSERT_EQ(sets.size(), 1u);
  const GlyphSet& set = sets[0];
  const GlyphRecord glyph = ReadGlyph(d.image, set, set.Glyphs[0]);
  EXPECT_EQ(glyph.WidthByte, 0x81);
  ASSERT_EQ(glyph.Rows.size(), 24u);
  EXPECT_TRUE(glyph.Pixel(2, 0, 0));
  EXPECT_FALSE(glyph.Pixel(2, 1, 0));
  EXPECT_TRUE(glyph.Pixel(2, 15, 11));
  EXPECT_FALSE(glyph.Pixel(2, 16, 0));
  EXPECT_FALSE(glyph.Pixel(2, 0, 12));
  // Re-encoding the unchanged record must give back the exact 25 bytes stored at the glyph's
  // offset.
  const std::vector<std::uint8_t> bytes = EncodeGlyph(set, glyph);
  ASSERT_EQ(bytes.size(), 25u);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), d.image.Bytes().begin() + set.Glyphs[0].Offset));
}

TEST(SetGlyphsTest, AReferenceIsAnyGlyphOfAnyFontAndSet) {
  // The second set starts at base 0x400 and covers codes 0x410..0x44F, so 0x416 is in it and 0x450
  // is not.
  const Discovered d = Build({{12, {{0x00, 0x20, 0x7E, 2}, {0x400, 0x10, 0x4F, 2}}}});
  const std::optional<ReferenceGlyph> zhe = ReferenceFromImage(d.image, d.area, 1, 2, 0x416);
  ASSERT_TRUE(zhe.has_value());
  EXPECT_EQ(zhe->Width, 16);
  EXPECT_EQ(zhe->Height, 12);
  const std::vector<GlyphSet> sets = ReadFontSets(d.image, d.area, 1);
  EXPECT_EQ(zhe->Record, ReadGlyph(d.image, sets[1], *sets[1].Find(0x416)));
  EXPECT_EQ(zhe->Ink(0, 0), zhe->Record.Pixel(2, 0, 0));
  EXPECT_FALSE(ReferenceFromImage(d.image, d.area, 1, 2, 0x450).has_value()) << "past the set's last code";
  EXPECT_FALSE(ReferenceFromImage(d.image, d.area, 1, 1, 0x416).has_value()) << "in another set";
  EXPECT_FALSE(ReferenceFromImage(d.image, d.area, 1, 3, 0x416).has_value());
  // This image has no font 2.
  EXPECT_FALSE(ReferenceFromImage(d.image, d.area, 2, 1, 0x41).has_value());
}

} // namespace
} // namespace karvel::fonts
