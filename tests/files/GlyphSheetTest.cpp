/*
 * Tests the glyph sheet. DrawGlyphSheet lays glyph records out as a raster of grey-framed cells,
 * each with a width strip above its pixels. ReadGlyphSheet turns a possibly edited sheet back into
 * records, given the current ones. The tests check the round trip through PNG and the fixed
 * positions of cells, strips and separators. They also check that one painted pixel or a redrawn
 * strip changes only that bit or width byte, and that a sheet of the wrong size is refused with
 * the size expected.
 */
#include "files/GlyphSheet.h"

#include "core/MessageEnglish.h"
#include "files/PngCodec.h"
#include "files/SetGlyphEdits.h"
#include "tests/files/GlyphSetFixture.h"

#include <gtest/gtest.h>

namespace karvel::files {
namespace {

using testing::GlyphSetFixture;

constexpr core::Color kGrey = RgbColor(128, 128, 128);
constexpr core::Color kWhite = RgbColor(255, 255, 255);

// On a read error it fails the test with the English message and returns no records, so the
// comparison that follows fails too.
std::vector<fonts::GlyphRecord> Read(const core::Raster& sheet,
                                     const std::vector<fonts::GlyphRecord>& current, int width, int height) {
  auto read = ReadGlyphSheet(sheet, current, width, height);
  if (!read) {
    ADD_FAILURE() << core::EnglishText(read.Error().What);
    return {};
  }
  return read.Value();
}

TEST(GlyphSheetTest, ExportThenImportThroughPngChangesNothing) {
  // Widths of 8 to 56 pixels (one to seven bytes per row), a height of only 2, glyph counts below,
  // at and above one row of 16, and scales from 1 to 10.
  for (const auto& [width, height, count, scale] : {std::tuple{8, 12, 40, 4}, std::tuple{16, 16, 16, 1},
                                                    std::tuple{24, 2, 17, 10}, std::tuple{56, 35, 3, 2}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " scale " + std::to_string(scale));
    const GlyphSetFixture f(0x400, count, width, height);
    const std::vector<fonts::GlyphRecord> glyphs = ReadSetGlyphs(f.image, f.set);
    const core::Raster sheet = DrawGlyphSheet(glyphs, width, height, scale);
    // GlyphSheetSize must predict the drawn raster's size from the format, the count and the scale
    // alone.
    EXPECT_EQ((SheetSize{sheet.Width(), sheet.Height()}), GlyphSheetSize(width, height, count, scale));
    const auto decoded = DecodePng(EncodePng(sheet));
    ASSERT_TRUE(decoded.Ok());
    EXPECT_EQ(Read(decoded.Value(), glyphs, width, height), glyphs);
  }
}

TEST(GlyphSheetTest, OneCellIsTheSheetsFirstCellInItsFrame) {
  GlyphSetFixture f(0x41, 2, 16, 5);
  const std::vector<fonts::GlyphRecord> glyphs = ReadSetGlyphs(f.image, f.set);
  const core::Raster sheet = DrawGlyphSheet(glyphs, 16, 5, 3);
  const core::Raster cell = DrawGlyphCell(glyphs[0], 16, 5, 3);
  // Sixteen pixels at scale 3 plus a grey line on each side across; down, five glyph rows plus the
  // strip row, (5 + 1) * 3, plus two lines.
  ASSERT_EQ(cell.Width(), 16 * 3 + 2);
  ASSERT_EQ(cell.Height(), 6 * 3 + 2);
  for (int y = 0; y < cell.Height(); ++y) {
    for (int x = 0; x < cell.Width(); ++x) {
      ASSERT_EQ(cell.Pixel(x, y), sheet.Pixel(x, y)) << x << ", " << y;
    }
  }
}

TEST(GlyphSheetTest, LayoutPutsCellsStripAndSeparatorsWhereFixed) {
  GlyphSetFixture f(0x41, 17, 8, 2);
  std::vector<fonts::GlyphRecord> glyphs = ReadSetGlyphs(f.image, f.set);
  glyphs[16].WidthByte = 3;
  glyphs[16].Rows = {0x80, 0x01}; // ink at (0, 0) and (7, 1)
  const int scale = 2;
  const core::Raster sheet = DrawGlyphSheet(glyphs, 8, 2, scale);
  // Sixteen cells to a row, each 8 * 2 pixels plus a separator, after one leading line. The 17
  // glyphs take two rows of (2 + 1) * 2 + 1 = 7 pixels.
  ASSERT_EQ(sheet.Width(), 1 + 16 * 17);
  ASSERT_EQ(sheet.Height(), 1 + 2 * 7);
  // Cell 16 is the first of the second row: x = 1, y = 1 + (3 * 2 + 1).
  const int x = 1;
  const int y = 8;
  EXPECT_EQ(sheet.Pixel(0, y), kGrey);
  EXPECT_EQ(sheet.Pixel(x, y - 1), kGrey);
  // Strip blocks are 2 pixels wide at scale 2. Width byte 3 makes blocks 0..2 red and the
  // remaining blocks light grey.
  EXPECT_EQ(sheet.Pixel(x + 5, y + 1), RgbColor(255, 0, 0)); // third strip block
  EXPECT_EQ(sheet.Pixel(x + 6, y), RgbColor(224, 224, 224)); // fourth strip block
  // Glyph rows begin one strip block below the cell top, so glyph pixel (0, 0) covers x + 1..2 and
  // y + 2..3 inside the frame line.
  EXPECT_EQ(sheet.Pixel(x + 1, y + 3), RgbColor(0, 0, 0));   // glyph pixel (0, 0)
  EXPECT_EQ(sheet.Pixel(x + 2, y + 2), kWhite);
  EXPECT_EQ(sheet.Pixel(x + 15, y + 5), RgbColor(0, 0, 0)); // glyph pixel (7, 1)
  EXPECT_EQ(sheet.Pixel(x + 16, y), kGrey);
  // Cell 17 is unused: white, strip included.
  EXPECT_EQ(sheet.Pixel(x + 17, y), kWhite);
  // The inside of the last, unused cell is white, and the bottom-right corner belongs to the grey
  // frame.
  EXPECT_EQ(sheet.Pixel(sheet.Width() - 2, sheet.Height() - 2), kWhite);
  EXPECT_EQ(sheet.Pixel(sheet.Width() - 1, sheet.Height() - 1), kGrey);
}

TEST(GlyphSheetTest, OnePaintedPixelChangesExactlyThatPixel) {
  const GlyphSetFixture f(0x400, 20, 16, 12);
  const std::vector<fonts::GlyphRecord> glyphs = ReadSetGlyphs(f.image, f.set);
  core::Raster sheet = DrawGlyphSheet(glyphs, 16, 12, 4);
  // Glyph 18 (second row, third column), pixel (9, 4); the brush is a little off black and
  // covers the block.
  const int left = 1 + 2 * (16 * 4 + 1) + 9 * 4;
  const int top = 1 + 1 * (13 * 4 + 1) + (1 + 4) * 4;
  const bool wasInk = glyphs[18].Pixel(2, 9, 4);
  // The brush is the opposite of the pixel's current state but not pure black or white, so
  // near-white must read as paper and near-black as ink.
  sheet.FillRect(left, top, left + 4, top + 4, wasInk ? RgbColor(250, 250, 250) : RgbColor(20, 20, 20));
  std::vector<fonts::GlyphRecord> expected = glyphs;
  // At two bytes per row, row 4 begins at byte 8, and x = 9 is bit 0x40 of byte 9.
  expected[18].Rows[4 * 2 + 1] ^= 0x40;
  EXPECT_EQ(Read(sheet, glyphs, 16, 12), expected);
}

TEST(GlyphSheetTest, WidthStripDecidesTheWidthByte) {
  const GlyphSetFixture f(0x400, 3, 8, 4);
  std::vector<fonts::GlyphRecord> glyphs = ReadSetGlyphs(f.image, f.set);
  glyphs[0].WidthByte = 20; // above the cell: the strip is full, and the byte survives
  glyphs[1].WidthByte = 8;
  glyphs[2].WidthByte = 5;
  core::Raster sheet = DrawGlyphSheet(glyphs, 8, 4, 1);
  EXPECT_EQ(Read(sheet, glyphs, 8, 4), glyphs);
  // Glyph 1's strip cut to 6 red blocks; glyph 2's drawn in a darker red to 7.
  sheet.FillRect(1 + 9 + 6, 1, 1 + 9 + 8, 2, RgbColor(224, 224, 224));
  sheet.FillRect(1 + 18 + 5, 1, 1 + 18 + 7, 2, RgbColor(180, 60, 70));
  std::vector<fonts::GlyphRecord> expected = glyphs;
  expected[1].WidthByte = 6;
  expected[2].WidthByte = 7;
  EXPECT_EQ(Read(sheet, glyphs, 8, 4), expected);
}

TEST(GlyphSheetTest, SheetOfTheWrongSizeIsRefusedWithTheSizeExpected) {
  const GlyphSetFixture f(0x400, 40, 8, 12);
  const std::vector<fonts::GlyphRecord> glyphs = ReadSetGlyphs(f.image, f.set);
  const core::Raster right = DrawGlyphSheet(glyphs, 8, 12, 3);
  // None of these sizes is the right one. The message gives the size at scale 1 for 40 glyphs of 8
  // x 12: 1 + 16 * 9 = 145 across, and 1 + 3 * (13 + 1) = 43 down for three cell rows. The last
  // two sizes are each a pixel off that.
  for (const auto& [w, h] :
       {std::pair{right.Width() + 1, right.Height()}, std::pair{right.Width(), right.Height() - 1},
        std::pair{1, 1}, std::pair{145, 44}, std::pair{right.Width(), 1 + 2 * 40}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    // Each sheet is plain white, so only its size decides the refusal.
    const auto read = ReadGlyphSheet(core::Raster(w, h, kWhite), glyphs, 8, 12);
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(core::EnglishText(read.Error().What).find("at scale 1 it is 145 x 43 pixels"),
              std::string::npos)
        << core::EnglishText(read.Error().What);
  }
}

} // namespace
} // namespace karvel::files
