/*
 * Checks the twelve font buttons, with 1–6 in the left column and 7–12 in the right. It covers the
 * script codes shown above the columns, the captions and hints the buttons get after analysis, the
 * script switches (Cyrillic, English, icons, Greek, numbers) and FollowSelectedSet. Each case runs
 * ScriptFixture::Analyse on the fonts of ScriptFonts for a language code. It then reads the button
 * captions, the column code labels, the listing's font and set rows, and the editor page that a
 * switch applies.
 */
#include "fonts/ScriptButtons.h"
#include "core/SessionReset.h"

#include "fonts/CharSetTable.h"
#include "fonts/ScriptSwitches.h"
#include "tests/fonts/ScriptFixture.h"

#include <gtest/gtest.h>

namespace karvel::fonts {
namespace {

using testing::FontSpec;
using testing::ScriptFixture;
using testing::SetSpec;
using Captions = std::vector<std::string>;

// Fields are base, first code, last code and width bytes. One width byte shows as 8 pixels wide
// and two as 16, so font 4's punctuation set gives the hint "8x10".
const SetSpec kAscii{0x0000, 0x20, 0x7E, 2};
const SetSpec kLatin1{0x0080, 0x20, 0x7F, 2};
const SetSpec kCyrillic{0x0400, 0x00, 0x5F, 2};
const SetSpec kPunctuation{0x2000, 0x10, 0x2F, 1};

// Named Large, Normal, Bold Normal, Small and Small Numbers; the default font is row 2.
std::vector<FontSpec> ScriptFonts() {
  // Only fonts 1, 2 and 4 carry Latin-1. Font 3 lacks it, and font 5 is an 8-high numbers font
  // whose 0x80 set holds only codes 0x30–0x3A.
  return {
      {16, {kAscii, kLatin1, kCyrillic}},
      {13, {kAscii, kLatin1, kCyrillic, kPunctuation, {0xE480, 0x00, 0x1F, 1}}},
      {13, {kAscii, kCyrillic}},
      {10, {kAscii, kLatin1, kCyrillic, kPunctuation}},
      {8, {{0x0000, 0x30, 0x3A, 1}, {0x0080, 0x30, 0x3A, 1}}},
  };
}

// Scans from row 1, since the set rows count from 1. It returns 0 when no set has the base, which
// callers check with ASSERT_GT.
int SetRow(const FontListing& tables, std::int32_t base) {
  for (int r = 1; r < static_cast<int>(tables.CharSetList.size()); ++r) {
    if (tables.CharSetList[static_cast<std::size_t>(r)].Base == base) {
      return r;
    }
  }
  return 0;
}

TEST(ScriptCodeTest, NamesKnownBlocksAndShowsOthersInHex) {
  // Known blocks get a short name. Any other base is shown as four uppercase hex digits, so 0
  // becomes "0000".
  EXPECT_EQ(ScriptCode(0x80), "lat1");
  EXPECT_EQ(ScriptCode(0x400), "cyr");
  EXPECT_EQ(ScriptCode(0xE400), "ico");
  EXPECT_EQ(ScriptCode(0xF380), "mal");
  EXPECT_EQ(ScriptCode(0x2000), "2000");
  EXPECT_EQ(ScriptCode(0xE480), "E480");
  EXPECT_EQ(ScriptCode(0), "0000");
}

TEST(ScriptButtonsTest, RefreshFillsLatinColumnsAfterAnalysis) {
  ScriptFixture f;
  ASSERT_TRUE(f.Analyse(ScriptFonts(), "eng"));
  // The right column holds the four character fonts with basic Latin. The left column, under
  // "lat1", holds only fonts 1, 2 and 4, and leaves out both Bold Normal, which lacks Latin-1, and
  // the numbers font.
  EXPECT_EQ(f.Captions(7), (Captions{"L", "N", "BN", "S", "-", "-"}));
  EXPECT_EQ(f.Captions(1), (Captions{"L", "N", "S", "-", "-", "-"}));
  EXPECT_EQ(f.analysis.Db.LeftColumnCode.Text, "lat1");
  EXPECT_TRUE(f.analysis.Db.LeftColumnCode.Visible);
  EXPECT_EQ(f.analysis.Db.RightColumnCode.Text, "eng");
  EXPECT_TRUE(f.analysis.Db.RightColumnCode.Visible);
}

TEST(ScriptButtonsTest, RefreshWithRussianPackShowsCyrillic) {
  ScriptFixture f;
  // With "rus" the selected set becomes Cyrillic, and all four character fonts hold it, so BN
  // joins the left column.
  ASSERT_TRUE(f.Analyse(ScriptFonts(), "rus"));
  EXPECT_EQ(f.listing.SelectedSet().Base, 0x400);
  EXPECT_EQ(f.Captions(1), (Captions{"L", "N", "BN", "S", "-", "-"}));
  EXPECT_EQ(f.analysis.Db.LeftColumnCode.Text, "cyr");
}

TEST(ScriptButtonsTest, CyrillicFillsLeftColumnFromTheFonts) {
  ScriptFixture f;
  ASSERT_TRUE(f.Analyse(ScriptFonts(), "eng"));
  auto ctx = f.Ctx();
  ASSERT_TRUE(SwitchToCyrillic(ctx, f.analysis).ok);

  EXPECT_EQ(f.Captions(1), (Captions{"L", "N", "BN", "S", "-", "-"}));
  EXPECT_EQ(f.analysis.Db.LeftColumnCode.Text, "cyr");
  EXPECT_TRUE(f.analysis.Db.LeftColumnCode.Visible);
  // Button 1 points at font 1's third range, which is its Cyrillic set. The hint is the font name
  // and its format separated by CR LF.
  EXPECT_EQ(f.Button(1).FontOffset, f.layout.GlyphOffset[0][2]);
  EXPECT_EQ(f.Button(1).Hint, "Large\r\n16x16");
  EXPECT_EQ(f.Button(3).FontOffset, f.layout.GlyphOffset[2][1]); // the set map names the 2nd range
  EXPECT_EQ(f.Button(3).Hint, "Bold Normal\r\n16x13");
  EXPECT_EQ(f.Button(3).FormatWidth, 16);
  EXPECT_EQ(f.Button(3).FormatHeight, 13);
  // The default font's Cyrillic set is applied.
  EXPECT_EQ(f.listing.FontRow, 2);
  EXPECT_EQ(f.listing.SelectedSet().Base, 0x400);
  EXPECT_EQ(f.editor.PageStart, f.layout.GlyphOffset[1][2]);
  // A non-empty block shows that the switch marked a range in the editor as well as moving the
  // page.
  EXPECT_LT(f.editor.BlockStart, f.editor.BlockEnd);
  // The basic-Latin column stays.
  EXPECT_EQ(f.Captions(7), (Captions{"L", "N", "BN", "S", "-", "-"}));
}

TEST(ScriptButtonsTest, EnglishShowsBasicLatinAndLatin1) {
  ScriptFixture f;
  ASSERT_TRUE(f.Analyse(ScriptFonts(), "rus"));
  auto ctx = f.Ctx();
  ASSERT_TRUE(SwitchToEnglish(ctx, f.analysis).ok);
  EXPECT_EQ(f.listing.SetRow, 1);
  EXPECT_EQ(f.Captions(7), (Captions{"L", "N", "BN", "S", "-", "-"}));
  EXPECT_EQ(f.Captions(1), (Captions{"L", "N", "S", "-", "-", "-"}));
  EXPECT_EQ(f.analysis.Db.LeftColumnCode.Text, "lat1");
  EXPECT_EQ(f.analysis.Db.RightColumnCode.Text, "eng");
  EXPECT_TRUE(f.analysis.Db.RightColumnCode.Visible);
}

TEST(ScriptButtonsTest, ScriptNoFontHoldsLeavesTheColumnEmpty) {
  ScriptFixture f;
  ASSERT_TRUE(f.Analyse(ScriptFonts(), "rus"));
  auto ctx = f.Ctx();
  const int row = f.listing.SetRow;
  ASSERT_TRUE(SwitchToIcons(ctx, f.analysis).ok);
  // No font has a 0xE400 set, so the left column is cleared to "-" while the set row stays put.
  // Greek at 0x380 behaves the same way.
  EXPECT_EQ(f.listing.SetRow, row); // no icon set: the selection stays
  EXPECT_EQ(f.Captions(1), (Captions(6, "-")));
  EXPECT_EQ(f.analysis.Db.LeftColumnCode.Text, "ico");
  ASSERT_TRUE(SwitchToGreek(ctx, f.analysis).ok);
  EXPECT_EQ(f.Captions(1), (Captions(6, "-")));
  EXPECT_EQ(f.analysis.Db.LeftColumnCode.Text, "gre");
}

TEST(ScriptButtonsTest, NumbersPicksTheEightHighNumbersFont) {
  ScriptFixture f;
  ASSERT_TRUE(f.Analyse(ScriptFonts(), "eng"));
  auto ctx = f.Ctx();
  ASSERT_TRUE(SwitchToNumbers(ctx, f.analysis).ok);
  // Numbers selects font 5, the 8-high numbers font, at its first set. Only button 1 is filled,
  // captioned "S".
  EXPECT_EQ(f.listing.FontRow, 5);
  EXPECT_EQ(f.listing.SetRow, 1);
  EXPECT_EQ(f.editor.PageStart, f.layout.GlyphOffset[4][0]);
  EXPECT_EQ(f.Captions(1), (Captions{"S", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(f.Button(1).Hint, "Small Numbers\r\n8x8");
  EXPECT_EQ(f.analysis.Db.LeftColumnCode.Text, "num");
}

TEST(ScriptButtonsTest, SliModelKeepsTheFirstFontOffTheButtons) {
  // Only the exact model "SLI65" drops the first font (Large) from both columns and shifts the
  // rest up. "SL65" keeps it.
  for (const char* model : {"SLI65", "SL65"}) {
    SCOPED_TRACE(model);
    ScriptFixture f;
    f.analysis.Id.PhoneModel = model;
    ASSERT_TRUE(f.Analyse(ScriptFonts(), "eng"));
    const bool sli = std::string(model) == "SLI65";
    EXPECT_EQ(f.Captions(7),
              sli ? (Captions{"N", "BN", "S", "-", "-", "-"}) : (Captions{"L", "N", "BN", "S", "-", "-"}));
    auto ctx = f.Ctx();
    SwitchToCyrillic(ctx, f.analysis);
    EXPECT_EQ(f.Captions(1),
              sli ? (Captions{"N", "BN", "S", "-", "-", "-"}) : (Captions{"L", "N", "BN", "S", "-", "-"}));
  }
}

TEST(ScriptButtonsTest, SeventhMatchingFontIsNotAssigned) {
  ScriptFixture f;
  // Eight identical fonts fill the right column's six slots in order. Button 12 takes font 6
  // (index 5), so fonts 7 and 8 get no button.
  std::vector<FontSpec> fonts(8, FontSpec{16, {kAscii, kLatin1, kCyrillic}});
  ASSERT_TRUE(f.Analyse(fonts, "eng"));
  EXPECT_EQ(f.Captions(7), (Captions{"L", "BL", "BL", "BL", "BL", "BL"})); // Bold Large after the first
  EXPECT_EQ(f.Button(12).FontOffset, f.layout.GlyphOffset[5][0]);
}

TEST(LangUpdatTest, RightClickFollowsTheSelectedSetWithoutMovingIt) {
  ScriptFixture f;
  ASSERT_TRUE(f.Analyse(ScriptFonts(), "eng"));
  auto ctx = f.Ctx();
  // The 0x2000 set is held only by fonts 2 and 4, so the left column shows N and S. Button 2's one
  // width byte makes its hint 8x10.
  const int row = SetRow(f.listing, 0x2000);
  ASSERT_GT(row, 0);
  f.listing.SetRow = row;
  const std::int32_t pageStart = f.editor.PageStart;
  FollowSelectedSet(ctx);
  EXPECT_EQ(f.analysis.Db.LeftColumnCode.Text, "2000");
  EXPECT_EQ(f.Captions(1), (Captions{"N", "S", "-", "-", "-", "-"}));
  EXPECT_EQ(f.Button(2).Hint, "Small\r\n8x10");
  EXPECT_EQ(f.Captions(7), (Captions{"L", "N", "BN", "S", "-", "-"}));
  // Following a set only relabels the buttons: the set row and the editor page are left as they
  // were.
  EXPECT_EQ(f.listing.SetRow, row);
  EXPECT_EQ(f.editor.PageStart, pageStart);

  // Sets of extra symbols leave the buttons alone.
  f.listing.SetRow = SetRow(f.listing, 0xE480);
  // The 0xE480 set changes nothing, so the column keeps its 0x2000 captions and code.
  FollowSelectedSet(ctx);
  EXPECT_EQ(f.analysis.Db.LeftColumnCode.Text, "2000");
  EXPECT_EQ(f.Captions(1), (Captions{"N", "S", "-", "-", "-", "-"}));

  // Basic Latin fills both columns.
  f.listing.SetRow = SetRow(f.listing, 0);
  // Base 0 fills the left column with the Latin-1 fonts under "lat1".
  FollowSelectedSet(ctx);
  EXPECT_EQ(f.Captions(1), (Captions{"L", "N", "S", "-", "-", "-"}));
  EXPECT_EQ(f.analysis.Db.LeftColumnCode.Text, "lat1");
}

TEST(LangUpdatTest, NumbersFontFillsNumbersExceptForLatin1) {
  ScriptFixture f;
  ASSERT_TRUE(f.Analyse(ScriptFonts(), "eng"));
  auto ctx = f.Ctx();
  // With the numbers font selected, its 0x80 set still fills the Latin-1 column from the character
  // fonts, while its set 1 gives the "num" column with the numbers font alone.
  f.listing.FontRow = 5;
  ListFontSets(ctx);
  f.listing.SetRow = 2; // base 0x80: nothing
  FollowSelectedSet(ctx);
  EXPECT_EQ(f.analysis.Db.LeftColumnCode.Text, "lat1");
  EXPECT_EQ(f.Captions(1), (Captions{"L", "N", "S", "-", "-", "-"}));
  f.listing.SetRow = 1;
  FollowSelectedSet(ctx);
  EXPECT_EQ(f.analysis.Db.LeftColumnCode.Text, "num");
  EXPECT_EQ(f.Captions(1), (Captions{"S", "-", "-", "-", "-", "-"}));
}

TEST(LangUpdatTest, NothingWithoutAFontTable) {
  ScriptFixture f;
  // A blank 0x1000 image has no font table, so following a set leaves the column code hidden and
  // every caption "-".
  core::ReplaceImage(f.editor, f.editorDoc, core::Image(0x1000));
  auto ctx = f.Ctx();
  FollowSelectedSet(ctx);
  EXPECT_FALSE(f.analysis.Db.LeftColumnCode.Visible);
  EXPECT_EQ(f.Captions(1), (Captions(6, "-")));
}

} // namespace
} // namespace karvel::fonts
