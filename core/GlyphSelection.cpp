/*
 * Handles selections of glyph cells. Each operation first trims its rectangle with ClipToGlyph.
 * MoveSelection chains CopyPiece, ClearArea and PlacePiece, so the old cells are blanked before
 * the piece lands.
 */
#include "core/GlyphSelection.h"

#include <algorithm>

namespace karvel::core {

CellRect RectBetween(CellPoint a, CellPoint b) {
  return {std::min(a.Column, b.Column), std::min(a.Row, b.Row), std::max(a.Column, b.Column),
          std::max(a.Row, b.Row)};
}

std::optional<CellRect> ClipToGlyph(CellRect rect, GlyphGrid grid) {
  // Top starts at 1, so the width row is never touched: in an 8 x 12 grid, (-2,0)-(3,5) clips to
  // (0,1)-(3,5).
  const CellRect clipped{std::max(rect.Left, 0), std::max(rect.Top, 1),
                         std::min(rect.Right, grid.Columns - 1), std::min(rect.Bottom, grid.Rows)};
  if (rect.Empty() || clipped.Empty()) {
    return std::nullopt;
  }
  return clipped;
}

GlyphPiece CopyPiece(const CharMatrix& glyph, GlyphGrid grid, CellRect rect) {
  const std::optional<CellRect> area = ClipToGlyph(rect, grid);
  if (!area) {
    return {};
  }
  // Area is the clipped rectangle, so Pixels holds one entry per cell of it, row by row.
  GlyphPiece piece{*area, {}};
  for (int r = area->Top; r <= area->Bottom; ++r) {
    for (int c = area->Left; c <= area->Right; ++c) {
      piece.Pixels.push_back(CellAt(glyph, {c, r}));
    }
  }
  return piece;
}

void ClearArea(CharMatrix& glyph, GlyphGrid grid, CellRect rect) {
  if (const std::optional<CellRect> area = ClipToGlyph(rect, grid)) {
    for (int r = area->Top; r <= area->Bottom; ++r) {
      for (int c = area->Left; c <= area->Right; ++c) {
        CellAt(glyph, {c, r}) = 0;
      }
    }
  }
}

CellRect PlacePiece(CharMatrix& glyph, GlyphGrid grid, const GlyphPiece& piece, CellPoint topLeft) {
  const CellRect target = piece.Area.Moved(topLeft.Column - piece.Area.Left, topLeft.Row - piece.Area.Top);
  if (piece.Area.Empty()) {
    return target;
  }
  const int columns = piece.Area.Right - piece.Area.Left + 1;
  std::size_t i = 0;
  for (int r = target.Top; r <= target.Bottom; ++r) {
    // i counts every cell, dropped ones too, so each pixel keeps its place in the row-major order.
    for (int c = target.Left; c < target.Left + columns; ++c, ++i) {
      if (grid.Holds({c, r}) && i < piece.Pixels.size()) {
        CellAt(glyph, {c, r}) = piece.Pixels[i];
      }
    }
  }
  return target;
}

CellRect MoveSelection(CharMatrix& glyph, GlyphGrid grid, CellRect selection, int dx, int dy) {
  const GlyphPiece piece = CopyPiece(glyph, grid, selection);
  ClearArea(glyph, grid, selection);
  const CellRect moved = selection.Moved(dx, dy);
  if (!piece.Area.Empty()) {
    // The piece is set down from its clipped corner plus the offset, not from the selection's
    // corner, so each pixel shifts by exactly (dx, dy).
    PlacePiece(glyph, grid, piece, {piece.Area.Left + dx, piece.Area.Top + dy});
  }
  return moved;
}

} // namespace karvel::core
