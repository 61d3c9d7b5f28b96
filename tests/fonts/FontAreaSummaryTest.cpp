/*
 * Checks SummarizeFontArea. It takes the span of the glyph data of all listed fonts and the sum of
 * their glyph bytes, then rounds that sum to kilobytes, counts the fonts and flags a span much
 * larger than the sum. ListFonts runs first in each case, because the summary works from the
 * listing.
 */
#include "fonts/FontAreaSummary.h"

#include "fonts/FontTable.h"
#include "tests/fonts/FontFixture.h"

#include <gtest/gtest.h>

namespace karvel::fonts {
namespace {

using testing::FontFixture;
using testing::FontImageBuilder;
using testing::FontLayout;
using testing::SampleFonts;

TEST(FontAreaSummaryTest, KilobytesRoundHalfToEven) {
  // 1536 bytes is 1.5 KiB and rounds up to 2.
  EXPECT_EQ(KilobytesHalfEven(1536), 2);
  // 2.5 KiB goes to the even 2.
  EXPECT_EQ(KilobytesHalfEven(2560), 2);
  EXPECT_EQ(KilobytesHalfEven(2561), 3);
  EXPECT_EQ(KilobytesHalfEven(511), 0);
  // 0.5 KiB goes to the even 0.
  EXPECT_EQ(KilobytesHalfEven(512), 0);
}

// SampleFonts at 0x100000 with the glyph pointer of the last font's only range (the highest
// glyph data) moved up by gap bytes.
struct SummaryCase {
  FontFixture f;
  FontLayout layout;
  std::int64_t total = 0;

  // total is measured on the unmoved layout. Moving the last range shifts only the end of the
  // span.
  explicit SummaryCase(std::int64_t gap) {
    FontImageBuilder builder(0x800000);
    layout = builder.Layout(0x100000, SampleFonts());
    const std::int64_t glyphs = layout.GlyphOffset.back().back();
    builder.Pointer(layout.RangesOffset.back() + builder.RecordSize() - 4, glyphs + gap);
    total = layout.GlyphEnd - layout.GlyphOffset[0][0];
    EXPECT_TRUE(f.Load(builder));
    auto ctx = f.Ctx();
    ListFonts(ctx);
    SummarizeFontArea(ctx);
  }
};

TEST(FontAreaSummaryTest, SpansTheGlyphDataOfAllFonts) {
  SummaryCase c(0);
  ASSERT_TRUE(c.f.listing.Figures);
  const FontAreaFigures& figures = *c.f.listing.Figures;
  EXPECT_EQ(figures.Start, c.layout.GlyphOffset[0][0]);
  EXPECT_EQ(figures.End, c.layout.GlyphEnd);
  EXPECT_EQ(figures.Total, c.total);
  EXPECT_EQ(figures.Kilobytes, KilobytesHalfEven(c.total));
  EXPECT_FALSE(figures.LargelyUncovered);
  EXPECT_EQ(figures.FontCount, 4);
  EXPECT_EQ(figures.CharacterFonts, 3);
}

TEST(FontAreaSummaryTest, IndicatorAfterMoreThan8192UncoveredBytes) {
  // A gap of exactly 8192 bytes is not flagged, and one byte more is.
  EXPECT_FALSE(SummaryCase(8192).f.listing.Figures->LargelyUncovered);
  const SummaryCase over(8193);
  EXPECT_TRUE(over.f.listing.Figures->LargelyUncovered);
  // The moved range changes the span but not the sum of glyph bytes.
  EXPECT_EQ(over.f.listing.Figures->Total, over.total);
}

TEST(FontAreaSummaryTest, TotalIsCutToTheSpan) {
  // The highest range moved down into the middle: the span shrinks below the total.
  FontFixture f;
  FontImageBuilder builder(0x800000);
  const FontLayout layout = builder.Layout(0x100000, SampleFonts());
  // The last range now overlaps font 1's second range. The summed glyph bytes then exceed the
  // span, so the total is capped at End − Start.
  builder.Pointer(layout.RangesOffset.back() + builder.RecordSize() - 4, layout.GlyphOffset[0][1]);
  ASSERT_TRUE(f.Load(builder));
  auto ctx = f.Ctx();
  ListFonts(ctx);
  SummarizeFontArea(ctx);
  ASSERT_TRUE(f.listing.Figures);
  EXPECT_EQ(f.listing.Figures->Total, f.listing.Figures->End - f.listing.Figures->Start);
  EXPECT_FALSE(f.listing.Figures->LargelyUncovered);
}

} // namespace
} // namespace karvel::fonts
