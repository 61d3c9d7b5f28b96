/*
 * Checks the font listing built from a synthetic image. It covers the names given to each height
 * and kind, the entries and range counts that discovery and ListFonts produce, counting sets in a
 * set map, resetting the listing, the default font row for each platform family, and the listing
 * left behind when discovery fails. Most cases lay fonts out with FontImageBuilder and load them
 * through FontFixture::Load, which replaces the editor image and runs discovery. ListFonts or the
 * selection calls then run on the same context, so fonts are listed only after a load has
 * succeeded.
 */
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

// Marks every height as a character font ('C'), so the name cases below vary only the heights
// unless they pass kinds directly.
std::vector<FontHeightKind> CharFonts(const std::vector<int>& heights) {
  std::vector<FontHeightKind> fonts;
  for (int h : heights) {
    fonts.push_back({h, 'C'});
  }
  return fonts;
}

// The same height gets different names depending on its place. In {16, 15, 12, 12, 10} the first
// 12 is "Small", but in {16, 13, 12, 10} the 12 is "Normal". A repeated height after its first
// copy takes the "Bold" prefix.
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
  // Kind 'N' marks numbers fonts, which follow their own naming: two 8-high numbers fonts are
  // "Small Numbers" and "Bold Numbers", but after an 18-high one they become "little Numbers" and
  // "very small Numb.".
  EXPECT_EQ(FontNames({{8, 'N'}, {8, 'N'}}), (Names{"Small Numbers", "Bold Numbers"}));
  EXPECT_EQ(FontNames({{18, 'N'}, {8, 'N'}, {8, 'N'}}),
            (Names{"Large Numbers", "little Numbers", "very small Numb."}));
  EXPECT_EQ(FontNames({{29, 'N'}, {12, 'N'}, {9, 'N'}, {6, 'N'}, {20, 'N'}}),
            (Names{"Grand Digits", "Large Numbers", "Short Numbers", "micro Numbers", "size 20"}));
  // A numbers font between two character fonts moves P1 but not P2.
  EXPECT_EQ(FontNames({{12, 'C'}, {12, 'C'}, {8, 'N'}, {10, 'C'}}),
            (Names{"Normal", "Bold Normal", "Small Numbers", "Small"}));
}

TEST(FontTableTest, ListsHeightsNamesKindsAndRangeCounts) {
  FontFixture f;
  FontImageBuilder builder(0x800000);
  // Fonts 2 and 3 differ only in the last code of their first set (80 against 81). The expected
  // entries list the first as "Large Numbers" of kind 'N' and the second as the character font
  // "Bold Normal".
  const std::vector<FontSpec> fonts = {
      {16, {{0, 0x20, 0x7E, 2}, {0x80, 0x20, 0x7F, 2}, {0x400, 0, 0x5F, 2}, {0x2000, 0, 0x7F, 2}}},
      {12, {{0, 0x20, 80, 1}, {0x80, 0x20, 0x7F, 1}, {0x400, 0, 0x5F, 1}}}, // 3 sets, ends at 80
      {12, {{0, 0x20, 81, 1}, {0x80, 0x20, 0x7F, 1}, {0x400, 0, 0x5F, 1}}}, // 3 sets, ends at 81
  };
  builder.Layout(0x100000, fonts);
  ASSERT_TRUE(f.Load(builder));
  EXPECT_EQ(f.listing.FontRows(), 3);
  EXPECT_FALSE(f.listing.Fonts[0].Read()); // counted, not read yet
  auto ctx = f.Ctx();
  ListFonts(ctx);
  EXPECT_EQ(f.listing.Fonts, (std::vector<FontEntry>{
                                 {16, "Large", 'C'}, {12, "Large Numbers", 'N'}, {12, "Bold Normal", 'C'}}));
  // Font() counts from 1. Font 1 has four sets, so its RangeCount is 4.
  EXPECT_EQ(f.area.Font(1).RangeCount, 4);
  EXPECT_EQ(f.area.Font(2).RangeCount, 3);
  EXPECT_EQ(f.area.Font(3).RangeCount, 3); // the last one from its set map
}

TEST(FontTableTest, CountSetsStopsAtALaterZero) {
  FontFixture f;
  FontImageBuilder builder(0x1000);
  // The 0xFF fill comes first and the set map then overwrites its first five bytes, so the bytes
  // after the map are 0xFF rather than zero. The count of 2 therefore comes from the map's own
  // bytes, not from the fill.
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

// Whatever the listing held before, the reset brings it back to 15 unread font rows and 20 set
// rows, both selections at row 1, the Reset cause with no scroll target, and a blank kind and set
// name.
TEST(FontTableTest, ResetEmptiesFontsAndSets) {
  FontListing t;
  t.Fonts.assign(3, FontEntry{16, "Large", 'C'});
  t.FontRow = 3;
  t.SetsRead = true;
  t.SetRow = 4;
  t.SetTop = {4, SetListTop::Cause::Scrolled, 4};
  ResetFontListing(t);
  EXPECT_EQ(t.FontRows(), 15);
  EXPECT_FALSE(t.Fonts[14].Read());
  EXPECT_EQ(t.FontRow, 1);
  EXPECT_EQ(t.SetRows(), 20);
  EXPECT_FALSE(t.SetsRead);
  EXPECT_EQ(t.SetRow, 1);
  EXPECT_EQ(t.SetTop.Last, SetListTop::Cause::Reset);
  EXPECT_FALSE(t.SetTop.ScrolledTo);
  EXPECT_EQ(t.Kind(1), ' ');
  EXPECT_EQ(t.SetName(1), " ");
}

TEST(FontTableTest, DefaultFontRow) {
  struct Case {
    std::vector<int> heights;
    const char* family;
    int row;
  };
  // The x55 cases expect the row that follows the 16-high font ({8, 16, 13, 12} gives 3), or the
  // 16-high row itself when it is the last font ({8, 16} gives 2). The x45 and x65 cases each
  // expect row 3.
  const Case cases[] = {
      {{16, 13, 12, 10}, "x55", 2}, {{8, 16, 13, 12}, "x55", 3}, {{29, 16, 13}, "x45", 3},
      {{16, 13, 12}, "x65", 3},     {{8, 16}, "x55", 2},         {{16}, "x55", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    FontFixture f;
    f.family = c.family;
    // x65 images are built at 0x2000000 bytes and the others at 0x800000. The family is also
    // handed to the builder.
    FontImageBuilder builder(c.family == std::string("x65") ? 0x2000000 : 0x800000, c.family);
    std::vector<FontSpec> fonts;
    for (int h : c.heights) {
      fonts.push_back({h, {{0, 0x20, 0x7E, 2}}});
    }
    builder.Layout(0x100000, fonts);
    ASSERT_TRUE(f.Load(builder));
    auto ctx = f.Ctx();
    ListFonts(ctx);
    SelectDefaultFont(ctx);
    EXPECT_EQ(f.listing.FontRow, c.row);
  }
}

TEST(FontTableTest, NoFontsLeaveSevenUnreadFonts) {
  FontFixture f;
  FontImageBuilder builder(0x80000);
  // An empty 0x80000 image has no marker, so discovery fails and the listing keeps its reset count
  // of 15 rows.
  EXPECT_FALSE(f.Load(builder));
  EXPECT_EQ(f.listing.FontRows(), 15); // no marker: discovery stops before the table
  const auto layout = builder.Layout(0x1000, testing::SampleFonts());
  // A count of 30 written at the table offset still fails discovery, but this time the listing is
  // cut to 7 unread rows.
  builder.Raw().U16(static_cast<std::size_t>(layout.TableOffset), 30);
  EXPECT_FALSE(f.Load(builder));
  EXPECT_EQ(f.listing.FontRows(), 7);
  EXPECT_FALSE(f.listing.Fonts[6].Read());
}

} // namespace
} // namespace karvel::fonts
