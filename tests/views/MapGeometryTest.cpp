/*
 * Checks that a map click resolves to its cell only inside the map, with cells 33 pixels wide and
 * 34 tall.
 */
#include "views/MapGeometry.h"

#include <gtest/gtest.h>

#include <optional>

namespace karvel::views {
namespace {

TEST(MapGeometryTest, ClicksFindTheirCellOnlyInsideTheMap) {
  struct Case {
    int x, y;
    std::optional<core::MapCell> cell;
  };
  // (127, 263) lands in cell (3, 7), since 127 / 33 = 3 and 263 / 34 = 7. One pixel more on either
  // axis is already off the map, even inside that cell's nominal span.
  const Case cases[] = {
      {0, 0, core::MapCell{0, 0}},
      {70, 110, core::MapCell{2, 3}},
      {3 * 33 + 5, 7 * 34 + 5, core::MapCell{3, 7}},
      {127, 263, core::MapCell{3, 7}},
      {128, 10, std::nullopt},
      {10, 264, std::nullopt},
      {-1, 10, std::nullopt},
      {10, -1, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
  }
}

} // namespace
} // namespace karvel::views
