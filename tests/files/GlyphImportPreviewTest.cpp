/*
 * Tests GlyphImportPreview, which reads a font file's bytes against a glyph set and its current
 * records. It keeps the placed import together with a pixel size and a baseline that can be moved.
 * The file also tests drawing the preview sheet and the English import summary. An unreadable or
 * damaged font leaves the current records as the import and reports an error.
 */
#include "files/GlyphImportPreview.h"

#include "core/MessageEnglish.h"
#include "files/BdfExport.h"
#include "files/PngCodec.h"
#include "files/SetGlyphEdits.h"
#include "tests/files/GlyphSetFixture.h"

#include <gtest/gtest.h>

namespace karvel::files {
namespace {

using testing::GlyphSetFixture;

// Writes the fixture's set as BDF with the given ascent, giving a font whose ascent the test can
// choose.
std::vector<std::uint8_t> BdfOf(const GlyphSetFixture& f, int ascent) {
  BdfNaming naming;
  naming.Ascent = ascent;
  const std::string text = BdfText(f.image, {&f.set, 1}, naming);
  return {text.begin(), text.end()};
}

TEST(GlyphImportPreviewTest, BaselineFollowsTheFontsAscentUntilMovedAndStaysInTheCell) {
  const GlyphSetFixture source(0x400, 8, 8, 12);
  const GlyphSetFixture target(0x400, 8, 8, 10);
  // The font's glyphs are 12 rows high and the target's cells 10. The expected pixel size is the
  // target height, and the taller glyphs are cropped.
  GlyphImportPreview preview(BdfOf(source, 11), target.set, ReadSetGlyphs(target.image, target.set));
  EXPECT_EQ(preview.PixelSize(), 10);
  EXPECT_EQ(preview.Baseline(), 10); // the ascent 11, held to the height
  EXPECT_EQ(preview.Import().Imported, 8);
  EXPECT_GT(preview.Import().Cropped, 0);
  preview.SetBaseline(3);
  EXPECT_EQ(preview.Baseline(), 3);
  // A baseline below 0 is held to 0.
  preview.SetBaseline(-4);
  EXPECT_EQ(preview.Baseline(), 0);
  // A size below 1 is raised to 1. Changing the size brings the baseline back to the ascent held
  // to the cell height, which is 10.
  preview.SetPixelSize(0);
  EXPECT_EQ(preview.PixelSize(), 1);
  EXPECT_EQ(preview.Baseline(), 10);
  EXPECT_FALSE(preview.Error());
}

TEST(GlyphImportPreviewTest, UnreadableFontKeepsTheGlyphsAndSaysWhy) {
  const GlyphSetFixture f(0x400, 4, 8, 12);
  const std::vector<fonts::GlyphRecord> current = ReadSetGlyphs(f.image, f.set);
  GlyphImportPreview preview({'n', 'o'}, f.set, current);
  EXPECT_TRUE(preview.Error());
  EXPECT_EQ(preview.Import().Imported, 0);
  EXPECT_TRUE(preview.Import().Missing.empty());
  EXPECT_EQ(preview.Import().Records, current);
}

TEST(GlyphImportPreviewTest, DamagedFontOffersNothingAndSaysHowManyGlyphsFailed) {
  const std::vector<std::uint8_t> otb = testing::FileBytesOf(testing::kTerminusOtb);
  if (otb.empty()) {
    GTEST_SKIP() << "fonts-terminus-otb is not installed";
  }
  const GlyphSetFixture f(0x400, 4, 8, 12);
  const std::vector<fonts::GlyphRecord> current = ReadSetGlyphs(f.image, f.set);
  // Only the first half of the OTB is passed. Here the expected outcome is an error counting all
  // four of the set's glyphs as unreadable.
  GlyphImportPreview preview({otb.begin(), otb.begin() + static_cast<std::ptrdiff_t>(otb.size() / 2)}, f.set,
                             current);
  ASSERT_TRUE(preview.Error());
  EXPECT_EQ(core::EnglishText(*preview.Error()),
            "The font file is damaged: 4 glyphs of the set cannot be read from it.");
  EXPECT_EQ(preview.Import().Imported, 0);
  EXPECT_EQ(preview.Import().Records, current);
}

TEST(GlyphImportPreviewTest, BaselineIsDrawnOnThePaperOfEveryCellRow) {
  // Seventeen empty 8 x 4 records at one byte per row, enough for a second cell row in the preview
  // sheet.
  std::vector<fonts::GlyphRecord> glyphs(17, fonts::GlyphRecord{8, std::vector<std::uint8_t>(4, 0)});
  glyphs[0].Rows[1] = 0x80; // ink at (0, 1), on the baseline row drawn below row 1
  const core::Raster sheet = DrawPreviewSheet(glyphs, 8, 4, 2, 1);
  const core::Color blue = RgbColor(64, 128, 255);
  EXPECT_EQ(sheet.Pixel(1, 3), RgbColor(0, 0, 0));
  EXPECT_EQ(sheet.Pixel(2, 3), blue);
  // At scale 1 the second cell row starts 6 pixels lower, and its baseline is drawn there too.
  EXPECT_EQ(sheet.Pixel(2, 3 + 6), blue); // second cell row
  EXPECT_EQ(sheet.Pixel(2, 4), RgbColor(255, 255, 255));
  // Scales beyond the sheet's largest are drawn at the largest, the baseline with them.
  const core::Raster large = DrawPreviewSheet(glyphs, 8, 4, 2, 12);
  const core::Raster largest = DrawPreviewSheet(glyphs, 8, 4, 2, 10);
  EXPECT_EQ(large.Width(), largest.Width());
  EXPECT_EQ(large.Pixels(), largest.Pixels());
}

// Each count takes a singular or plural noun, and codes are listed in brackets only when some are
// missing.
TEST(GlyphImportPreviewTest, SummaryListsTheMissingCodes) {
  EXPECT_EQ(core::EnglishText(ImportSummary(3, std::vector<std::int32_t>{0x450, 0x45D}, 7)),
            "Imported 3 glyphs, 2 codes missing (U+0450 U+045D), 7 pixels cropped.");
  EXPECT_EQ(core::EnglishText(ImportSummary(0, {}, 0)),
            "Imported 0 glyphs, 0 codes missing, 0 pixels cropped.");
  EXPECT_EQ(core::EnglishText(ImportSummary(1, std::vector<std::int32_t>{0x450}, 1)),
            "Imported 1 glyph, 1 code missing (U+0450), 1 pixel cropped.");
}

} // namespace
} // namespace karvel::files
