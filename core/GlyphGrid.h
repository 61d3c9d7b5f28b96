#pragma once
// The part of the pixel matrix a glyph of one format covers, and the few questions the drawing
// tools and the whole-glyph transforms ask about it: which cells are glyph cells, and what the
// width byte in row 0 says. Row 0 is the width byte; rows 1..Rows are the glyph.

#include "core/EditorState.h"

#include <cstdint>

namespace karvel::core {

// A cell of the matrix; Row 0 is the width row. Points of a drag may lie outside the matrix.
struct CellPoint {
  int Column = 0;
  int Row = 0;
  bool operator==(const CellPoint&) const = default;
};

// Columns 0..Columns-1 and glyph rows 1..Rows of the matrix.
struct GlyphGrid {
  int Columns = 8;
  int Rows = 12;
  bool operator==(const GlyphGrid&) const = default;
  // The grid of a width x height format, kept inside the matrix whatever the numbers say.
  static GlyphGrid Of(int width, int height);
  // A glyph cell: inside the format and below the width row.
  bool Holds(CellPoint cell) const;
};

// The width byte row 0 holds, read from its first 8 cells (column 0 the most significant bit).
std::uint8_t WidthByteOf(const CharMatrix& glyph);
void SetWidthByte(CharMatrix& glyph, std::uint8_t width);
// The columns that belong to the glyph: its width byte when that is 1..Columns, else all.
int GlyphColumnsOf(const CharMatrix& glyph, GlyphGrid grid);

inline std::uint8_t& CellAt(CharMatrix& glyph, CellPoint cell) {
  return glyph[static_cast<std::size_t>(cell.Column)][static_cast<std::size_t>(cell.Row)];
}
inline std::uint8_t CellAt(const CharMatrix& glyph, CellPoint cell) {
  return glyph[static_cast<std::size_t>(cell.Column)][static_cast<std::size_t>(cell.Row)];
}
inline bool IsInk(const CharMatrix& glyph, CellPoint cell) {
  return CellAt(glyph, cell) == 1;
}

} // namespace karvel::core
