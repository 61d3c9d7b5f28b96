/*
 * Checks the restyle preview built from an import plan. RestyleRows joins each planned font with
 * its source file's bare name and the counts of its imported sets. DrawRestylePreview stacks, for
 * each font, the text drawn from the image before and after the restyle, followed by a gap.
 */
#include "views/RestylePreview.h"

#include "fonts/TextRender.h"
#include "tests/fonts/FontPairFixture.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

// Font 1 of the pair (12 rows: ASCII and Cyrillic) and font 2 (14 rows: ASCII).
struct Preview : ::testing::Test {
  testing::FontPairImage pair{testing::PairSideA()};
  testing::DiscoveredImage image = testing::Discover(pair);
  std::vector<files::PlannedFont> plan = {
      {1, 12, "Normal", {files::FamilyFit::Exact, 1, 12}, {{1, {}}, {2, {}}}},
      {2, 14, "Bold Normal", {}, {{1, {}}}}};
};

TEST_F(Preview, RowsTellEachFontsFileWithoutItsFolderAndTheCountsOfItsSets) {
  files::FamilyImport import;
  files::GlyphImport counts;
  counts.Imported = 7;
  counts.Missing = {0x401, 0x402};
  counts.Cropped = 3;
  fonts::GlyphSet set;
  set.Row = 2;
  import.Sets.push_back({1, set, plan[0].Source, counts});
  // Font 1's source picks the second file, shown without its folder. Font 2's default source names
  // no file, so its row has no name and no sets.
  const std::vector<files::FamilyFile> files = {{"/a/f12.bdf", {}}, {"/b/ter-u12n.bdf", {}}};
  const std::vector<RestyleRow> rows = RestyleRows(plan, import, files);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].File, "ter-u12n.bdf");
  EXPECT_EQ(rows[0].PixelSize, 12);
  EXPECT_EQ(rows[0].Fit, files::FamilyFit::Exact);
  ASSERT_EQ(rows[0].Sets.size(), 1u);
  EXPECT_EQ(rows[0].Sets[0].Set, 2);
  EXPECT_EQ(rows[0].Sets[0].Imported, 7);
  EXPECT_EQ(rows[0].Sets[0].Missing, 2);
  EXPECT_EQ(rows[0].Sets[0].Cropped, 3);
  EXPECT_EQ(rows[1].File, "");
  EXPECT_EQ(rows[1].Fit, files::FamilyFit::NoFile);
  EXPECT_TRUE(rows[1].Sets.empty());
}

TEST_F(Preview, EachFontDrawsTheTextAsItIsThenRestyled) {
  core::Image after(image.image.Bytes());
  const fonts::GlyphSet ascii = fonts::ReadFontSets(after, image.area, 1).front();
  // Filling 'd' with 0xFF makes the restyled line differ visibly from the original.
  after.Write(ascii.Find('d')->Offset, std::vector<std::uint8_t>(ascii.RecordSize(), 0xFF));
  const std::u32string text = U"Word";
  const int scale = 2;
  const core::Raster picture = DrawRestylePreview(image.image, after, image.area, plan, text, scale);
  // Each font takes two lines of its height (before and after) plus one gap, all scaled: 2 * (24 +
  // 28 + 2 * gap).
  EXPECT_EQ(picture.Height(), scale * (2 * 12 + 2 * 14 + 2 * kRestyleGap));

  const auto lineOf = [&](const core::Image& from, int font) {
    return fonts::RenderText(from, fonts::ReadFontSets(from, image.area, font), text, scale).Picture;
  };
  const auto shownAt = [&](int top, const core::Raster& line) {
    for (int y = 0; y < line.Height(); ++y) {
      for (int x = 0; x < line.Width(); ++x) {
        if (picture.Pixel(x, top + y) != line.Pixel(x, y)) {
          return false;
        }
      }
    }
    return true;
  };
  EXPECT_TRUE(shownAt(0, lineOf(image.image, 1)));
  EXPECT_TRUE(shownAt(scale * 12, lineOf(after, 1)));
  // The second line must show the changed image, not a repeat of the first.
  EXPECT_FALSE(shownAt(scale * 12, lineOf(image.image, 1)));
  // Font 2 starts below font 1's two 12-row lines and the gap.
  const int second = scale * (24 + kRestyleGap);
  EXPECT_TRUE(shownAt(second, lineOf(image.image, 2)));
  EXPECT_TRUE(shownAt(second + scale * 14, lineOf(after, 2)));
}

} // namespace
} // namespace karvel::views
