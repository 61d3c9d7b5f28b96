/*
 * Checks a cell against the glyph format and paints it into WorkingGlyph. It then settles the
 * glyph, and the result of that step reports whether the character was written.
 */
#include "core/CellPainting.h"

#include "core/EditorHelpers.h"
#include "core/WorkingGlyph.h"

#include <cstddef>
#include <cstdint>

namespace karvel::core {

bool CellTakesPaint(const EditorState& state, int column, int row) {
  // Rows run up to GlyphRows inclusive, since row 0 holds the width byte.
  if (row < state.StartRow() || row > GlyphRows(state) || column < 0 || column >= GlyphColumns(state)) {
    return false;
  }
  // The width row has one cell per bit of the width byte.
  return !(state.BytesPerRow() > 1 && row == 0 && column >= 8);
}

PaintOutcome PaintGlyphCell(EditorState& state, Document& document, CellPaint paint) {
  if (!CellTakesPaint(state, paint.Column, paint.Row)) {
    return {};
  }
  state.WorkingGlyph[static_cast<std::size_t>(paint.Column)][static_cast<std::size_t>(paint.Row)] =
      static_cast<std::uint8_t>(paint.Ink ? 1 : 0);
  return {true, SettleWorkingGlyph(state, document)};
}

} // namespace karvel::core
