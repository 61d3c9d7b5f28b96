/*
 * Checks the grid views and labels built from a font listing. The font grid shows height, name and
 * kind, and the character-set grid shows width, name and base. The count and top-row labels each
 * have a caption and a hint. Fixtures build and load font images. ListFonts and ListFontSets fill
 * the listing, while ScrollCharSetTable and TopRowAfterRefill move the set table's top row. The
 * tests then read the grids and labels back as English strings. The set grid's width and row
 * height follow the number of sets.
 */
#include "views/FontTableRows.h"

#include "core/MessageEnglish.h"
#include "fonts/CharSetTable.h"
#include "fonts/FontTable.h"
#include "tests/fonts/FontFixture.h"

#include <gtest/gtest.h>

namespace karvel::views {
namespace {

using testing::FontFixture;
using testing::FontImageBuilder;
using testing::FontSpec;
using testing::OneFont;
using testing::SetsAt;
using Row = std::array<std::string, 3>;

// Turns each header message into English so that whole header rows compare as plain strings.
Row English(const std::array<core::Message, 3>& headers) {
  return {core::EnglishText(headers[0]), core::EnglishText(headers[1]), core::EnglishText(headers[2])};
}

// Spaces set bases 0x80 apart from 0x100. For example, a count of 3 gives 0x100, 0x180 and 0x200.
std::vector<int> Bases(int count) {
  std::vector<int> bases;
  for (int i = 0; i < count; ++i) {
    bases.push_back(0x100 + 0x80 * i);
  }
  return bases;
}

TEST(FontTableRowsTest, AResetListingShowsBlankTables) {
  const fonts::FontListing reset;
  const GridView fonts = FontGrid(reset);
  EXPECT_EQ(English(fonts.Headers), (Row{" H.", " Font size/style", "T"}));
  // In both grids Width exceeds the column sum by 23. For example, 26 + 122 + 18 = 166 against
  // 189, and 26 + 120 + 30 = 176 against 199.
  EXPECT_EQ(fonts.ColumnWidths, (std::array<int, 3>{26, 122, 18}));
  EXPECT_EQ(fonts.Width, 189);
  EXPECT_EQ(fonts.RowCount(), 16);
  EXPECT_EQ(fonts.Rows[14], (Row{" ", " ", " "}));
  const GridView sets = CharSetGrid(reset);
  EXPECT_EQ(English(sets.Headers), (Row{" W.", " Char. set", "base"}));
  EXPECT_EQ(sets.ColumnWidths, (std::array<int, 3>{26, 120, 30}));
  EXPECT_EQ(sets.Width, 199);
  EXPECT_EQ(sets.RowHeight, 16);
  EXPECT_EQ(sets.RowCount(), 21);
  EXPECT_EQ(sets.Cell(1, 20), " ");
  // A blank cell is a single space, whereas a cell past the last row reads as an empty string.
  EXPECT_EQ(sets.Cell(1, 21), ""); // outside the grid
  EXPECT_EQ(core::EnglishText(FontCountLabel(reset).Caption), " ");
  EXPECT_EQ(core::EnglishText(FontCountLabel(reset).Hint), " ");
  EXPECT_EQ(core::EnglishText(SetCountLabel(reset).Caption), "     ");
  EXPECT_EQ(core::EnglishText(SetTopLabel(reset, true).Caption), " ");
  EXPECT_EQ(core::EnglishText(SetTopLabel(reset, true).Hint), " ");
}

TEST(FontTableRowsTest, FontRowsShowHeightNameAndKind) {
  FontFixture f;
  FontImageBuilder builder(0x800000);
  builder.Layout(
      0x100000, {{16, {{0, 0x20, 0x7E, 2}, {0x80, 0x20, 0x7F, 2}, {0x400, 0, 0x5F, 2}, {0x2000, 0, 0x7F, 2}}},
                 {12, {{0, 0x20, 80, 1}, {0x80, 0x20, 0x7F, 1}, {0x400, 0, 0x5F, 1}}}});
  ASSERT_TRUE(f.Load(builder));
  // Loading alone counts the fonts but leaves their cells blank. Text appears only after ListFonts
  // runs.
  EXPECT_EQ(FontGrid(f.listing).Rows, (std::vector<Row>{{" ", " ", " "}, {" ", " ", " "}})); // counted only
  auto ctx = f.Ctx();
  fonts::ListFonts(ctx);
  // The selected row is taken straight from the listing's FontRow.
  f.listing.FontRow = 2;
  const GridView grid = FontGrid(f.listing);
  EXPECT_EQ(grid.Rows, (std::vector<Row>{{"16", "Large", "C"}, {"12", "Large Numbers", "N"}}));
  EXPECT_EQ(grid.Selected, 2);
  EXPECT_EQ(core::EnglishText(FontCountLabel(f.listing).Caption), "  ");
  EXPECT_EQ(core::EnglishText(FontCountLabel(f.listing).Hint), "2 rows");
}

TEST(FontTableRowsTest, SetRowsShowWidthNameAndBase) {
  OneFont one({12, SetsAt({0, 0x80, 0x400, 0xE400})});
  // Widths show as two decimal digits and bases as four hex digits.
  EXPECT_EQ(CharSetGrid(one.f.listing).Rows, (std::vector<Row>{{"08", "English - Latin", "0000"},
                                                               {"08", "Latin 1 supplem", "0080"},
                                                               {"08", "Cyrillic", "0400"},
                                                               {"08", "Icon fonts", "E400"}}));
  // A width byte above seven ends the list; the layout still follows the map's count.
  OneFont cut({12, {{0, 0, 0x7F, 1}, {0x80, 0, 0x7F, 2}, {0x100, 0, 0x7F, 8}, {0x180, 0, 0x7F, 1}}});
  const GridView grid = CharSetGrid(cut.f.listing);
  EXPECT_EQ(grid.RowCount(), 3);
  // Row 2 here is the second listed set, stored with width byte 2.
  EXPECT_EQ(grid.Cell(0, 2), "16");
  // Only two sets are listed, yet the row height follows the map's four sets.
  EXPECT_EQ(grid.RowHeight, 16);
}

TEST(FontTableRowsTest, LayoutAndLabelsFollowTheSetCount) {
  struct Case {
    int sets;
    int width;
    int rowHeight;
    const char* setCountLabel;
    const char* setTopLabel;
  };
  // Three sets give a narrower grid with taller rows and no count caption. From five sets on, the
  // grid is 199 wide with rows of 16. The top-row caption appears only at 23 sets, not at 22.
  const Case cases[] = {
      {3, 183, 20, "   ", "   "},
      {5, 199, 16, "5  char. sets", "   "},
      {22, 199, 16, "22  char. sets", "   "},
      {23, 199, 16, "23  char. sets", "  1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sets);
    OneFont one({12, SetsAt(Bases(c.sets))});
    const GridView grid = CharSetGrid(one.f.listing);
    EXPECT_EQ(grid.RowCount(), c.sets + 1);
    EXPECT_EQ(grid.Width, c.width);
    EXPECT_EQ(grid.RowHeight, c.rowHeight);
    EXPECT_EQ(core::EnglishText(SetCountLabel(one.f.listing).Caption), c.setCountLabel);
    EXPECT_EQ(core::EnglishText(SetTopLabel(one.f.listing, true).Caption), c.setTopLabel);
  }
}

TEST(FontTableRowsTest, TopRowLabelAfterScrollAndRefill) {
  OneFont many({12, SetsAt(Bases(23))});
  auto ctx = many.Ctx();
  // After scrolling 4 rows, the caption is ">" with the hint "4 row". Passing false instead gives
  // a blank caption.
  fonts::ScrollCharSetTable(ctx, 4);
  EXPECT_EQ(core::EnglishText(SetTopLabel(many.f.listing, true).Caption), ">");
  EXPECT_EQ(core::EnglishText(SetTopLabel(many.f.listing, true).Hint), "4 row");
  EXPECT_EQ(core::EnglishText(SetTopLabel(many.f.listing, false).Caption), "  ");
  EXPECT_EQ(CharSetGrid(many.f.listing).TopRow, 4);
  // The view could not keep its top row: the label shows the new one as a fill does, and
  // the hint the row scrolled to.
  fonts::TopRowAfterRefill(ctx, 2);
  // After TopRowAfterRefill to row 2, the caption shows the row number the way a fill does,
  // right-aligned as "  2".
  EXPECT_EQ(core::EnglishText(SetTopLabel(many.f.listing, true).Caption), "  2");
  EXPECT_EQ(core::EnglishText(SetTopLabel(many.f.listing, true).Hint), "2 row");
  // A refill keeps the hint of the last scroll.
  fonts::ListFontSets(ctx);
  EXPECT_EQ(core::EnglishText(SetTopLabel(many.f.listing, true).Hint), "2 row");

  OneFont fewer({12, SetsAt(Bases(22))});
  auto ctx2 = fewer.Ctx();
  fonts::ScrollCharSetTable(ctx2, 1);
  // With 22 sets, scrolling still leaves the top-row caption blank.
  EXPECT_EQ(core::EnglishText(SetTopLabel(fewer.f.listing, true).Caption), "  ");
}

} // namespace
} // namespace karvel::views
