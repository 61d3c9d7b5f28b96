#include "views/MapGeometry.h"

namespace karvel::views {
namespace {

// Clicks count on the first 128 x 264 pixels only; the rest of the last column and row
// ignores them.
constexpr int kClickWidth = 128;
constexpr int kClickHeight = 264;

} // namespace

std::optional<core::MapCell> MapCellAt(int x, int y) {
  if (x < 0 || y < 0 || x >= kClickWidth || y >= kClickHeight) {
    return std::nullopt;
  }
  return core::MapCell{x / kMapCellWidth, y / kMapCellHeight};
}

} // namespace karvel::views
