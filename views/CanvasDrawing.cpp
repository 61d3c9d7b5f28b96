/*
 * Paints the glyph canvas in layers over one raster: paper and the grey background grid, the black
 * grid of the format, the working glyph's cells, then the computed width bits in row 0. DrawCanvas
 * runs these in that order, so each layer covers the ones before it, and returns the texts of the
 * width group. DrawReel paints the separate 1:1 preview. Every function only reads the editor
 * state, and cell positions come from CanvasCellSize and CellOf.
 */
#include "views/CanvasDrawing.h"

#include "core/EditorHelpers.h"
#include "views/CanvasGeometry.h"
#include "views/ViewsMessages.h"
#include "views/WindowColors.h"

#include <cstddef>

namespace karvel::views {
namespace {

using core::Color;
using core::EditorState;
using core::GlyphColumns;
using core::GlyphRows;
using core::Image;
using core::kMatrixColumns;
using core::kMatrixRows;
using core::Raster;

// Indexes the working glyph column first, then row, with no bounds check of its own.
std::uint8_t PixelAt(const EditorState& state, int column, int row) {
  return state.WorkingGlyph[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

// The width row has 8 cells, one per bit of the width byte.
constexpr int kWidthRowCells = 8;

} // namespace

WidthTexts WidthPanelTexts(const EditorState& state, const Image& image) {
  return {core::Message(messages::ReadWidth, {image.ByteAt(state.CurOffset)}),
          core::Message(messages::CurrentWidth, {core::ComputedWidth(state)})};
}

void DrawGridLines(Raster& canvas, const EditorState& state, int cols, int rows, Color pen) {
  const int s = CanvasCellSize(state);
  // t is 1 for a double-line grid. That is only the black format grid up to 32 wide; the grey
  // kButtonShadow background grid always gets single lines.
  const int t = (pen != kButtonShadow && state.CharWidth <= 32) ? 1 : 0;
  for (int r = 0; r <= rows; ++r) {
    // With double lines the top border r == 0 stops after the 8 width-byte cells, for example at
    // pixel 8*16 - 1 = 127 when the cell size is 16.
    const int endX = (r == 0 && t == 1) ? kWidthRowCells * s : cols * s;
    for (int k = 0; k <= t && endX > 0; ++k) {
      // The second line of a double pair lies one pixel below the first (k = 1).
      canvas.HLine(0, endX - 1, r * s + k, pen);
    }
  }
  for (int c = 0; c <= cols; ++c) {
    // With double lines, columns past the width byte start one cell down, so row 0 beyond the 8
    // width cells gets no vertical lines.
    const int startY = c > kWidthRowCells ? t * s : 0;
    for (int k = 0; k <= t && rows * s > startY; ++k) {
      // The second line of a double pair lies one pixel left of the first, at c*s - 1.
      canvas.VLine(c * s - k, startY, rows * s - 1, pen);
    }
  }
}

void DrawCanvasGrid(Raster& canvas, const EditorState& state, const CanvasLook& look) {
  canvas.Fill(look.Paper);
  // The grey grid covers the whole matrix, while the black grid covers CharWidth columns and
  // CharHeight + 1 rows, row 0 included.
  DrawGridLines(canvas, state, kMatrixColumns, kMatrixRows - 1, kButtonShadow);
  DrawGridLines(canvas, state, state.CharWidth, state.CharHeight + 1, kBlack);
}

void FillCell(Raster& canvas, const EditorState& state, int x, int y, Color color) {
  const int s = CanvasCellSize(state);
  const int c = CellOf(state, x);
  const int r = CellOf(state, y);
  // At cell size 16, cell (1, 2) gets the FillRect arguments 18, 35, 31, 48. With e = 1 (cell size
  // 6) the fill grows one pixel up and one pixel right.
  const int e = state.CharWidth > 32 ? 1 : 0;
  canvas.FillRect(c * s + 2, r * s + 3 - e, (c + 1) * s - 1 + e, (r + 1) * s, color);
}

void DrawCharCells(Raster& canvas, const EditorState& state, const CanvasLook& look) {
  const int s = CanvasCellSize(state);
  const int startRow = state.StartRow();
  // With StartRow 1 the main loop skips row 0, so only the 8 width-byte cells of row 0 are filled
  // here from the glyph.
  if (startRow == 1) {
    for (int c = kWidthRowCells - 1; c >= 0; --c) {
      FillCell(canvas, state, c * s, 0, look.PixelColor(PixelAt(state, c, 0)));
    }
  }
  const int columns = GlyphColumns(state);
  const int rows = GlyphRows(state);
  for (int c = 0; c < columns; ++c) {
    // The bound is inclusive, because glyph rows run from 1 to GlyphRows below row 0.
    for (int r = startRow; r <= rows; ++r) {
      FillCell(canvas, state, c * s, r * s, look.PixelColor(PixelAt(state, c, r)));
    }
  }
}

void DrawReel(Raster& reel, const EditorState& state, const CanvasLook& look) {
  reel.Fill(look.Reel);
  reel.FrameRect(0, 0, reel.Width(), reel.Height(), look.Ink);
  // Centres the glyph in the 38-pixel preview: width 10 starts at x = 19 - 5 = 14, and anything
  // wider than 38 starts at 1. The height uses CharHeight + 1 because row 0 is counted.
  const int x0 = state.CharWidth > 38 ? 1 : 19 - state.CharWidth / 2;
  const int y0 = state.CharHeight > 38 ? 1 : 19 - (state.CharHeight + 1) / 2;
  const int columns = GlyphColumns(state);
  const int rows = GlyphRows(state);
  // Stops columns before x = 37, the right frame pixel.
  for (int c = 0; c < columns && x0 + c < kReelSize - 1; ++c) {
    for (int r = state.StartRow(); r <= rows; ++r) {
      reel.SetPixel(x0 + c, y0 + r, PixelAt(state, c, r) == 1 ? look.Ink : look.Reel);
    }
  }
}

void DrawWidthRow(Raster& canvas, const EditorState& state) {
  if (!state.Flags.AcwCalculation) {
    return;
  }
  const int width = core::ComputedWidth(state);
  const int s = CanvasCellSize(state);
  for (int k = 0; k < kWidthRowCells; ++k) {
    // Bit 7 of the width goes to cell 0, so width 10 (00001010) marks cells 4 and 6 as set.
    const bool bit = ((width >> (7 - k)) & 1) == 1;
    FillCell(canvas, state, k * s, 0, bit ? kWidthBitSet : kWidthBitClear);
  }
}

WidthTexts DrawCanvas(Raster& canvas, const EditorState& state, const CanvasLook& look, const Image& image) {
  DrawCanvasGrid(canvas, state, look);
  DrawCharCells(canvas, state, look);
  DrawWidthRow(canvas, state);
  return WidthPanelTexts(state, image);
}

} // namespace karvel::views
