#pragma once
// Where the glyph's cells lie on the canvas: the cell size for the format and the cell under
// a pixel coordinate.

#include "core/EditorState.h"
#include "core/GlyphGrid.h"

#include <cstdint>

namespace karvel::views {

// Canvas cell size for the format: 16, 8 for wide (> 16) or tall (> 17) glyphs, 6 for
// glyphs wider than 32.
int CanvasCellSize(const core::EditorState& state);

// The canvas cell under a pixel coordinate. The coordinate is taken as an unsigned 16-bit
// number, so a negative one lands far outside every glyph and fails every bounds test.
std::uint16_t CellOf(const core::EditorState& state, int coordinate);

// The matrix cell under a canvas point, for a canvas of square cells of cellSize pixels, as
// the drawing tools take it; row 0 is the width row at the top. Points left of or above the
// canvas give negative cells.
core::CellPoint CellAtPoint(int x, int y, int cellSize);

} // namespace karvel::views
