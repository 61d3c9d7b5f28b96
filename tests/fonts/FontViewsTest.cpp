#include "fonts/FontViews.h"

#include "fonts/TableSelection.h"
#include "tests/fonts/FontFixture.h"

#include <gtest/gtest.h>

namespace karvel::fonts {
namespace {

using testing::FontFixture;
using testing::FontImageBuilder;
using testing::FontLayout;
using testing::SampleFonts;

TEST(RefreshFontViewsTest, ShowsTheDefaultFontAtTheLanguagesScript) {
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
    RefreshFontViews(ctx, c.lang);
    const FontTables& t = f.tables;
    EXPECT_EQ(t.sgFT.RowCount(), 5);
    EXPECT_EQ(t.sgFT.Cell(1, 1), "Large");
    EXPECT_EQ(t.sgFT.Cell(1, 2), "Normal");
    EXPECT_EQ(t.sgFT.Cell(1, 3), "Normal");
    EXPECT_EQ(t.sgFT.Cell(1, 4), "Small Numbers");
    EXPECT_EQ(t.sgFT.Selected, 2); // first font 16 high: row 2
    EXPECT_EQ(t.sgFS.Selected, c.setRow);
    EXPECT_EQ(t.SetFirstCode, c.firstCode);
    EXPECT_EQ(f.editor.PageStart, layout.GlyphOffset[1][static_cast<std::size_t>(c.setRow - 1)]);
    EXPECT_EQ(f.editor.CharWidth, 16);
    EXPECT_EQ(f.editor.CharHeight, 13);
    EXPECT_EQ(t.fontrow, "4  Fonts   ( 3 char. )");
    EXPECT_EQ(t.Figures.End, layout.GlyphEnd);
  }
}

TEST(RefreshFontViewsTest, DamagedImageListsWhatItCan) {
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
  RefreshFontViews(ctx, "eng");
  const FontTables& t = f.tables;
  EXPECT_EQ(t.sgFT.RowCount(), 5);
  ASSERT_EQ(t.sgFS.RowCount(), 3); // font 2: two sets at the bases 0 and 0x100
  EXPECT_EQ(t.sgFS.Cell(2, 1), "0000");
  EXPECT_EQ(t.sgFS.Cell(2, 2), "0100");
  EXPECT_EQ(f.editor.PageStart, 0x40); // the first set's glyphs are outside: the editor stays

  EXPECT_TRUE(SelectFontRow(ctx, 3)); // ranges outside: the first width byte reads 0xFF
  EXPECT_EQ(t.sgFS.RowCount(), 1);
  EXPECT_FALSE(t.labFArea.empty());
}

} // namespace
} // namespace karvel::fonts
