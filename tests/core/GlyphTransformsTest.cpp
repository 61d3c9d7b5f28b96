#include "core/GlyphTransforms.h"
#include "core/SessionReset.h"

#include "core/GlyphCodec.h"
#include "tests/support/ImageBuilder.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace karvel::core {
namespace {

using testing::ImageBuilder;

std::vector<std::uint8_t> Bytes(const Image& image) {
  return {image.Bytes().begin(), image.Bytes().end()};
}

EditorState Format(int width, int height, bool acw) {
  Document doc;
  EditorState state;
  state.CharWidth = static_cast<std::uint8_t>(width);
  state.CharHeight = static_cast<std::uint8_t>(height);
  state.Flags = GlyphFlags{false, false, acw};
  return state;
}

TEST(GlyphTransformsTest, LeftRollWithAutoWidthWrapsTheColumnAndRecomputesTheWidth) {
  Document doc;
  doc.BeginStep("Roll", {});
  EditorState state = Format(8, 12, true);
  ReplaceImage(state, doc, Image(13));
  doc.BeginStep("Roll", {});
  for (std::size_t r = 1; r <= 12; ++r) {
    state.WorkingGlyph[0][r] = 1;
  }
  state.WorkingGlyph[5][0] = 1; // a width row pattern the roll itself must not move

  RollLeft(state);
  EXPECT_EQ(state.WorkingGlyph[5][0], 1);

  RollRight(state);
  RollAndReread(state, doc, RollDirection::Left);
  for (std::size_t r = 1; r <= 12; ++r) {
    EXPECT_EQ(state.WorkingGlyph[0][r], 0) << r;
    EXPECT_EQ(state.WorkingGlyph[7][r], 1) << r;
  }
  // Width row now holds the computed width 8: 00001000.
  for (std::size_t c = 0; c < 8; ++c) {
    EXPECT_EQ(state.WorkingGlyph[c][0], c == 4 ? 1 : 0) << c;
  }
  EXPECT_EQ(Bytes(doc.Content()), std::vector<std::uint8_t>(13, 0)); // AutoWrite is off
}

TEST(GlyphTransformsTest, UpRollWithoutAutoWidthMovesTheWidthRow) {
  Document doc;
  doc.BeginStep("Roll", {});
  EditorState state = Format(8, 12, false);
  ReplaceImage(state, doc, ImageBuilder(13).Bytes(0, {0x05, 0x81, 0x42}).Build());
  doc.BeginStep("Roll", {});
  ReadWorkingGlyph(state, doc.Content());
  RollUp(state);
  WriteWorkingGlyph(state, doc);
  // Glyph row 1 became the width byte and the old width byte the last row.
  EXPECT_EQ(Bytes(doc.Content()),
            (std::vector<std::uint8_t>{0x81, 0x42, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x05}));
}

TEST(GlyphTransformsTest, OppositeRollsRestoreTheMatrixAndNothingOutsideTheAreaMoves) {
  struct Case {
    int width, height;
    bool acw;
  };
  const Case cases[] = {{8, 12, true}, {8, 12, false}, {16, 16, true}, {24, 2, false}, {56, 35, true}};
  std::mt19937 random(7);
  for (const auto& c : cases) {
    Document doc;
    doc.BeginStep("Roll", {});
    EditorState state = Format(c.width, c.height, c.acw);
    for (auto& column : state.WorkingGlyph) {
      for (auto& pixel : column) {
        pixel = static_cast<std::uint8_t>(random() & 1);
      }
    }
    const CharMatrix original = state.WorkingGlyph;

    RollDown(state);
    // Pixels outside columns 0..W-1 and rows StartRow..H stay put.
    for (std::size_t col = 0; col < kMatrixColumns; ++col) {
      for (std::size_t row = 0; row < kMatrixRows; ++row) {
        const bool inside = col < static_cast<std::size_t>(c.width) && row >= state.StartRow() &&
                            row <= static_cast<std::size_t>(c.height);
        if (!inside) {
          ASSERT_EQ(state.WorkingGlyph[col][row], original[col][row]) << c.width << "x" << c.height;
        }
      }
    }
    RollUp(state);
    EXPECT_EQ(state.WorkingGlyph, original) << c.width << "x" << c.height;
    RollRight(state);
    RollLeft(state);
    EXPECT_EQ(state.WorkingGlyph, original) << c.width << "x" << c.height;
  }
}

TEST(GlyphTransformsTest, PageRollRewritesAllThirtyTwoCharactersEvenWithoutAutoWrite) {
  // 8x12 without automatic width: every record is width 03 and rows 01; a right roll makes
  // them 81 and 80. The bytes after the page must not change.
  std::vector<std::uint8_t> page;
  for (int i = 0; i < kCharsPerPage; ++i) {
    page.push_back(0x03);
    page.insert(page.end(), 12, 0x01);
  }
  const int start = 26; // a page that does not begin at 0
  Document doc;
  doc.BeginStep("Roll", {});
  EditorState state = Format(8, 12, false);
  ReplaceImage(state, doc, ImageBuilder(start + page.size() + 5, 0x01).Bytes(start, page).Build());
  doc.BeginStep("Roll", {});
  state.Options.CharMap = true;
  state.Options.AutoWrite = false;
  state.PageStart = start;
  state.CurOffset = start + 3 * 13;

  RollAndReread(state, doc, RollDirection::Right);

  std::vector<std::uint8_t> expected(start, 0x01);
  for (int i = 0; i < kCharsPerPage; ++i) {
    expected.push_back(0x81);
    expected.insert(expected.end(), 12, 0x80);
  }
  expected.insert(expected.end(), 5, 0x01);
  EXPECT_EQ(Bytes(doc.Content()), expected);
  EXPECT_EQ(state.CurOffset, start + 3 * 13);
  // The editor shows the current character as now stored.
  EXPECT_EQ(state.WorkingGlyph[0][0], 1);
  EXPECT_EQ(state.WorkingGlyph[0][12], 1);
  EXPECT_EQ(state.WorkingGlyph[7][12], 0);
}

TEST(GlyphTransformsTest, PageRollOnAnImageSmallerThanAPageStaysInside) {
  Document doc;
  doc.BeginStep("Roll", {});
  EditorState state = Format(16, 16, true);
  ReplaceImage(state, doc, Image(std::vector<std::uint8_t>(50, 0xFF))); // one and a half records of 33
  doc.BeginStep("Roll", {});
  state.Options.CharMap = true;
  RollAndReread(state, doc, RollDirection::Up);
  ASSERT_EQ(doc.Content().Size(), 50);
  // First record: full rows roll onto themselves; width byte computed as 16.
  EXPECT_EQ(doc.Content().ByteAt(0), 16);
  EXPECT_EQ(doc.Content().ByteAt(1), 0xFF);
  // Second record (33..65) is cut at 50: its missing rows read as 0 and roll up into the
  // part that exists, so the last stored row pair (48, 49) is now 0.
  EXPECT_EQ(doc.Content().ByteAt(33), 16);
  EXPECT_EQ(doc.Content().ByteAt(34), 0xFF);
  EXPECT_EQ(doc.Content().ByteAt(48), 0x00);
  EXPECT_EQ(doc.Content().ByteAt(49), 0x00);
}

TEST(GlyphTransformsTest, SingleRollWritesOnlyWithAutoWrite) {
  for (bool autoWrite : {false, true}) {
    Document doc;
    doc.BeginStep("Roll", {});
    EditorState state = Format(8, 12, true);
    ReplaceImage(state, doc, Image(26));
    doc.BeginStep("Roll", {});
    state.CurOffset = 13;
    state.Options.AutoWrite = autoWrite;
    state.WorkingGlyph[0][1] = 1;
    RollAndReread(state, doc, RollDirection::Right);
    EXPECT_EQ(doc.Content().ByteAt(13), autoWrite ? 2 : 0);
    EXPECT_EQ(doc.Content().ByteAt(14), autoWrite ? 0x40 : 0);
  }
}

TEST(GlyphTransformsTest, PasteNeedsACopyAndKeepsPixelPositionsAcrossFormats) {
  Document doc;
  doc.BeginStep("Roll", {});
  EditorState state = Format(16, 16, false);
  state.WorkingGlyph[2][2] = 1;
  EXPECT_FALSE(PasteWorkingGlyph(state, doc));
  EXPECT_EQ(state.WorkingGlyph[2][2], 1);

  state.WorkingGlyph[12][14] = 1;
  state.WorkingGlyph[1][0] = 1;
  CopyWorkingGlyph(state);
  ClearWorkingGlyph(state);
  state.CharWidth = 8;
  state.CharHeight = 12;
  ASSERT_TRUE(PasteWorkingGlyph(state, doc));
  EXPECT_EQ(state.WorkingGlyph[2][2], 1);
  EXPECT_EQ(state.WorkingGlyph[12][14], 1); // outside the new format, kept where it was
  EXPECT_EQ(state.WorkingGlyph[1][0], 1);
}

// The matrix beyond an 8 x 12 glyph still holds pixels of a wider glyph shown before it; they
// were never part of what was copied, so a 16 x 16 paste gets paper there.
TEST(GlyphTransformsTest, CopyHoldsOnlyTheCopiedFormatAndAWiderPasteGetsPaper) {
  Document doc;
  doc.BeginStep("Paste", {});
  EditorState state = Format(8, 12, false);
  state.WorkingGlyph[2][3] = 1;
  state.WorkingGlyph[7][12] = 1;
  state.WorkingGlyph[10][5] = 1; // beyond the copied columns
  state.WorkingGlyph[3][14] = 1; // beyond the copied rows
  CopyWorkingGlyph(state);

  state.CharWidth = 16;
  state.CharHeight = 16;
  for (auto& column : state.WorkingGlyph) {
    column.fill(1);
  }
  ASSERT_TRUE(PasteWorkingGlyph(state, doc));
  for (std::size_t c = 0; c < 16; ++c) {
    for (std::size_t r = 1; r <= 16; ++r) {
      const bool copied = (c == 2 && r == 3) || (c == 7 && r == 12);
      EXPECT_EQ(state.WorkingGlyph[c][r], copied ? 1 : 0) << c << "," << r;
    }
  }
}

TEST(GlyphTransformsTest, PasteWithAutoWriteStoresTheComputedWidth) {
  Document doc;
  doc.BeginStep("Roll", {});
  EditorState state = Format(8, 12, true);
  ReplaceImage(state, doc, Image(13));
  doc.BeginStep("Roll", {});
  state.Options.AutoWrite = true;
  state.WorkingGlyph[2][5] = 1;
  state.WorkingGlyph[0][0] = 1; // the copied glyph's own width row: 128
  CopyWorkingGlyph(state);
  ClearWorkingGlyph(state);
  ASSERT_TRUE(PasteWorkingGlyph(state, doc));
  EXPECT_EQ(doc.Content().ByteAt(0), 3);
  EXPECT_EQ(doc.Content().ByteAt(5), 0x20);
}

TEST(GlyphTransformsTest, ClearCommandGivesTheFullWidthAndWritesWithAutoWrite) {
  Document doc;
  doc.BeginStep("Roll", {});
  EditorState state = Format(16, 12, true);
  ReplaceImage(state, doc, Image(std::vector<std::uint8_t>(25, 0xFF)));
  doc.BeginStep("Roll", {});
  state.Options.AutoWrite = true;
  ReadWorkingGlyph(state, doc.Content());
  ClearAndSettleWorkingGlyph(state, doc);
  std::vector<std::uint8_t> expected(25, 0);
  expected[0] = 16;
  EXPECT_EQ(Bytes(doc.Content()), expected);

  state.Options.AutoWrite = false;
  ReplaceImage(state, doc, Image(std::vector<std::uint8_t>(25, 0xFF)));
  doc.BeginStep("Roll", {});
  ClearAndSettleWorkingGlyph(state, doc);
  EXPECT_EQ(Bytes(doc.Content()), std::vector<std::uint8_t>(25, 0xFF));
}

} // namespace
} // namespace karvel::core
