/*
 * Bounds the glyph area of the matrix and packs the width byte into the first 8 cells of row 0.
 */
#include "core/GlyphGrid.h"

#include <algorithm>

namespace karvel::core {

GlyphGrid GlyphGrid::Of(int width, int height) {
  // Of(64, 60) gives 56 x 48, since row 0 is the width row.
  return {std::clamp(width, 0, kMatrixColumns), std::clamp(height, 0, kMatrixRows - 1)};
}

bool GlyphGrid::Holds(CellPoint cell) const {
  return cell.Column >= 0 && cell.Column < Columns && cell.Row >= 1 && cell.Row <= Rows;
}

std::uint8_t WidthByteOf(const CharMatrix& glyph) {
  unsigned width = 0;
  for (std::size_t c = 0; c < 8; ++c) {
    width = (width << 1) | (glyph[c][0] == 1 ? 1u : 0u);
  }
  return static_cast<std::uint8_t>(width);
}

void SetWidthByte(CharMatrix& glyph, std::uint8_t width) {
  for (std::size_t c = 0; c < 8; ++c) {
    glyph[c][0] = static_cast<std::uint8_t>((width >> (7 - c)) & 1u);
  }
}

int GlyphColumnsOf(const CharMatrix& glyph, GlyphGrid grid) {
  const int width = WidthByteOf(glyph);
  // A width byte of 0, or of 200 in an 8-wide grid, gives all columns.
  return width >= 1 && width <= grid.Columns ? width : grid.Columns;
}

} // namespace karvel::core
