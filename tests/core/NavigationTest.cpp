/*
 * Moves the editor through the image. SetCharFormat brings the character size into range and
 * Navigate steps the page start. Map cells select a character or scroll to it, and row address
 * clicks and the address field jump to a typed offset. Each case starts from BlankState: a blank
 * 2112-byte image with 8 x 12 records of 13 bytes and 416 bytes a page, so the last whole page
 * starts at 1696. After each page move the current character is the first of the page and the map
 * cell is reset.
 */
#include "core/Navigation.h"
#include "core/AddressEntry.h"
#include "core/SessionReset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace karvel::core {
namespace {

// The blank image of a fresh start: 2112 bytes, 8 x 12 characters (13 bytes, 416 a page).
EditorState BlankState(std::size_t size = 2112) {
  Document doc;
  EditorState state;
  ReplaceImage(state, doc, Image(size));
  // The block covers the whole image, bytes 0 to ImageSize - 1.
  state.BlockEnd = state.ImageSize - 1;
  return state;
}

TEST(NavigationTest, CharFormatIsBroughtIntoRangeAndStartsAtTheTopOfThePage) {
  struct Case {
    int width, height;
    int charWidth, charHeight;
  };
  // Width 12 becomes 8 and 64 becomes 56; heights are kept between 2 and 48, so 1 becomes 2 and 60
  // becomes 48; zero and negative sizes take the smallest values.
  const std::vector<Case> cases = {
      {16, 14, 16, 14}, {12, 16, 8, 16}, {0, 1, 8, 2}, {64, 60, 56, 48}, {-8, -3, 8, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EditorState state = BlankState();
    state.PageStart = 26;
    state.CurOffset = 39;
    SetCharFormat(state, c.width, c.height);
    EXPECT_EQ(state.CharWidth, c.charWidth);
    EXPECT_EQ(state.CharHeight, c.charHeight);
    EXPECT_EQ(state.CurOffset, 26);
    EXPECT_EQ(CurrentMapCell(state), MapCell{});
  }
}

TEST(NavigationTest, StepCommandsMoveThePageAndClampToTheImage) {
  using enum OffsetStep;
  struct Case {
    std::vector<OffsetStep> commands;
    std::int32_t pageStart;
  };
  // Six page steps stop at 1696, and steps below 0 stop at 0: PlusChar then MinusPage gives 13 -
  // 416, which becomes 0.
  const std::vector<Case> cases = {
      {{PlusPage}, 416},
      {{PlusPage, PlusPage, PlusPage, PlusPage, PlusPage, PlusPage}, 1696},
      {{MinusOne}, 0},
      {{PlusOne}, 1},
      {{PlusTwo, PlusTwo, MinusOne}, 3},
      {{PlusChar, PlusChar, MinusChar}, 13},
      {{PlusPage, PlusPage, MinusPage}, 416},
      {{PlusChar, MinusPage}, 0},
  };
  for (const auto& c : cases) {
    Document doc;
    EditorState state = BlankState();
    for (auto command : c.commands) {
      Navigate(state, command);
    }
    EXPECT_EQ(state.PageStart, c.pageStart) << "after " << c.commands.size() << " commands";
    EXPECT_EQ(state.CurOffset, state.PageStart);
  }
}

TEST(NavigationTest, AStepMakesTheFirstCharacterOfThePageCurrent) {
  Document doc;
  EditorState state = BlankState();
  MakeMapCellCurrent(state, {2, 3});
  ASSERT_EQ(CurrentMapCell(state).Column, 2);
  Navigate(state, OffsetStep::PlusOne);
  // After PlusOne, NavStep is 1.
  EXPECT_EQ(state.NavStep, 1);
  EXPECT_EQ(state.CurOffset, 1);
  EXPECT_EQ(CurrentMapCell(state), MapCell{});
}

TEST(NavigationTest, ImageSmallerThanAPageKeepsThePageAtZero) {
  Document doc;
  EditorState state = BlankState(300);
  for (auto command : {OffsetStep::PlusPage, OffsetStep::PlusOne, OffsetStep::MinusChar}) {
    // 300 bytes hold no whole page, so every command leaves the page at 0.
    Navigate(state, command);
    EXPECT_EQ(state.PageStart, 0);
  }
}

TEST(NavigationTest, CodesFollowOnlyPagesAlignedWithTheBlockStart) {
  Document doc;
  EditorState state = BlankState();
  state.BlockStart = 26;
  state.PageStart = 13;
  // The page counts as aligned when it lies a whole number of records from the block start: 26 -
  // 13 = 13 is one record, while 26 - 14 = 12 is not.
  EXPECT_TRUE(PageAlignedWithBlock(state));
  state.PageStart = 14;
  EXPECT_FALSE(PageAlignedWithBlock(state));
}

TEST(NavigationTest, LeftClickSelectsTheCellAndRightClickScrollsToIt) {
  Document doc;
  EditorState state = BlankState();
  // Column 2, row 3: character 19 of the page.
  MakeMapCellCurrent(state, {2, 3});
  // The cell index is column * 8 + row, 2 * 8 + 3 = 19, which sits at 19 * 13 = 247 bytes.
  EXPECT_EQ(state.CurOffset, 19 * 13);
  EXPECT_EQ(state.PageStart, 0);
  EXPECT_EQ(CurrentMapCell(state), (MapCell{2, 3}));

  // Scrolling to the cell makes it the first of the page, so the map selection goes back to the
  // default cell.
  ASSERT_TRUE(StartPageAtMapCell(state, {2, 3}));
  EXPECT_EQ(state.PageStart, 19 * 13);
  EXPECT_EQ(state.CurOffset, 19 * 13);
  EXPECT_EQ(CurrentMapCell(state), MapCell{});
}

TEST(NavigationTest, RightClickThatWouldScrollPastTheEndIsIgnored) {
  Document doc;
  EditorState state = BlankState();
  state.PageStart = state.CurOffset = 1696;
  // A page at 1696 + 31 * 13 would end past 2112, so the call returns false and changes nothing; a
  // left click on the same cell still selects it.
  EXPECT_FALSE(StartPageAtMapCell(state, {3, 7}));
  EXPECT_EQ(state.PageStart, 1696);
  EXPECT_EQ(state.CurOffset, 1696);

  MakeMapCellCurrent(state, {3, 7});
  EXPECT_EQ(state.CurOffset, 1696 + 31 * 13);
  EXPECT_EQ(CurrentMapCell(state), (MapCell{3, 7}));
}

TEST(NavigationTest, RowAddressClickStartsThePageAtTheGlyphRow) {
  Document doc;
  EditorState state = BlankState();
  // The page starts at the offset written in the row's address text.
  ASSERT_TRUE(StartPageAtRowAddress(state, 5, "00000005"));
  EXPECT_EQ(state.PageStart, 5);
  EXPECT_EQ(state.CurOffset, 5);

  // Rows below the glyph, and any row in a format whose rows have no addresses, do nothing.
  EXPECT_FALSE(StartPageAtRowAddress(state, 13, "--  --  --  --"));
  state.CharHeight = 18;
  EXPECT_FALSE(StartPageAtRowAddress(state, 3, "00000003"));
  state.CharHeight = 12;
  // Row 0 is the width row and has no address.
  EXPECT_FALSE(StartPageAtRowAddress(state, 0, ""));

  // A row from which no whole page fits leaves the page but still resets the map.
  state.CurOffset = 5 + 13;
  // 0x6A1 is 1697, past the last whole page, so the page stays at 5, but the call returns true and
  // the current character goes back to the page start.
  EXPECT_TRUE(StartPageAtRowAddress(state, 1, "000006A1"));
  EXPECT_EQ(state.PageStart, 5);
  EXPECT_EQ(state.CurOffset, 5);
  // Unlike the address field, a row click may start the last whole page.
  EXPECT_TRUE(StartPageAtRowAddress(state, 1, "000006A0"));
  // 0x6A0 is 1696, the last whole page.
  EXPECT_EQ(state.PageStart, 0x6A0);
}

TEST(AddressEntryTest, KeyFilterPassesControlsAndHexDigitsOnly) {
  // Backspace, Enter, Escape and hex digits in either case pass.
  for (char32_t key : {U'\b', U'\r', U'\x1b', U'0', U'9', U'A', U'F', U'a', U'f'}) {
    EXPECT_TRUE(MaskKeyAllowed(key)) << static_cast<int>(key);
  }
  // Space, letters past F, punctuation, DEL and accented letters are refused.
  for (char32_t key : {U' ', U'G', U'g', U'x', U'-', U'$', U'\x7f', U'\u00e9'}) {
    EXPECT_FALSE(MaskKeyAllowed(key)) << static_cast<int>(key);
  }
}

TEST(AddressEntryTest, AcceptsOnlyAddressesFromWhichAWholePageFitsBeforeTheEnd) {
  struct Case {
    std::string text;
    AddressEntryResult result;
    std::int32_t pageStart;
  };
  // Typed addresses must lie below 1696: 0x69F jumps, while 0x6A0 is refused even though a row
  // click accepts it. A refusal still resets the current character to the page start, and the text
  // is never changed.
  const std::vector<Case> cases = {
      {"0000069F", AddressEntryResult::Jumped, 0x69F},  {"000006A0", AddressEntryResult::Refused, 0x100},
      {"FFFFFFFF", AddressEntryResult::Refused, 0x100}, // far past the end, not -1
      {"0000000a", AddressEntryResult::Jumped, 0xA},    {"00000000", AddressEntryResult::Jumped, 0},
  };
  for (const auto& c : cases) {
    Document doc;
    EditorState state = BlankState();
    state.PageStart = 0x100;
    state.CurOffset = 0x100 + 13;
    std::string text = c.text;
    EXPECT_EQ(EnterAddress(state, text), c.result) << c.text;
    EXPECT_EQ(state.PageStart, c.pageStart) << c.text;
    EXPECT_EQ(state.CurOffset, state.PageStart) << c.text;
    EXPECT_EQ(text, c.text);
  }
}

TEST(AddressEntryTest, BlanksArePaddedWithZerosAndASecondEnterTakesTheAddress) {
  Document doc;
  EditorState state = BlankState();
  state.PageStart = state.CurOffset = 0x20;
  std::string text = "6 F     ";
  // Blanks become zeros in place, and this first Enter only pads; the second Enter reads
  // 0x60F00000, far past the image, and is refused.
  EXPECT_EQ(EnterAddress(state, text), AddressEntryResult::Padded);
  EXPECT_EQ(text, "60F00000");
  EXPECT_EQ(state.PageStart, 0x20);
  EXPECT_EQ(EnterAddress(state, text), AddressEntryResult::Refused);

  text = "     3 4";
  EXPECT_EQ(EnterAddress(state, text), AddressEntryResult::Padded);
  // "     3 4" was padded to "00000304", so this Enter jumps to 0x304.
  EXPECT_EQ(EnterAddress(state, text), AddressEntryResult::Jumped);
  EXPECT_EQ(state.PageStart, 0x304);

  std::string empty;
  // Empty text is ignored; text with a non-hex character is left unparsed and unchanged, and the
  // page stays where it was.
  EXPECT_EQ(EnterAddress(state, empty), AddressEntryResult::Ignored);
  std::string junk = "12G4";
  EXPECT_EQ(EnterAddress(state, junk), AddressEntryResult::Unparsed);
  EXPECT_EQ(junk, "12G4");
  EXPECT_EQ(state.PageStart, 0x304);
}

} // namespace
} // namespace karvel::core
