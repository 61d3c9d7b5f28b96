/*
 * Checks BdfText, which writes glyph sets of an image as BDF text. The text is read back with
 * ReadFontGlyphs and PlaceGlyphs and compared with the records read straight from the image, and
 * it is also searched for expected header and glyph lines. GlyphSetFixture supplies an image and a
 * set from a first code, a count, a width and a height.
 */
#include "files/BdfExport.h"

#include "core/MessageEnglish.h"
#include "files/FontFile.h"
#include "files/GlyphPlacement.h"
#include "files/SetGlyphEdits.h"
#include "tests/files/GlyphSetFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace karvel::files {
namespace {

using testing::GlyphSetFixture;

// The span points into the string's own storage, so the string has to outlive every use of it.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(BdfExportTest, FreeTypeReadsBackEveryBitCodeAndWidth) {
  for (const auto& [width, height] :
       {std::pair{8, 12}, std::pair{16, 16}, std::pair{24, 35}, std::pair{8, 2}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    const GlyphSetFixture f(0x410, 40, width, height);
    const std::string bdf = BdfText(f.image, {&f.set, 1}, {});
    const auto read = ReadFontGlyphs(Bytes(bdf), SetCodes(f.set), height);
    ASSERT_TRUE(read.Ok()) << core::EnglishText(read.Error().What);
    const FontGlyphs& font = read.Value();
    EXPECT_EQ(font.PixelSize, height);
    EXPECT_EQ(font.Ascent, DefaultBdfAscent(height));
    EXPECT_TRUE(font.Missing.empty());
    const std::vector<fonts::GlyphRecord> before = ReadSetGlyphs(f.image, f.set);
    // Placing at the ascent the BDF declared puts each row back where it was, so the records match
    // and nothing is cropped, even for a height of 2.
    const GlyphImport back = PlaceGlyphs(f.set, {}, font, font.Ascent);
    EXPECT_EQ(back.Imported, 40);
    EXPECT_EQ(back.Cropped, 0);
    EXPECT_EQ(back.Records, before);
  }
}

TEST(BdfExportTest, HeaderNamesTheFontAsUnicodeWithTheBaselineAsked) {
  const GlyphSetFixture f(0x41, 3, 8, 12);
  BdfNaming naming;
  // The FONT line turns the hyphen and both quote marks into spaces, giving "Font 2  big " with a
  // double and a trailing space.
  naming.Family = "Font-2 \"big\"";
  naming.Ascent = 9;
  const std::string bdf = BdfText(f.image, {&f.set, 1}, naming);
  // With height 12 and ascent 9 the descent is 3, hence the bounding box offset -3. Code 0x42
  // appears as STARTCHAR uni0042 and ENCODING 66.
  for (const char* line :
       {"STARTFONT 2.1\n", "FONT -Karvel-Font 2  big -Medium-R-Normal--12-120-72-72-P-20-ISO10646-1\n",
        "FONTBOUNDINGBOX 8 12 0 -3\n", "CHARSET_REGISTRY \"ISO10646\"\n", "CHARSET_ENCODING \"1\"\n",
        "FONT_ASCENT 9\nFONT_DESCENT 3\n", "CHARS 3\n", "STARTCHAR uni0042\nENCODING 66\n",
        "DWIDTH 2 0\nBBX 8 12 0 -3\n", "ENDFONT\n"}) {
    EXPECT_NE(bdf.find(line), std::string::npos) << line;
  }
}

TEST(BdfExportTest, DefaultBaselineLeavesAFifthBelow) {
  // The descent is height / 5 rounded down: 12 gives 2 below and 10 above, 35 gives 7 and 28, and
  // 2 gives 0, so its ascent is the whole height.
  EXPECT_EQ(DefaultBdfAscent(12), 10);
  EXPECT_EQ(DefaultBdfAscent(16), 13);
  EXPECT_EQ(DefaultBdfAscent(2), 2);
  EXPECT_EQ(DefaultBdfAscent(35), 28);
}

TEST(BdfExportTest, SparseSetAndWholeFontWriteOnlyTheCodesHeld) {
  GlyphSetFixture latin(0x20, 4, 8, 12);
  GlyphSetFixture cyrillic(0x400, 4, 16, 12);
  // A sparse set: only the codes its presence map marks are listed.
  cyrillic.set.Glyphs.erase(cyrillic.set.Glyphs.begin() + 1);
  // With 0x401 removed, the Cyrillic set holds 0x400, 0x402 and 0x403, so together with the four
  // Latin codes CHARS is 7.
  cyrillic.set.Sparse = true;
  // Both sets read from one image: the Cyrillic records are copied behind the Latin ones.
  std::vector<std::uint8_t> bytes(latin.image.Bytes().begin(), latin.image.Bytes().end());
  // The Cyrillic offsets are moved by the Latin image's length so that they point at the same
  // records in the joined image.
  const auto shift = static_cast<std::int64_t>(bytes.size());
  bytes.insert(bytes.end(), cyrillic.image.Bytes().begin(), cyrillic.image.Bytes().end());
  for (fonts::GlyphRef& g : cyrillic.set.Glyphs) {
    g.Offset += shift;
  }
  const core::Image image(bytes);
  const std::vector<fonts::GlyphSet> sets{latin.set, cyrillic.set};
  const std::string bdf = BdfText(image, sets, {});
  EXPECT_NE(bdf.find("CHARS 7\n"), std::string::npos);
  // The box takes the widest set's 16 pixels, and -2 follows from the default ascent of 10 for
  // height 12.
  EXPECT_NE(bdf.find("FONTBOUNDINGBOX 16 12 0 -2\n"), std::string::npos);
  EXPECT_EQ(bdf.find("ENCODING 1025\n"), std::string::npos);
  const auto read =
      ReadFontGlyphs(Bytes(bdf), std::vector<std::int32_t>{0x20, 0x23, 0x400, 0x401, 0x402, 0x403}, 12);
  ASSERT_TRUE(read.Ok());
  // Only 0x401, skipped by the sparse set, is absent, which is also why ENCODING 1025 must not
  // appear.
  EXPECT_EQ(read.Value().Missing, (std::vector<std::int32_t>{0x401}));
  const GlyphImport back = PlaceGlyphs(cyrillic.set, {}, read.Value(), 10);
  EXPECT_EQ(back.Records, ReadSetGlyphs(image, cyrillic.set));
}

TEST(BdfExportTest, WidthByteAboveTheCellIsWrittenAsItIs) {
  GlyphSetFixture f(0x41, 1, 8, 12);
  std::vector<std::uint8_t> bytes(f.image.Bytes().begin(), f.image.Bytes().end());
  // The width byte sits at the glyph's offset. A value of 20 exceeds the 8-pixel cell and still
  // reaches DWIDTH unchanged.
  bytes[static_cast<std::size_t>(f.set.Glyphs[0].Offset)] = 20;
  const std::string bdf = BdfText(core::Image(bytes), {&f.set, 1}, {});
  EXPECT_NE(bdf.find("DWIDTH 20 0\n"), std::string::npos);
}

} // namespace
} // namespace karvel::files
