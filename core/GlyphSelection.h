#pragma once
// A rectangular selection of glyph cells and the piece of a glyph it holds: copied, cleared,
// placed into this glyph or another, and moved by a drag. A piece placed or moved past the
// cell's edge loses the pixels that fall outside; the width row never takes any.

#include "core/EditorState.h"
#include "core/GlyphGrid.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace karvel::core {

// Cells Left..Right x Top..Bottom, both ends included.
struct CellRect {
  int Left = 0;
  int Top = 0;
  int Right = -1;
  int Bottom = -1;
  bool operator==(const CellRect&) const = default;
  bool Empty() const { return Right < Left || Bottom < Top; }
  bool Contains(CellPoint cell) const {
    return cell.Column >= Left && cell.Column <= Right && cell.Row >= Top && cell.Row <= Bottom;
  }
  CellRect Moved(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
};

// The rectangle with corners a and b.
CellRect RectBetween(CellPoint a, CellPoint b);
// The part of rect over the glyph cells; nullopt when none is.
std::optional<CellRect> ClipToGlyph(CellRect rect, GlyphGrid grid);

// The pixels of a rectangle of glyph cells, row by row, and where it was taken from.
struct GlyphPiece {
  CellRect Area;
  std::vector<std::uint8_t> Pixels;
  bool operator==(const GlyphPiece&) const = default;
};

// The pixels of the glyph cells of rect (clipped to them); an empty piece when none is.
GlyphPiece CopyPiece(const CharMatrix& glyph, GlyphGrid grid, CellRect rect);
// The glyph cells of rect become paper.
void ClearArea(CharMatrix& glyph, GlyphGrid grid, CellRect rect);
// Puts the piece's pixels, paper included, with its top-left corner at the cell given; pixels
// that fall outside the glyph cells are dropped. Gives the rectangle it covers.
CellRect PlacePiece(CharMatrix& glyph, GlyphGrid grid, const GlyphPiece& piece, CellPoint topLeft);
// Moves the pixels of the selection by (dx, dy): they are lifted, their cells become paper
// and they are put down at the new place. Gives the moved selection, which may reach past the
// cell.
CellRect MoveSelection(CharMatrix& glyph, GlyphGrid grid, CellRect selection, int dx, int dy);

} // namespace karvel::core
