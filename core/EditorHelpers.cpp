#include "core/EditorHelpers.h"

#include <algorithm>

namespace karvel::core {

int GlyphColumns(const EditorState& state) {
  return std::min<int>(state.CharWidth, kMatrixColumns);
}

int GlyphRows(const EditorState& state) {
  return std::min<int>(state.CharHeight, kMatrixRows - 1);
}

Color PixelColor(const EditorState& state, std::uint8_t value) {
  return value == 1 ? state.InkColor : state.PaperColor;
}

int ComputedWidth(const EditorState& state) {
  const int rows = GlyphRows(state);
  for (int c = GlyphColumns(state) - 1; c >= 0; --c) {
    const auto& column = state.CharImage[static_cast<std::size_t>(c)];
    if (std::any_of(column.begin() + 1, column.begin() + 1 + rows, [](std::uint8_t v) { return v == 1; })) {
      return c + 1;
    }
  }
  return state.CharWidth;
}

std::uint16_t CellOf(const EditorState& state, int coordinate) {
  const int cellSize = std::max<int>(state.CellSize, 1);
  return static_cast<std::uint16_t>(static_cast<std::uint16_t>(coordinate) / cellSize);
}

void UpdateCellSize(EditorState& state) {
  std::uint16_t size = 16;
  if (state.CharHeight > 17 || state.CharWidth > 16) {
    size = 8;
  }
  if (state.CharWidth > 32) {
    size = 6;
  }
  state.CellSize = size;
}

} // namespace karvel::core
