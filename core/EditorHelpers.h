#pragma once
// Small questions about the editor state that the codec, the transforms and the window
// regions share: the part of the pixel matrix the format uses, the automatic width and the
// canvas cell under a mouse coordinate.

#include "core/EditorState.h"

#include <cstdint>

namespace karvel::core {

// Columns and glyph rows of the matrix the current format covers. The format keeps these
// within the matrix anyway; the cap keeps every loop inside it whatever the fields hold.
int GlyphColumns(const EditorState& state);
int GlyphRows(const EditorState& state);

// 1 + the rightmost column with a set pixel in glyph rows 1..CharHeight; an empty glyph
// gives the full CharWidth, never 0.
int ComputedWidth(const EditorState& state);

// The canvas cell under a pixel coordinate. The coordinate is taken as an unsigned 16-bit
// number, so a negative one lands far outside every glyph and fails every bounds test.
std::uint16_t CellOf(const EditorState& state, int coordinate);

// Canvas cell size for the format: 16, 8 for wide (> 16) or tall (> 17) glyphs, 6 for
// glyphs wider than 32.
int CanvasCellSize(const EditorState& state);

} // namespace karvel::core
