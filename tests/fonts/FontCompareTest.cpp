/*
 * Checks comparing one font between two images. ReadFontSide reads a font row's glyphs by
 * character code, and CompareFonts pairs them by code and sorts each into differs, only in A or
 * only in B. CommonFontRows and ChosenFontPairs decide which rows are compared. Image B is a
 * changed copy of A with its tables moved, so matches must come from codes, not offsets.
 */
#include "fonts/FontCompare.h"

#include "tests/fonts/FontPairFixture.h"

#include <gtest/gtest.h>

namespace karvel::fonts {
namespace {

using Codes = std::vector<std::int32_t>;

class FontCompareTest : public ::testing::Test {
protected:
  // Members are set up in declaration order, so both pair images exist before Discover reads them.
  testing::FontPairImage pairA{testing::PairSideA()};
  testing::FontPairImage pairB = testing::ChangedPairB();
  testing::DiscoveredImage a = testing::Discover(pairA);
  testing::DiscoveredImage b = testing::Discover(pairB);
};

TEST_F(FontCompareTest, ListsExactlyTheChangedCodesThoughTheTablesLieElsewhere) {
  // The tables and glyphs lie at different offsets, so comparing by offset would report
  // everything.
  ASSERT_NE(a.area.FontTableOffset, b.area.FontTableOffset);
  ASSERT_NE(pairA.GlyphOffset(1, 0x41), pairB.GlyphOffset(1, 0x41));

  const FontComparison font1 =
      CompareFonts(ReadFontSide(a.image, a.area, 1), ReadFontSide(b.image, b.area, 1));
  // Codes lists one kind of change, in code order.
  EXPECT_EQ(font1.Codes(GlyphChange::Differs), (Codes{0x41, 0x42, 0x416}));
  EXPECT_EQ(font1.Codes(GlyphChange::OnlyInA), (Codes{}));
  EXPECT_EQ(font1.Codes(GlyphChange::OnlyInB), (Codes{0x450}));
  // Differences holds all kinds together in code order, so U+0416 is third.
  ASSERT_EQ(font1.Differences.size(), 4u);
  EXPECT_EQ(font1.Differences[2].Change, GlyphChange::Differs);
  const GlyphDifference& cyrillic = font1.Differences[2];
  EXPECT_EQ(cyrillic.Code, 0x416);
  EXPECT_EQ(cyrillic.SetA, 2);
  // Both sides find U+0416 in their second set.
  EXPECT_EQ(cyrillic.SetB, 2);

  const FontComparison font2 =
      CompareFonts(ReadFontSide(a.image, a.area, 2), ReadFontSide(b.image, b.area, 2));
  EXPECT_EQ(font2.Codes(GlyphChange::Differs), (Codes{0x7A}));
  EXPECT_EQ(font2.Codes(GlyphChange::OnlyInA), (Codes{0x20}));
  EXPECT_EQ(font2.Differences.size(), 2u);
}

TEST_F(FontCompareTest, AnImageAgainstItselfIsTheSame) {
  for (const int row : CommonFontRows(a.area, a.area)) {
    EXPECT_TRUE(CompareFonts(ReadFontSide(a.image, a.area, row), ReadFontSide(a.image, a.area, row)).Same());
  }
}

TEST_F(FontCompareTest, ARowPairOfDifferentFontsDiffersInFormat) {
  // Font 1 of A against font 2 of B: the codes both hold differ, whatever their bytes.
  const FontComparison c = CompareFonts(ReadFontSide(a.image, a.area, 1), ReadFontSide(b.image, b.area, 2));
  // Different formats make every shared code differ, whatever the bytes.
  EXPECT_EQ(c.Codes(GlyphChange::Differs).size(), 94u);
  EXPECT_EQ(c.Codes(GlyphChange::OnlyInA).size(), 1u + 64u);
}

TEST_F(FontCompareTest, CommonRowsNeedBothTables) {
  // Only rows present in both areas are common.
  EXPECT_EQ(CommonFontRows(a.area, b.area), (std::vector<int>{1, 2}));
  // The third argument limits the result to that one row, and a row missing on either side gives
  // nothing.
  EXPECT_EQ(CommonFontRows(a.area, b.area, 2), (std::vector<int>{2}));
  EXPECT_TRUE(CommonFontRows(a.area, b.area, 3).empty());
  EXPECT_TRUE(CommonFontRows(a.area, firmware::FontArea{}).empty());
}

TEST_F(FontCompareTest, AChoiceOfRowsNamesItsPairs) {
  using Pairs = std::vector<std::pair<int, int>>;
  struct Case {
    int rowA;
    int rowB;
    Pairs pairs;
  };
  // Row 0 for A means every common row, whatever B names. A nonzero A with 0 for B pairs that row
  // with itself, and two nonzero rows pair those rows.
  for (const Case& c : {Case{0, 0, {{1, 1}, {2, 2}}}, Case{0, 2, {{1, 1}, {2, 2}}}, Case{2, 0, {{2, 2}}},
                        Case{1, 2, {{1, 2}}}, Case{3, 0, {}}}) {
    EXPECT_EQ(ChosenFontPairs(a.area, b.area, c.rowA, c.rowB), c.pairs) << c.rowA << "," << c.rowB;
  }
  EXPECT_TRUE(ChosenFontPairs(a.area, firmware::FontArea{}, 1, 0).empty());
}

TEST_F(FontCompareTest, ADamagedSecondImageGivesDifferencesNotACrash) {
  // B cut inside font 1's Cyrillic glyphs: the glyphs past the end are not held by B.
  const std::int64_t cut = pairB.GlyphOffset(1, 0x420);
  const core::Image shortB(std::vector<std::uint8_t>(b.image.Bytes().begin(), b.image.Bytes().begin() + cut));
  const FontComparison c = CompareFonts(ReadFontSide(a.image, a.area, 1), ReadFontSide(shortB, b.area, 1));
  EXPECT_EQ(c.Codes(GlyphChange::OnlyInA).size(), std::size_t{0x44F - 0x420 + 1});
}

} // namespace
} // namespace karvel::fonts
