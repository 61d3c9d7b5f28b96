/*
 * Finds the glyph cells whose stored ink the working glyph lacks under "True Char Image", then
 * counts them or hatches them on the canvas. DropsInk is the single test. DroppedInkCount and
 * DrawDroppedInk both walk columns 0..GlyphColumns-1 and rows 1..GlyphRows through it.
 */
#include "views/DroppedInk.h"

#include "core/EditorHelpers.h"
#include "views/CanvasGeometry.h"

#include <cstddef>
#include <cstdint>

namespace karvel::views {
namespace {

bool StoredInk(const core::EditorState& state, const core::Image& image, int column, int row) {
  // The width byte comes first at CurOffset, followed by BytesPerRow bytes per glyph row. For
  // example, column 11 of row 2 at 2 bytes per row is byte CurOffset + 4, bit 7 - 3 = 4.
  const std::int64_t at = static_cast<std::int64_t>(state.CurOffset) + 1 +
                          static_cast<std::int64_t>(row - 1) * state.BytesPerRow() + column / 8;
  return ((image.ByteAt(at) >> (7 - column % 8)) & 1u) != 0;
}

// Every other diagonal of a cell's pixels.
constexpr int kHatchSpacing = 4;

} // namespace

bool DropsInk(const core::EditorState& state, const core::Image& image, int column, int row) {
  // These tests come first, so StoredInk is reached only for rows 1..GlyphRows and for columns
  // whose byte lies within the row.
  if (!state.Flags.TrueCharImage || row < 1 || row > core::GlyphRows(state) || column < 0 ||
      column >= core::GlyphColumns(state) || column / 8 >= state.BytesPerRow()) {
    return false;
  }
  // The width byte counts as a column number, so width 6 makes columns 6 and up candidates.
  return column >= image.ByteAt(state.CurOffset) && StoredInk(state, image, column, row) &&
         state.WorkingGlyph[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] == 0;
}

int DroppedInkCount(const core::EditorState& state, const core::Image& image) {
  int count = 0;
  for (int c = 0; c < core::GlyphColumns(state); ++c) {
    for (int r = 1; r <= core::GlyphRows(state); ++r) {
      count += DropsInk(state, image, c, r) ? 1 : 0;
    }
  }
  return count;
}

void HatchCell(core::Raster& canvas, const core::EditorState& state, int column, int row) {
  // The part of the cell FillCell paints.
  const int s = CanvasCellSize(state);
  const int e = state.CharWidth > 32 ? 1 : 0;
  for (int y = row * s + 3 - e; y < (row + 1) * s; ++y) {
    for (int x = column * s + 2; x < (column + 1) * s - 1 + e; ++x) {
      // (x + y) % 4 == 0 keeps one pixel in four along each row, shifting by one per row, which
      // draws diagonals.
      if ((x + y) % kHatchSpacing == 0) {
        canvas.SetPixel(x, y, kDroppedInkHatch);
      }
    }
  }
}

void DrawDroppedInk(core::Raster& canvas, const core::EditorState& state, const core::Image& image) {
  // Checked here as well as in DropsInk, so the whole walk is skipped when the option is off.
  if (!state.Flags.TrueCharImage) {
    return;
  }
  for (int c = 0; c < core::GlyphColumns(state); ++c) {
    for (int r = 1; r <= core::GlyphRows(state); ++r) {
      if (DropsInk(state, image, c, r)) {
        HatchCell(canvas, state, c, r);
      }
    }
  }
}

} // namespace karvel::views
