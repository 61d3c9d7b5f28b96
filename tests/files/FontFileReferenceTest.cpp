/*
 * Checks that ReferenceFromFontFile reads one code from a font file's bytes into a glyph of the
 * given cell size, and that the glyph's record equals the one the full import places for that
 * code. Bad bytes or a code the font lacks come back as errors with English text. Fonts that are
 * not installed are passed over or the test is skipped.
 */
#include "files/FontFileReference.h"

#include "core/MessageEnglish.h"
#include "files/GlyphImportPreview.h"
#include "files/SetGlyphEdits.h"
#include "tests/files/GlyphSetFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace karvel::files {
namespace {

using testing::GlyphSetFixture;

TEST(FontFileReferenceTest, PlacedAsTheImportPlacesIt) {
  for (const char* path : {testing::kTerminusPcf12, testing::kDejaVuSans}) {
    SCOPED_TRACE(path);
    if (!std::filesystem::exists(path)) {
      continue;
    }
    const std::vector<std::uint8_t> file = testing::FileBytesOf(path);
    // Twenty-six codes from 0x41 in 16 x 12 cells, so G's record in the import is at index 'G' -
    // 0x41 = 6.
    const GlyphSetFixture f(0x41, 26, 16, 12);
    const GlyphImportPreview import(file, f.set, ReadSetGlyphs(f.image, f.set));
    ASSERT_FALSE(import.Error());
    const auto reference = ReferenceFromFontFile(file, 'G', 16, 12);
    ASSERT_TRUE(reference.Ok());
    const auto& glyph = reference.Value();
    EXPECT_EQ(glyph.Code, 'G');
    EXPECT_EQ(glyph.Width, 16);
    EXPECT_EQ(glyph.Height, 12);
    EXPECT_EQ(glyph.Record, import.Import().Records['G' - 0x41]);
  }
}

TEST(FontFileReferenceTest, AMissingCodeOrABadFileSaysWhy) {
  const auto bad = ReferenceFromFontFile(std::vector<std::uint8_t>{1, 2, 3}, 'A', 8, 12);
  ASSERT_FALSE(bad.Ok());
  EXPECT_FALSE(core::EnglishText(bad.Error().What).empty());
  // The bad-bytes case needs no font, so it runs before the skip; only the missing-code case needs
  // Terminus.
  if (!std::filesystem::exists(testing::kTerminusPcf12)) {
    GTEST_SKIP() << "xfonts-terminus is not installed";
  }
  const auto missing = ReferenceFromFontFile(testing::FileBytesOf(testing::kTerminusPcf12), 0x4E00, 8, 12);
  ASSERT_FALSE(missing.Ok());
  EXPECT_EQ(core::EnglishText(missing.Error().What), "The font has no glyph for U+4E00.");
}

} // namespace
} // namespace karvel::files
