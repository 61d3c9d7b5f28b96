#pragma once
// Small questions about the editor state that the codec, the transforms and the window
// regions share: the part of the pixel matrix the format uses, the automatic width and
// whether the glyph rows have address fields.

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

// The formats whose glyph rows have address fields (up to 16 wide and 17 high): only there
// does a row sit beside its address, so only there can a row's address be chosen.
bool RowsHaveAddresses(const EditorState& state);

} // namespace karvel::core
