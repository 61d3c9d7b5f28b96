#pragma once
// Whole-glyph edits of WorkingGlyph: rolling by one pixel with wrap-around, for the current
// character or for all 32 characters of the map page, and the internal clipboard. The
// callers redraw afterwards.

#include "core/Document.h"
#include "core/EditorState.h"

#include <cstdint>

namespace karvel::core {

// Roll the rectangle of columns 0..CharWidth-1 and rows StartRow..CharHeight by one pixel;
// the line that leaves it comes back on the opposite side. Without "ACW calculation" the
// width row 0 rolls with the glyph.
enum class RollDirection : std::uint8_t { Left, Right, Up, Down };
void RollLeft(EditorState& state);
void RollRight(EditorState& state);
void RollUp(EditorState& state);
void RollDown(EditorState& state);

// Rolls WorkingGlyph as it stands, writing it with AutoWrite; with CharMap instead every
// character of the map page, each read from and written back to the image whatever AutoWrite
// says. Every rolled character gets the automatic width. Ends with CurOffset as before.
void RollWorkingGlyph(EditorState& state, Document& document, RollDirection direction);

// The roll buttons: rolls and, in page mode, reads the current character back as now stored.
void RollAndReread(EditorState& state, Document& document, RollDirection direction);

// GlyphClipboard = the CharWidth x CharHeight glyph of WorkingGlyph and its width row, paper elsewhere;
// Paste is enabled from now on.
void CopyWorkingGlyph(EditorState& state);

// WorkingGlyph = GlyphClipboard whatever the format: a glyph copied from a smaller format is pasted
// with paper beyond its own cells. Then the automatic width and, with AutoWrite, the write.
// Does nothing and returns false before the first Copy.
bool PasteWorkingGlyph(EditorState& state, Document& document);

// The Clear command: an empty matrix, then the automatic width (so that with "ACW
// calculation" the width row holds CharWidth) and, with AutoWrite, the write.
void ClearAndSettleWorkingGlyph(EditorState& state, Document& document);

} // namespace karvel::core
