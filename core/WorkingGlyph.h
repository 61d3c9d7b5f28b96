#pragma once
// What follows every change of the working glyph by a tool or a transform: the automatic width
// and, with AutoWrite, the write into the image.

#include "core/Document.h"
#include "core/EditorState.h"

namespace karvel::core {

// The automatic width into WorkingGlyph's row 0 and, with AutoWrite, the write; returns whether
// the character was written.
bool SettleWorkingGlyph(EditorState& state, Document& document);
// WorkingGlyph takes glyph, then settles as above.
void TakeWorkingGlyph(EditorState& state, Document& document, const CharMatrix& glyph);

} // namespace karvel::core
