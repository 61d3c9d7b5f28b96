/*
 * Decides and paints the tint cell by cell: DrawReferenceTint walks the cells both glyphs share
 * and fills each one that TintsCell accepts.
 */
#include "views/ReferenceTint.h"

#include "core/EditorHelpers.h"
#include "views/CanvasDrawing.h"
#include "views/CanvasGeometry.h"

#include <algorithm>

namespace karvel::views {

bool TintsCell(const core::EditorState& state, const fonts::ReferenceGlyph& reference, int column, int row) {
  // Row 0 is the width row and glyph rows start at 1, so the reference is read at row - 1.
  if (column < 0 || row < 1 || column >= core::GlyphColumns(state) || row > core::GlyphRows(state)) {
    return false;
  }
  return reference.Ink(column, row - 1) &&
         state.WorkingGlyph[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] == 0;
}

void DrawReferenceTint(core::Raster& canvas, const core::EditorState& state,
                       const fonts::ReferenceGlyph& reference) {
  const int s = CanvasCellSize(state);
  // Only the cells that both glyphs cover are visited.
  const int columns = std::min(core::GlyphColumns(state), reference.Width);
  const int rows = std::min(core::GlyphRows(state), reference.Height);
  for (int c = 0; c < columns; ++c) {
    for (int r = 1; r <= rows; ++r) {
      if (TintsCell(state, reference, c, r)) {
        FillCell(canvas, state, c * s, r * s, kReferenceTint);
      }
    }
  }
}

} // namespace karvel::views
