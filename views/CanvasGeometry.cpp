#include "views/CanvasGeometry.h"

#include <algorithm>

namespace karvel::views {
namespace {

// Integer division rounded towards minus infinity, so that the cell left of 0 is -1.
int FloorDiv(int value, int divisor) {
  const int quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

} // namespace

int CanvasCellSize(const core::EditorState& state) {
  if (state.CharWidth > 32) {
    return 6;
  }
  return state.CharHeight > 17 || state.CharWidth > 16 ? 8 : 16;
}

std::uint16_t CellOf(const core::EditorState& state, int coordinate) {
  return static_cast<std::uint16_t>(static_cast<std::uint16_t>(coordinate) / CanvasCellSize(state));
}

core::CellPoint CellAtPoint(int x, int y, int cellSize) {
  const int size = std::max(cellSize, 1);
  return {FloorDiv(x, size), FloorDiv(y, size)};
}

} // namespace karvel::views
