/*
 * Checks the character-set table of the selected font. It covers names by Unicode block, the set
 * list read from the font's range records, and going to a set, which sets the editor's page,
 * format, block, count and codes. It also covers row selection in the font and set tables. Block
 * counting differs between dense sets, sized by First and Last, and sparse sets, whose size comes
 * from a presence map reached through the code-map table.
 */
#include "fonts/CharSetTable.h"

#include "firmware/Pointers.h"
#include "fonts/CharSetNames.h"
#include "tests/fonts/FontFixture.h"

#include <array>

namespace karvel::fonts {
namespace {

using testing::FontFixture;
using testing::FontImageBuilder;
using testing::FontLayout;
using testing::FontSpec;
using testing::LayoutOptions;
using testing::OneFont;
using testing::SetsAt;
using testing::SetSpec;

// This is the count state that going to a set leaves behind, compared whole with the editor's
// BlockChars.
core::BlockCharCount Counted(std::int64_t chars) {
  return {core::BlockCharCount::Stage::Counted, chars, true};
}

TEST(CharSetNamesTest, NamesByBlock) {
  // Every base in the CJK range shares one name, and bases with no named block give Unknown.
  const std::pair<std::int32_t, const char*> cases[] = {
      {0x0000, "English - Latin"}, {0x0400, "Cyrillic"},
      {0x0500, "Unknown"},         {0x4E00, "CJK Ideograph"},
      {0x5000, "CJK Ideograph"},   {0x9F80, "CJK Ideograph"},
      {0xA000, "Unknown"},         {0x1E80, "Latin ext. Additional"},
      {0xE400, "Icon fonts"},      {0xFF80, "special symb. (fW)"},
      {0x3380, "Latin abrev."},
  };
  for (const auto& [base, name] : cases) {
    EXPECT_EQ(CharSetName(base), name) << std::hex << base;
  }
}

TEST(CharSetTableTest, ListsTheSetsOfTheSelectedFont) {
  OneFont one({12, SetsAt({0, 0x80, 0x400, 0xE400})});
  const FontListing& t = one.f.listing;
  ASSERT_EQ(t.SetRows(), 4);
  EXPECT_TRUE(t.SetsRead);
  EXPECT_EQ(t.SetsCounted, 4);
  const std::pair<std::int32_t, const char*> rows[] = {
      {0x0000, "English - Latin"}, {0x0080, "Latin 1 supplem"}, {0x0400, "Cyrillic"}, {0xE400, "Icon fonts"}};
  // Rows are 1-based because CharSetList[0] holds no set, so row r is CharSetList[r].
  for (int r = 1; r <= 4; ++r) {
    const CharSetRecord& set = t.CharSetList[static_cast<std::size_t>(r)];
    EXPECT_EQ(set.Width, 8);
    EXPECT_EQ(set.Base, rows[r - 1].first);
    EXPECT_EQ(t.SetName(r), rows[r - 1].second);
  }
  EXPECT_EQ(t.CharSetList[3].GlyphOffset, one.Glyphs(2));
  EXPECT_EQ(t.CharSetList[3].First, 0);
  EXPECT_EQ(t.CharSetList[3].Last, 0x7F);
  // Listing the sets clears the character count and does not count.
  EXPECT_EQ(one.f.editor.BlockChars.Last, core::BlockCharCount::Stage::Cleared);
}

TEST(CharSetTableTest, WidthByteAboveSevenEndsTheList) {
  // The width bytes are 1, 2, 8 and 1, so listing stops at the third set, whose byte is above 7.
  OneFont one({12, {{0, 0, 0x7F, 1}, {0x80, 0, 0x7F, 2}, {0x100, 0, 0x7F, 8}, {0x180, 0, 0x7F, 1}}});
  EXPECT_EQ(one.f.listing.SetRows(), 2);
  // The width is eight pixels per width byte, so byte 2 gives 16.
  EXPECT_EQ(one.f.listing.CharSetList[2].Width, 16);
  // The list holds entry 0 plus the two rows.
  EXPECT_EQ(one.f.listing.CharSetList.size(), 3u);
  EXPECT_EQ(one.f.listing.SetsCounted, 4); // the map's count stays
}

TEST(GoToCharSetTest, GoesToTheSetWithItsFormatAndBlock) {
  OneFont one({12, {{0, 0x20, 0x7E, 1}, {0x400, 0x20, 0x7F, 1}}});
  auto ctx = one.Ctx();
  core::EditorState& ed = one.f.editor;
  ed.Flags = {false, false, false};
  ed.CharWidth = 24;
  ed.CharHeight = 20;
  // Row 2 is the set at 0x400 with First 0x20 and Last 0x7F.
  ASSERT_TRUE(ChooseSetRow(ctx, 2));
  EXPECT_EQ(ed.PageStart, one.Glyphs(1));
  EXPECT_EQ(ed.CurOffset, ed.PageStart);
  // The editor takes the set's format in place of the 24 by 20 set above.
  EXPECT_EQ(ed.CharWidth, 8);
  EXPECT_EQ(ed.CharHeight, 12);
  EXPECT_TRUE(ed.Flags.TrueCharImage && ed.Flags.HideWidthBytes && ed.Flags.AcwCalculation);
  // The first code is base + First, that is 0x400 + 0x20.
  EXPECT_EQ(one.f.listing.SetFirstCode, 0x420);
  EXPECT_EQ(ed.BlockStart, ed.PageStart);
  // Traced: 0x20 to 0x7F is 96 characters, each 1 width byte × 12 rows + 1 = 13 bytes, so the
  // block ends 96 × 13 − 1 = 1247 bytes past its start.
  EXPECT_EQ(ed.BlockEnd, ed.PageStart + 1247);
  EXPECT_EQ(ed.BlockChars, Counted(96));
  ASSERT_TRUE(one.f.listing.Codes); // the first character of the set
  EXPECT_EQ(one.f.listing.Codes->UnicodeHigh, 0x04);
  EXPECT_EQ(one.f.listing.Codes->UnicodeLow, 0x20);
}

TEST(GoToCharSetTest, FormatIsClampedToTheControls) {
  OneFont one({1, {{0, 0x20, 0x7E, 0}}});
  auto ctx = one.Ctx();
  GoToCharSet(ctx);
  EXPECT_EQ(one.f.editor.CharWidth, 8);
  // Width byte 0 and height 1 are raised to the smallest format, 8 wide and 2 high.
  EXPECT_EQ(one.f.editor.CharHeight, 2);
}

TEST(GoToCharSetTest, SparseSetCountsItsPresenceMap) {
  LayoutOptions options;
  // Map 1 has three entries other than 0xFF, and the set with Last 2 is not the one read here; the
  // set's Last 2 selects code-map entry 2 only when that entry exists.
  options.PresenceMaps = {{0xFF, 0}, {0, 1, 0xFF, 2}};
  OneFont one({12, {{0, 0x20, 0x7E, 1}, {0xE400, 0xFF, 1, 2}}}, options);
  auto ctx = one.Ctx();
  ASSERT_TRUE(ChooseSetRow(ctx, 2));
  const core::EditorState& ed = one.f.editor;
  EXPECT_EQ(ed.PageStart, one.Glyphs(1));
  EXPECT_EQ(ed.CharWidth, 16);
  EXPECT_EQ(one.f.listing.SetFirstCode, 0xE400);
  // The block is three characters of 2 × 12 + 1 = 25 bytes.
  EXPECT_EQ(ed.BlockEnd, ed.PageStart + 3 * 25 - 1);
  EXPECT_EQ(ed.BlockChars, Counted(3));
}

// A valid pointer may name the very first byte of the image: that map counts like any other.
TEST(GoToCharSetTest, SparseSetWhosePresenceMapStartsTheImageCountsIt) {
  LayoutOptions options;
  options.PresenceMaps = {{0xFF, 0}, {0xFF}};
  OneFont one({12, {{0, 0x20, 0x7E, 1}, {0xE400, 0xFF, 1, 2}}}, options);
  core::Document& image = one.f.editorDoc;
  image.BeginStep("Edit", {});
  // A full 128-byte map with three present entries, written at image offset 0.
  std::vector<std::uint8_t> map(128, 0xFF);
  map[0] = 0;
  map[1] = 1;
  map[3] = 2;
  image.Write(0, map);
  const firmware::Pointers ptr(image.Content(), one.f.area.FlashBase);
  // Code-map entry 1 is rewritten to point at image offset 0.
  image.Write(one.layout.CharMapOffset + 4, ptr.Encode(one.f.area.FlashBase));
  auto ctx = one.Ctx();
  ASSERT_TRUE(ChooseSetRow(ctx, 2));
  EXPECT_EQ(one.f.editor.BlockEnd, one.f.editor.PageStart + 3 * 25 - 1);
  EXPECT_EQ(one.f.editor.BlockChars, Counted(3));
}

TEST(GoToCharSetTest, SparseSetWithAnInvalidMapPointerCountsNothing) {
  LayoutOptions options;
  options.PresenceMaps = {{0, 1}};
  OneFont one({12, {{0, 0x20, 0x7E, 1}, {0xE400, 0xFF, 300, 2}}}, options);
  // Code-map entry 300 holds a pointer whose page byte is out of range.
  const std::array<std::uint8_t, 4> invalid{0x00, 0x10, 0x00, 0x10};
  one.f.editorDoc.BeginStep("Edit", {});
  one.f.editorDoc.Write(one.layout.CharMapOffset + 4 * 300, invalid);
  auto ctx = one.Ctx();
  ASSERT_TRUE(ChooseSetRow(ctx, 2));
  // An unreadable map leaves the block empty, ending one byte before it starts.
  EXPECT_EQ(one.f.editor.BlockEnd, one.f.editor.BlockStart - 1);
  EXPECT_FALSE(one.f.editor.BlockChars.Shown);
}

TEST(GoToCharSetTest, SparseSetWithoutCodeMapHidesTheCount) {
  OneFont one({12, {{0, 0x20, 0x7E, 1}, {0xE400, 0xFF, 1, 2}}});
  auto ctx = one.Ctx();
  ASSERT_TRUE(ChooseSetRow(ctx, 2));
  EXPECT_LT(one.f.editor.BlockEnd, one.f.editor.BlockStart);
  EXPECT_FALSE(one.f.editor.BlockChars.Shown);
}

TEST(TableSelectionTest, OnlyAChangedRowRunsTheHandler) {
  OneFont one({12, SetsAt({0, 0x80, 0x400})});
  auto ctx = one.Ctx();
  core::EditorState& ed = one.f.editor;
  // FontSlot and PageStart get marker values, so the checks can see whether selection changed
  // them.
  ed.FontSlot = 4;
  ed.PageStart = 5;
  EXPECT_FALSE(SelectSetRow(ctx, 1)); // already selected: nothing runs
  EXPECT_EQ(ed.PageStart, 5);
  // The handler did not run, so the last choice was not set to Table.
  EXPECT_EQ(ed.LastFontChoice, core::FontChoice::Button);
  EXPECT_TRUE(SelectSetRow(ctx, 3));
  EXPECT_EQ(ed.PageStart, one.Glyphs(2));
  EXPECT_EQ(ed.LastFontChoice, core::FontChoice::Table);
  // Choosing a set leaves the font slot alone.
  EXPECT_EQ(ed.FontSlot, 4);
  EXPECT_FALSE(SelectSetRow(ctx, 4)); // no such row
  EXPECT_FALSE(ChooseSetRow(ctx, 0));

  // Another font lists its own sets; a double click also goes to the selected set.
  EXPECT_TRUE(SelectFontRow(ctx, 1));
  EXPECT_EQ(one.f.listing.SetRows(), 1);
  EXPECT_EQ(one.f.listing.SetName(1), "English - Latin");
  // Selecting a font only lists its sets, and the page stays where the set choice put it.
  EXPECT_EQ(ed.PageStart, one.Glyphs(2));
  EXPECT_TRUE(ChooseFontRowAndGo(ctx, 2));
  // Going to the font moves the page to its first set.
  EXPECT_EQ(ed.PageStart, one.Glyphs(0));
}

TEST(TableSelectionTest, NothingHappensWithoutFonts) {
  // No image is loaded here.
  FontFixture f;
  auto ctx = f.Ctx();
  f.editor.PageStart = 7;
  f.editor.FontSlot = 2;
  // Both calls report success even with nothing to go to.
  EXPECT_TRUE(ChooseSetRow(ctx, 1));
  EXPECT_TRUE(ChooseFontRow(ctx, 2));
  EXPECT_EQ(f.editor.PageStart, 7);
  // The table keeps its empty size of 20 rows.
  EXPECT_EQ(f.listing.SetRows(), 20);
  EXPECT_FALSE(f.listing.SetsRead);
  EXPECT_EQ(f.editor.LastFontChoice, core::FontChoice::Table); // only the choice is recorded
}

} // namespace
} // namespace karvel::fonts
