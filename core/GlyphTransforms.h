#pragma once
// Whole-glyph edits of CharImage: rolling by one pixel with wrap-around, for the current
// character or for all 32 characters of the map page, and the internal clipboard. The
// callers redraw afterwards.

#include "core/EditorState.h"

#include <cstdint>

namespace karvel::core {

// Roll the rectangle of columns 0..CharWidth-1 and rows StartRow..CharHeight by one pixel;
// the line that leaves it comes back on the opposite side. Without "ACW calculation" the
// width row 0 rolls with the glyph.
void RollLeft(EditorState& state);
void RollRight(EditorState& state);
void RollUp(EditorState& state);
void RollDown(EditorState& state);

// Applies the roll named by RollDir (1 left, 2 right, 3 up, 4 down, 0 none) to CharImage as
// it stands, writing it with AutoWrite; with CharMap instead to every character of the map
// page, each read from and written back to the image whatever AutoWrite says. Every rolled
// character gets the automatic width. Ends with CurOffset as before and RollDir 0.
void RollCharImage(EditorState& state);

// The roll buttons: rolls in direction 1..4 and, in page mode, reads the current character
// back as now stored. Other directions do nothing.
void RollCommand(EditorState& state, std::uint8_t direction);

// CharClip = CharImage; Paste is enabled from now on.
void CopyCharImage(EditorState& state);

// CharImage = CharClip, the whole matrix whatever the format; then the automatic width and,
// with AutoWrite, the write. Does nothing and returns false before the first Copy.
bool PasteCharImage(EditorState& state);

// The Clear command: an empty matrix, then the automatic width (so that with "ACW
// calculation" the width row holds CharWidth) and, with AutoWrite, the write.
void ClearCharImageCommand(EditorState& state);

} // namespace karvel::core
