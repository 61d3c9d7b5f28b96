#include "views/CanvasDrawing.h"

#include "core/MessageEnglish.h"
#include "core/SessionReset.h"
#include "tests/support/EditingState.h"
#include "views/CanvasGeometry.h"
#include "views/WindowColors.h"

#include <gtest/gtest.h>

#include <vector>

namespace karvel::views {
namespace {

using namespace karvel::core;

constexpr CanvasLook kLook;

EditorState StateWithFormat(Document& doc, int width, int height, bool acw = true) {
  return testing::EditingState(doc, width, height, acw);
}

// Positions along one row or column of the canvas that hold the colour.
std::vector<int> AcrossRow(const Raster& raster, int y, Color color) {
  std::vector<int> xs;
  for (int x = 0; x < raster.Width(); ++x) {
    if (raster.Pixel(x, y) == color) {
      xs.push_back(x);
    }
  }
  return xs;
}

std::vector<int> DownColumn(const Raster& raster, int x, Color color) {
  std::vector<int> ys;
  for (int y = 0; y < raster.Height(); ++y) {
    if (raster.Pixel(x, y) == color) {
      ys.push_back(y);
    }
  }
  return ys;
}

TEST(CanvasDrawingTest, EightByTwelveGridHasDoubleLinesAndAWidthStripOfEightCells) {
  Document doc;
  EditorState state = StateWithFormat(doc, 8, 12);
  ASSERT_EQ(CanvasCellSize(state), 16);
  Raster canvas(kCanvasWidth, kCanvasHeight);
  DrawCanvasGrid(canvas, state, kLook);

  // 9 vertical double lines; the one left of column 0 has its outer half off the canvas.
  std::vector<int> vertical{0};
  for (int c = 1; c <= 8; ++c) {
    vertical.insert(vertical.end(), {c * 16 - 1, c * 16});
  }
  EXPECT_EQ(AcrossRow(canvas, 100, kBlack), vertical);
  // 14 horizontal double lines: row 0 and the 12 glyph rows have 13 cells.
  std::vector<int> horizontal;
  for (int r = 0; r <= 13; ++r) {
    horizontal.insert(horizontal.end(), {r * 16, r * 16 + 1});
  }
  EXPECT_EQ(DownColumn(canvas, 8, kBlack), horizontal);
  // The pen leaves out the end point of each line.
  EXPECT_EQ(canvas.Pixel(128, 208), kButtonShadow);
  // Outside the format the faint background grid shows on paper.
  EXPECT_EQ(canvas.Pixel(160, 100), kButtonShadow);
  EXPECT_EQ(canvas.Pixel(150, 100), kSilver);
  EXPECT_EQ(canvas.Pixel(150, 240), kButtonShadow);
}

TEST(CanvasDrawingTest, WidthRowOfASixteenWideGridSpansOnlyEightCells) {
  Document doc;
  EditorState state = StateWithFormat(doc, 16, 12);
  Raster canvas(kCanvasWidth, kCanvasHeight);
  DrawCanvasGrid(canvas, state, kLook);
  EXPECT_EQ(canvas.Pixel(127, 0), kBlack);
  EXPECT_EQ(canvas.Pixel(200, 0), kButtonShadow); // top border stops after 8 cells
  EXPECT_EQ(canvas.Pixel(200, 16), kBlack);       // the glyph rows start one row down
  EXPECT_EQ(canvas.Pixel(144, 5), kButtonShadow); // vertical lines right of cell 8 too
  EXPECT_EQ(canvas.Pixel(144, 20), kBlack);
  EXPECT_EQ(canvas.Pixel(128, 5), kBlack);
  EXPECT_EQ(canvas.Pixel(256, 20), kBlack); // the right border fits the 257-pixel canvas
}

TEST(CanvasDrawingTest, WideFormatsGetSingleLinesAndWiderFills) {
  Document doc;
  EditorState state = StateWithFormat(doc, 40, 12);
  ASSERT_EQ(CanvasCellSize(state), 6);
  Raster canvas(kCanvasWidth, kCanvasHeight);
  DrawCanvasGrid(canvas, state, kLook);
  EXPECT_EQ(canvas.Pixel(30, 20), kBlack);
  EXPECT_EQ(canvas.Pixel(29, 20), kSilver);
  EXPECT_EQ(canvas.Pixel(200, 0), kBlack); // no width strip with single lines

  // A cell of a format wider than 32 fills one more pixel at the right and at the top.
  Raster blank(kCanvasWidth, kCanvasHeight);
  FillCell(blank, state, 7, 13, 0x123456);
  for (int y = 10; y < 20; ++y) {
    for (int x = 4; x < 16; ++x) {
      const bool inside = x >= 8 && x < 12 && y >= 14 && y < 18;
      EXPECT_EQ(blank.Pixel(x, y), inside ? 0x123456u : 0u) << x << "," << y;
    }
  }
}

TEST(CanvasDrawingTest, FillCellLeavesTheGridLinesAndAMarginVisible) {
  Document doc;
  EditorState state = StateWithFormat(doc, 8, 12);
  Raster canvas(kCanvasWidth, kCanvasHeight);
  FillCell(canvas, state, 20, 40, 0x123456); // cell (1, 2)
  for (int y = 28; y < 56; ++y) {
    for (int x = 12; x < 36; ++x) {
      const bool inside = x >= 18 && x < 31 && y >= 35 && y < 48;
      EXPECT_EQ(canvas.Pixel(x, y), inside ? 0x123456u : 0u) << x << "," << y;
    }
  }
  FillCell(canvas, state, -1, 0, 0x654321); // far off the canvas: nothing drawn
  EXPECT_EQ(canvas.Pixel(3, 3), 0u);
}

TEST(CanvasDrawingTest, WidthRowShowsTheComputedWidthInRedAndGrey) {
  Document doc;
  EditorState state = StateWithFormat(doc, 16, 16);
  doc.WriteByte(0, 33);
  state.WorkingGlyph[9][4] = 1;
  const EditorState before = state;
  Raster canvas(kCanvasWidth, kCanvasHeight);
  const WidthTexts texts = DrawCanvas(canvas, state, kLook, doc.Content());

  // The drawing only reads: row 0 takes the width where the glyph is edited, not here.
  EXPECT_EQ(state.WorkingGlyph, before.WorkingGlyph);
  EXPECT_EQ(core::EnglishText(texts.Read), "Read:    33");
  EXPECT_EQ(core::EnglishText(texts.Current), "Current: 10");
  const std::vector<std::uint8_t> bits{0, 0, 0, 0, 1, 0, 1, 0};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(canvas.Pixel(k * 16 + 8, 8), bits[static_cast<std::size_t>(k)] ? kWidthBitSet : kWidthBitClear);
  }
  EXPECT_EQ(canvas.Pixel(9 * 16 + 8, 4 * 16 + 8), kBlack);
  EXPECT_EQ(canvas.Pixel(8 * 16 + 8, 4 * 16 + 8), kSilver);
}

TEST(CanvasDrawingTest, WithoutAutoWidthTheWidthRowIsDrawnLikeAGlyphRow) {
  Document doc;
  EditorState state = StateWithFormat(doc, 8, 12, false);
  state.WorkingGlyph[2][0] = 1;
  Raster canvas(kCanvasWidth, kCanvasHeight);
  const WidthTexts texts = DrawCanvas(canvas, state, kLook, doc.Content());
  EXPECT_EQ(canvas.Pixel(2 * 16 + 8, 8), kBlack);
  EXPECT_EQ(canvas.Pixel(3 * 16 + 8, 8), kSilver);
  EXPECT_EQ(core::EnglishText(texts.Current), "Current: 8"); // empty glyph: the full width
  EXPECT_EQ(state.WorkingGlyph[4][0], 0);                       // row 0 is left as the user drew it
}

TEST(CanvasDrawingTest, ReelCentresTheGlyphAndCutsItAtTheFrame) {
  Document doc;
  EditorState state = StateWithFormat(doc, 8, 12, false);
  CanvasLook look;
  look.Reel = 0x777777;
  state.WorkingGlyph[0][1] = 1;
  state.WorkingGlyph[7][12] = 1;
  state.WorkingGlyph[3][0] = 1;
  Raster reel(kReelSize, kReelSize);
  DrawReel(reel, state, look);
  // x0 = 19 - 8/2 = 15, y0 = 19 - 13/2 = 13
  EXPECT_EQ(reel.Pixel(15, 14), kBlack);
  EXPECT_EQ(reel.Pixel(22, 25), kBlack);
  EXPECT_EQ(reel.Pixel(18, 13), kBlack); // the width row without "ACW calculation"
  EXPECT_EQ(reel.Pixel(16, 14), 0x777777u);
  EXPECT_EQ(reel.Pixel(0, 20), kBlack); // frame
  EXPECT_EQ(reel.Pixel(37, 37), kBlack);

  state.Flags.AcwCalculation = true; // width row kept out, rows stay where they were
  DrawReel(reel, state, look);
  EXPECT_EQ(reel.Pixel(18, 13), 0x777777u);
  EXPECT_EQ(reel.Pixel(15, 14), kBlack);

  Document wideDoc;
  EditorState wide = StateWithFormat(wideDoc, 56, 35, false);
  for (int c = 0; c < 56; ++c) {
    wide.WorkingGlyph[static_cast<std::size_t>(c)][35] = 1;
  }
  DrawReel(reel, wide, look);
  // x0 = 1 above 38 columns; y0 = 19 - 36/2 = 1, so row 35 lands on y 36.
  EXPECT_EQ(AcrossRow(reel, 36, kBlack).size(), 38u);
  EXPECT_EQ(reel.Pixel(1, 1), 0x777777u);
  EXPECT_EQ(DownColumn(reel, 37, kBlack).size(), 38u); // column 36 would land on the frame
}

TEST(CanvasLookTest, PixelColorIsInkForASetPixelAndPaperForAnythingElse) {
  const CanvasLook look{0x000011, 0x00C0C0, 0x777777};
  EXPECT_EQ(look.PixelColor(1), 0x000011u);
  EXPECT_EQ(look.PixelColor(0), 0x00C0C0u);
  EXPECT_EQ(look.PixelColor(3), 0x00C0C0u);
}

} // namespace
} // namespace karvel::views
