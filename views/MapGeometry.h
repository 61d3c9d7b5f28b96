#pragma once
// Where the map's cells lie: 4 columns of 8 cells, 33 x 34 pixels each, and the cell under a
// pixel.

#include "core/Navigation.h"

#include <optional>

namespace karvel::views {

constexpr int kMapWidth = 133;
constexpr int kMapHeight = 273;
constexpr int kMapCellWidth = 33;
constexpr int kMapCellHeight = 34;

// The map cell under pixel (x, y) of a click; none at negative pixels or past the first
// 128 x 264.
std::optional<core::MapCell> MapCellAt(int x, int y);

} // namespace karvel::views
