#pragma once
// The commands of a selection on the canvas that are no drag: Delete clears its cells, and a
// paste puts a copied piece back into the glyph being edited (this one or another).

#include "core/GlyphSelection.h"
#include "files/Edits.h"

namespace karvel::files {

// "Delete": the glyph cells of the selection become paper.
Edit DeleteSelectionEdit(core::CellRect selection);
// "Paste selection": the piece at the place it was copied from, pixels outside the format
// dropped.
Edit PasteSelectionEdit(core::GlyphPiece piece);

} // namespace karvel::files
