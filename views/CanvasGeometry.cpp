#include "views/CanvasGeometry.h"

namespace karvel::views {

int CanvasCellSize(const core::EditorState& state) {
  if (state.CharWidth > 32) {
    return 6;
  }
  return state.CharHeight > 17 || state.CharWidth > 16 ? 8 : 16;
}

std::uint16_t CellOf(const core::EditorState& state, int coordinate) {
  return static_cast<std::uint16_t>(static_cast<std::uint16_t>(coordinate) / CanvasCellSize(state));
}

} // namespace karvel::views
