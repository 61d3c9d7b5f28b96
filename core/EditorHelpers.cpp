/*
 * Answers format questions about EditorState with the column and row counts capped to the pixel
 * matrix, so that scans of WorkingGlyph stay inside it.
 */
#include "core/EditorHelpers.h"

#include <algorithm>

namespace karvel::core {

int GlyphColumns(const EditorState& state) {
  return std::min<int>(state.CharWidth, kMatrixColumns);
}

int GlyphRows(const EditorState& state) {
  // Row 0 holds the width byte, which leaves at most 48 glyph rows.
  return std::min<int>(state.CharHeight, kMatrixRows - 1);
}

int ComputedWidth(const EditorState& state) {
  const int rows = GlyphRows(state);
  for (int c = GlyphColumns(state) - 1; c >= 0; --c) {
    const auto& column = state.WorkingGlyph[static_cast<std::size_t>(c)];
    if (std::any_of(column.begin() + 1, column.begin() + 1 + rows, [](std::uint8_t v) { return v == 1; })) {
      return c + 1;
    }
  }
  return state.CharWidth;
}

bool RowsHaveAddresses(const EditorState& state) {
  return state.CharWidth <= 16 && state.CharHeight <= 17;
}

} // namespace karvel::core
