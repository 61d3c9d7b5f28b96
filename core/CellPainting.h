#pragma once
// Painting one cell of the glyph being edited with ink or paper: the edit behind the canvas
// pen, which chooses the cells and the value.

#include "core/Document.h"
#include "core/EditorState.h"

namespace karvel::core {

// A cell of the pixel matrix (row 0 is the width byte) and the value it is to take.
struct CellPaint {
  int Column = 0;
  int Row = 0;
  bool Ink = false;
};

struct PaintOutcome {
  bool Painted = false; // the cell of WorkingGlyph took the value
  bool Written = false; // AutoWrite stored the character in the image
};

// Whether a cell can be painted: it lies inside the format, is not on the width row under
// "ACW calculation", and is not one of the width row's cells beyond its 8 bits.
bool CellTakesPaint(const EditorState& state, int column, int row);

// Sets the cell to the value, applies the automatic width and, with AutoWrite, writes the
// character. Cells that take no paint are left alone.
PaintOutcome PaintGlyphCell(EditorState& state, Document& document, CellPaint paint);

} // namespace karvel::core
