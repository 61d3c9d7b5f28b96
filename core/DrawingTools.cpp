/*
 * Draws shapes into a glyph matrix. LineCells steps along a line with an integer error term, and
 * ConstrainedEnd snaps a line's end to the nearest of eight directions. DrawLine, DrawRectangle
 * and FloodFill set cells only where GlyphGrid::Holds accepts them. Line and rectangle ends are
 * clamped to ±kFarCell first, which bounds the work per shape.
 */
#include "core/DrawingTools.h"

#include <algorithm>
#include <cstdlib>

namespace karvel::core {
namespace {

// Pointers far off the canvas give cells far outside every format; keeping them within this
// bound keeps a line's length, and the loops over it, small whatever the pointer did.
constexpr int kFarCell = 4096;

CellPoint Bounded(CellPoint cell) {
  return {std::clamp(cell.Column, -kFarCell, kFarCell), std::clamp(cell.Row, -kFarCell, kFarCell)};
}

int Sign(int value) {
  // Gives -1, 0 or 1.
  return (value > 0) - (value < 0);
}

void SetGlyphCell(CharMatrix& glyph, GlyphGrid grid, CellPoint cell, std::uint8_t value) {
  if (grid.Holds(cell)) {
    CellAt(glyph, cell) = value;
  }
}

} // namespace

std::vector<CellPoint> LineCells(CellPoint from, CellPoint to) {
  from = Bounded(from);
  to = Bounded(to);
  const int dx = std::abs(to.Column - from.Column);
  // dy is kept negative, so one error term serves both axes.
  const int dy = -std::abs(to.Row - from.Row);
  const int sx = Sign(to.Column - from.Column);
  const int sy = Sign(to.Row - from.Row);
  std::vector<CellPoint> cells;
  cells.reserve(static_cast<std::size_t>(std::max(dx, -dy) + 1));
  // Example, (0,0) to (3,1): dx 3, dy -1, error 2 gives (0,0), (1,0), (2,1), (3,1), which is
  // max(dx, -dy) + 1 cells, as reserved.
  int error = dx + dy;
  CellPoint at = from;
  while (true) {
    cells.push_back(at);
    if (at == to) {
      return cells;
    }
    const int twice = 2 * error;
    // When both tests pass, the step is diagonal.
    if (twice >= dy) {
      error += dy;
      at.Column += sx;
    }
    if (twice <= dx) {
      error += dx;
      at.Row += sy;
    }
  }
}

CellPoint ConstrainedEnd(CellPoint from, CellPoint to) {
  from = Bounded(from);
  to = Bounded(to);
  const int dx = to.Column - from.Column;
  const int dy = to.Row - from.Row;
  // tan 22.5 degrees is about 0.414; 5/12 is close enough for whole cells.
  if (12 * std::abs(dy) < 5 * std::abs(dx)) {
    return {to.Column, from.Row};
  }
  if (12 * std::abs(dx) < 5 * std::abs(dy)) {
    return {from.Column, to.Row};
  }
  const int length = std::max(std::abs(dx), std::abs(dy));
  return {from.Column + Sign(dx) * length, from.Row + Sign(dy) * length};
}

void DrawLine(CharMatrix& glyph, GlyphGrid grid, CellPoint from, CellPoint to, std::uint8_t value) {
  for (const CellPoint cell : LineCells(from, to)) {
    SetGlyphCell(glyph, grid, cell, value);
  }
}

void DrawRectangle(CharMatrix& glyph, GlyphGrid grid, CellPoint a, CellPoint b, std::uint8_t value,
                   bool filled) {
  a = Bounded(a);
  b = Bounded(b);
  const int left = std::min(a.Column, b.Column);
  const int right = std::max(a.Column, b.Column);
  const int top = std::min(a.Row, b.Row);
  const int bottom = std::max(a.Row, b.Row);
  // Only the part of the rectangle over the glyph cells is visited.
  for (int c = std::max(left, 0); c <= std::min(right, grid.Columns - 1); ++c) {
    for (int r = std::max(top, 1); r <= std::min(bottom, grid.Rows); ++r) {
      if (filled || c == left || c == right || r == top || r == bottom) {
        SetGlyphCell(glyph, grid, {c, r}, value);
      }
    }
  }
}

void FloodFill(CharMatrix& glyph, GlyphGrid grid, CellPoint seed, std::uint8_t value) {
  if (!grid.Holds(seed)) {
    return;
  }
  const std::uint8_t target = CellAt(glyph, seed);
  // Without this return, cells already set to value would still match target and be pushed
  // forever.
  if (target == value) {
    return;
  }
  std::vector<CellPoint> pending{seed};
  // Cells are set when pushed, so each cell enters the stack at most once.
  CellAt(glyph, seed) = value;
  while (!pending.empty()) {
    const CellPoint at = pending.back();
    pending.pop_back();
    for (const CellPoint next : {CellPoint{at.Column - 1, at.Row}, CellPoint{at.Column + 1, at.Row},
                                 CellPoint{at.Column, at.Row - 1}, CellPoint{at.Column, at.Row + 1}}) {
      if (grid.Holds(next) && CellAt(glyph, next) == target) {
        CellAt(glyph, next) = value;
        pending.push_back(next);
      }
    }
  }
}

} // namespace karvel::core
