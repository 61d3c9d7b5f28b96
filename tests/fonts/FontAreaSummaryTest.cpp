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
  EXPECT_EQ(KilobytesHalfEven(1536), 2);
  EXPECT_EQ(KilobytesHalfEven(2560), 2);
  EXPECT_EQ(KilobytesHalfEven(2561), 3);
  EXPECT_EQ(KilobytesHalfEven(511), 0);
  EXPECT_EQ(KilobytesHalfEven(512), 0);
}

TEST(FontAreaSummaryTest, LabelText) {
  EXPECT_EQ(FontAreaText(0x10ABCD, 0x1234567, 42),
            "Start  :         10ABCD\r\nEnd   :        1234567\r\n\r\nFonts size:       42 k");
}

// SampleFonts at 0x100000 with the glyph pointer of the last font's only range (the highest
// glyph data) moved up by gap bytes.
struct SummaryCase {
  FontFixture f;
  FontLayout layout;
  std::int64_t total = 0;

  explicit SummaryCase(std::int64_t gap) {
    FontImageBuilder builder(0x800000);
    layout = builder.Layout(0x100000, SampleFonts());
    const std::int64_t glyphs = layout.GlyphOffset.back().back();
    builder.Pointer(layout.RangesOffset.back() + builder.RecordSize() - 4, glyphs + gap);
    total = layout.GlyphEnd - layout.GlyphOffset[0][0];
    EXPECT_TRUE(f.Load(builder));
    auto ctx = f.Ctx();
    FillFontTable(ctx);
    ShowFontAreaSummary(ctx);
  }
};

TEST(FontAreaSummaryTest, SpansTheGlyphDataOfAllFonts) {
  SummaryCase c(0);
  const FontTables& t = c.f.tables;
  EXPECT_EQ(t.Figures.Start, c.layout.GlyphOffset[0][0]);
  EXPECT_EQ(t.Figures.End, c.layout.GlyphEnd);
  EXPECT_EQ(t.Figures.Total, c.total);
  EXPECT_EQ(t.lblIndic, " ");
  EXPECT_EQ(t.labFArea,
            FontAreaText(c.layout.GlyphOffset[0][0], c.layout.GlyphEnd - 1, KilobytesHalfEven(c.total)));
  EXPECT_EQ(t.fontrow, "4  Fonts   ( 3 char. )");
}

TEST(FontAreaSummaryTest, IndicatorAfterMoreThan8192UncoveredBytes) {
  EXPECT_EQ(SummaryCase(8192).f.tables.lblIndic, " ");
  const SummaryCase over(8193);
  EXPECT_EQ(over.f.tables.lblIndic, "!");
  EXPECT_EQ(over.f.tables.Figures.Total, over.total);
}

TEST(FontAreaSummaryTest, TotalIsCutToTheSpan) {
  // The highest range moved down into the middle: the span shrinks below the total.
  FontFixture f;
  FontImageBuilder builder(0x800000);
  const FontLayout layout = builder.Layout(0x100000, SampleFonts());
  builder.Pointer(layout.RangesOffset.back() + builder.RecordSize() - 4, layout.GlyphOffset[0][1]);
  ASSERT_TRUE(f.Load(builder));
  auto ctx = f.Ctx();
  FillFontTable(ctx);
  ShowFontAreaSummary(ctx);
  EXPECT_EQ(f.tables.Figures.Total, f.tables.Figures.End - f.tables.Figures.Start);
  EXPECT_EQ(f.tables.lblIndic, " ");
}

} // namespace
} // namespace karvel::fonts
