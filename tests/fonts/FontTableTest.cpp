#include "fonts/FontTable.h"
#include "core/SessionReset.h"

#include "fonts/TableSelection.h"
#include "tests/fonts/FontFixture.h"

#include <gtest/gtest.h>

namespace karvel::fonts {
namespace {

using testing::FontFixture;
using testing::FontImageBuilder;
using testing::FontSpec;
using testing::SetSpec;

std::vector<FontHeightKind> CharFonts(const std::vector<int>& heights) {
  std::vector<FontHeightKind> fonts;
  for (int h : heights) {
    fonts.push_back({h, 'C'});
  }
  return fonts;
}

TEST(FontNamesTest, NamesDependOnTheFontsBefore) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(FontNames(CharFonts({16, 15, 12, 12, 10})),
            (Names{"Large", "Normal", "Small", "Bold Small", "Small Thin"}));
  EXPECT_EQ(FontNames(CharFonts({16, 13, 12, 10})), (Names{"Large", "Normal", "Normal", "Small"}));
  EXPECT_EQ(FontNames(CharFonts({13, 13, 12, 12, 12})),
            (Names{"Normal", "Bold Normal", "Normal", "Bold Normal", "Normal 2cd"}));
  EXPECT_EQ(FontNames(CharFonts({10, 10, 10})), (Names{"Small", "Bold Small", "Small Thin"}));
  EXPECT_EQ(FontNames(CharFonts({17, 17, 23, 8, 20, 2})),
            (Names{"Large", "Bold Large", "Large", "Extra Small", "Size 20", "Size 2"}));
  EXPECT_EQ(FontNames({{8, 'N'}, {8, 'N'}}), (Names{"Small Numbers", "Bold Numbers"}));
  EXPECT_EQ(FontNames({{18, 'N'}, {8, 'N'}, {8, 'N'}}),
            (Names{"Large Numbers", "little Numbers", "very small Numb."}));
  EXPECT_EQ(FontNames({{29, 'N'}, {12, 'N'}, {9, 'N'}, {6, 'N'}, {20, 'N'}}),
            (Names{"Grand Digits", "Large Numbers", "Short Numbers", "micro Numbers", "size 20"}));
  // A numbers font between two character fonts moves P1 but not P2.
  EXPECT_EQ(FontNames({{12, 'C'}, {12, 'C'}, {8, 'N'}, {10, 'C'}}),
            (Names{"Normal", "Bold Normal", "Small Numbers", "Small"}));
}

TEST(FontTableTest, FillsRowsKindsAndRangeCounts) {
  FontFixture f;
  FontImageBuilder builder(0x800000);
  const std::vector<FontSpec> fonts = {
      {16, {{0, 0x20, 0x7E, 2}, {0x80, 0x20, 0x7F, 2}, {0x400, 0, 0x5F, 2}, {0x2000, 0, 0x7F, 2}}},
      {12, {{0, 0x20, 80, 1}, {0x80, 0x20, 0x7F, 1}, {0x400, 0, 0x5F, 1}}}, // 3 sets, ends at 80
      {12, {{0, 0x20, 81, 1}, {0x80, 0x20, 0x7F, 1}, {0x400, 0, 0x5F, 1}}}, // 3 sets, ends at 81
  };
  builder.Layout(0x100000, fonts);
  ASSERT_TRUE(f.Load(builder));
  EXPECT_EQ(f.tables.sgFT.RowCount(), 4);
  auto ctx = f.Ctx();
  FillFontTable(ctx);
  using Row = std::array<std::string, 3>;
  EXPECT_EQ(f.tables.sgFT.Rows[0], (Row{"16", "Large", "C"}));
  EXPECT_EQ(f.tables.sgFT.Rows[1], (Row{"12", "Large Numbers", "N"}));
  EXPECT_EQ(f.tables.sgFT.Rows[2], (Row{"12", "Bold Normal", "C"}));
  EXPECT_EQ(f.area.Font(1).RangeCount, 4);
  EXPECT_EQ(f.area.Font(2).RangeCount, 3);
  EXPECT_EQ(f.area.Font(3).RangeCount, 3); // the last one from its set map
  EXPECT_EQ(f.tables.labFtR.Caption, "  ");
  EXPECT_EQ(f.tables.labFtR.Hint, "3 rows");
}

TEST(FontTableTest, CountSetsStopsAtALaterZero) {
  FontFixture f;
  FontImageBuilder builder(0x1000);
  builder.Raw()
      .Bytes(0x100, std::vector<std::uint8_t>(512, 0xFF))
      .Bytes(0x100, {0x00, 0xFF, 0x01, 0x00, 0x02});
  builder.Raw().Bytes(0x1000 - 3, {0x00, 0xFF, 0x01});
  core::ReplaceImage(f.editor, f.editorDoc, builder.Build());
  const RangeReader reader = f.Ctx().Reader();
  EXPECT_EQ(reader.CountSets(0x100), 2);
  EXPECT_EQ(reader.CountSets(0x1000 - 3), 2); // 00 FF 01 read on, then nothing but absent bytes
  EXPECT_EQ(reader.CountSets(0x2000), 0);     // wholly outside: no sets
}

TEST(FontTableTest, ResetEmptiesBothTables) {
  FontTables t;
  t.sgFT.Rows.resize(3, {"16", "Large", "C"});
  t.sgFT.Selected = 3;
  t.labTop = {"  1", "4 row"};
  ResetFontTables(t);
  EXPECT_EQ(t.sgFT.RowCount(), 16);
  EXPECT_EQ(t.sgFT.Cell(1, 15), " ");
  EXPECT_EQ(t.sgFT.Selected, 1);
  EXPECT_EQ(t.sgFS.RowCount(), 21);
  EXPECT_EQ(t.sgFS.Width, 199);
  EXPECT_EQ(t.sgFS.Headers, (std::array<std::string, 3>{" W.", " Char. set", "base"}));
  EXPECT_EQ(t.CharSetList.size(), 21u);
  EXPECT_EQ(t.labFsR.Caption, "     ");
  EXPECT_EQ(t.labTop.Caption, " ");
  EXPECT_EQ(t.Kind(1), ' ');
}

TEST(FontTableTest, DefaultFontRow) {
  struct Case {
    std::vector<int> heights;
    const char* family;
    int row;
  };
  const Case cases[] = {
      {{16, 13, 12, 10}, "x55", 2}, {{8, 16, 13, 12}, "x55", 3}, {{29, 16, 13}, "x45", 3},
      {{16, 13, 12}, "x65", 3},     {{8, 16}, "x55", 2},         {{16}, "x55", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    FontFixture f;
    f.family = c.family;
    FontImageBuilder builder(c.family == std::string("x65") ? 0x2000000 : 0x800000, c.family);
    std::vector<FontSpec> fonts;
    for (int h : c.heights) {
      fonts.push_back({h, {{0, 0x20, 0x7E, 2}}});
    }
    builder.Layout(0x100000, fonts);
    ASSERT_TRUE(f.Load(builder));
    auto ctx = f.Ctx();
    FillFontTable(ctx);
    SelectDefaultFont(ctx);
    EXPECT_EQ(f.tables.sgFT.Selected, c.row);
  }
}

TEST(FontTableTest, NoFontsLeaveSevenBlankRows) {
  FontFixture f;
  FontImageBuilder builder(0x80000);
  EXPECT_FALSE(f.Load(builder));
  EXPECT_EQ(f.tables.sgFT.RowCount(), 16); // no marker: discovery stops before the table
  const auto layout = builder.Layout(0x1000, testing::SampleFonts());
  builder.Raw().U16(static_cast<std::size_t>(layout.TableOffset), 30);
  EXPECT_FALSE(f.Load(builder));
  EXPECT_EQ(f.tables.sgFT.RowCount(), 8);
  EXPECT_EQ(f.tables.sgFT.Cell(1, 7), " ");
}

} // namespace
} // namespace karvel::fonts
