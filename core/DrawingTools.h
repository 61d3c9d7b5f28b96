#pragma once
// The shapes the canvas's drawing tools put into a glyph: straight lines (kept horizontal,
// vertical or diagonal on request), outlined and filled rectangles, and a 4-connected flood
// fill. They change glyph cells only: cells outside the format and the width row are left
// as they are, so a shape dragged past the cell's edge is cut there.

#include "core/EditorState.h"
#include "core/GlyphGrid.h"

#include <cstdint>
#include <vector>

namespace karvel::core {

// The cells of the straight line from `from` to `to`, both ends included, in drawing order.
std::vector<CellPoint> LineCells(CellPoint from, CellPoint to);
// The end of a line from `from` towards `to` kept horizontal, vertical or at 45 degrees,
// whichever lies nearest to the pointer's direction.
CellPoint ConstrainedEnd(CellPoint from, CellPoint to);

// Sets the glyph cells of the line, or of the rectangle with corners a and b, to value.
void DrawLine(CharMatrix& glyph, GlyphGrid grid, CellPoint from, CellPoint to, std::uint8_t value);
void DrawRectangle(CharMatrix& glyph, GlyphGrid grid, CellPoint a, CellPoint b, std::uint8_t value,
                   bool filled);
// Sets the seed and every glyph cell 4-connected to it through cells of the seed's value to
// value. A seed outside the glyph cells fills nothing.
void FloodFill(CharMatrix& glyph, GlyphGrid grid, CellPoint seed, std::uint8_t value);

} // namespace karvel::core
