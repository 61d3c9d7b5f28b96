#pragma once
// What follows every change of the working glyph by a tool or a transform: the automatic width
// and, with AutoWrite, the write into the image.

#include "core/Document.h"
#include "core/EditorState.h"

namespace karvel::core {

// CharImage takes glyph, then the automatic width and, with AutoWrite, the write.
void TakeWorkingGlyph(EditorState& state, Document& document, const CharMatrix& glyph);

} // namespace karvel::core
