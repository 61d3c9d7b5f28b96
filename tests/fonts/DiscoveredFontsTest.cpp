#include "fonts/DiscoveredFonts.h"

#include "fonts/TableSelection.h"
#include "tests/fonts/FontFixture.h"

#include <gtest/gtest.h>

namespace karvel::fonts {
namespace {

using testing::FontFixture;
using testing::FontImageBuilder;
using testing::FontLayout;
using testing::SampleFonts;

TEST(ListDiscoveredFontsTest, ShowsTheDefaultFontAtTheLanguagesScript) {
  struct Case {
    const char* lang;
    int setRow;
    std::int32_t firstCode;
  };
  const Case cases[] = {{"rus", 4, 0x400}, {"gre", 3, 0x380}, {"eng", 1, 0x20}, {"xyz", 1, 0x20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    FontFixture f;
    FontImageBuilder builder(0x800000);
    const FontLayout layout = builder.Layout(0x100000, SampleFonts());
    ASSERT_TRUE(f.Load(builder));
    auto ctx = f.Ctx();
    ListDiscoveredFonts(ctx, c.lang);
    const FontListing& t = f.listing;
    EXPECT_EQ(t.FontRows(), 4);
    EXPECT_EQ(t.FontName(1), "Large");
    EXPECT_EQ(t.FontName(2), "Normal");
    EXPECT_EQ(t.FontName(3), "Normal");
    EXPECT_EQ(t.FontName(4), "Small Numbers");
    EXPECT_EQ(t.FontRow, 2); // first font 16 high: row 2
    EXPECT_EQ(t.SetRow, c.setRow);
    EXPECT_EQ(t.SetFirstCode, c.firstCode);
    EXPECT_EQ(f.editor.PageStart, layout.GlyphOffset[1][static_cast<std::size_t>(c.setRow - 1)]);
    EXPECT_EQ(f.editor.CharWidth, 16);
    EXPECT_EQ(f.editor.CharHeight, 13);
    ASSERT_TRUE(t.Figures);
    EXPECT_EQ(t.Figures->FontCount, 4);
    EXPECT_EQ(t.Figures->CharacterFonts, 3);
    EXPECT_EQ(t.Figures->End, layout.GlyphEnd);
  }
}

TEST(ListDiscoveredFontsTest, DamagedImageListsWhatItCan) {
  // With the flash base below 0 a valid pointer can name offsets past the image end.
  const std::size_t size = 0x1000000;
  FontImageBuilder builder(size, "x55", 0x40000);
  const FontLayout layout = builder.Layout(size - 0x10000, SampleFonts());
  const std::int64_t d = builder.RecordSize();
  // Font 2's set map lies at the image edge: 00 FF 01, then nothing.
  builder.Pointer(layout.TableOffset + 12 + 8, size - 3);
  builder.Raw().Bytes(size - 3, {0x00, 0xFF, 0x01});
  // Its first range's glyphs lie past the image end.
  builder.Pointer(layout.RangesOffset[1] + d - 4, size + 0x100);
  // Font 3's range records lie past the end.
  builder.Pointer(layout.TableOffset + 24 + 4, size + 0x10);

  FontFixture f;
  ASSERT_TRUE(f.Load(builder, 0x40000));
  auto ctx = f.Ctx();
  f.editor.PageStart = 0x40;
  ListDiscoveredFonts(ctx, "eng");
  const FontListing& t = f.listing;
  EXPECT_EQ(t.FontRows(), 4);
  ASSERT_EQ(t.SetRows(), 2); // font 2: two sets at the bases 0 and 0x100
  EXPECT_EQ(t.CharSetList[1].Base, 0);
  EXPECT_EQ(t.CharSetList[2].Base, 0x100);
  EXPECT_EQ(f.editor.PageStart, 0x40); // the first set's glyphs are outside: the editor stays

  EXPECT_TRUE(SelectFontRow(ctx, 3)); // ranges outside: the first width byte reads 0xFF
  EXPECT_EQ(t.SetRows(), 0);
  EXPECT_TRUE(t.Figures);
}

} // namespace
} // namespace karvel::fonts
