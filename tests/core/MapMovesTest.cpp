/*
 * MoveOnMap takes a cursor made of the page start and the current character, one arrow move, the
 * record size and the image size. It returns where the cursor goes, or nothing when the move is
 * refused. A page shows 32 records in 4 columns of 8: a step down adds one record and a step
 * sideways adds eight. Stepping off an edge turns to the neighbouring page, 416 bytes away for
 * 13-byte records, and only if that page fits in the image.
 */
#include "core/MapMoves.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace karvel::core {
namespace {

// 8 x 12 characters: 13 bytes, 416 a page; a 2112-byte image holds pages at 0..1696.
constexpr int kRecord = 13;
// 2112 - 416 puts the last whole page at 1696.
constexpr std::int64_t kImage = 2112;

// Left from column 0, row 3 lands on cell 3 * 8 + 3 = 27 of the previous page; right from cell 29,
// which is column 3, row 5, lands on cell 5 of the next page.
TEST(MapMovesTest, ArrowsFollowTheMapAndTurnThePageAtItsEdges) {
  using enum MapMove;
  struct Case {
    std::string name;
    MapCursor at;
    MapMove move;
    std::optional<MapCursor> to;
  };
  const std::vector<Case> cases = {
      {"down the column", {416, 416}, Down, MapCursor{416, 429}},
      {"down from the bottom goes on to the next column",
       {416, 416 + 7 * 13},
       Down,
       MapCursor{416, 416 + 8 * 13}},
      {"up from the top goes back to the previous column",
       {416, 416 + 8 * 13},
       Up,
       MapCursor{416, 416 + 7 * 13}},
      {"right by a column", {0, 2 * 13}, Right, MapCursor{0, 10 * 13}},
      {"left by a column", {0, 10 * 13}, Left, MapCursor{0, 2 * 13}},
      {"up from the first cell ends the previous page", {416, 416}, Up, MapCursor{0, 31 * 13}},
      {"down from the last cell starts the next page", {0, 31 * 13}, Down, MapCursor{416, 416}},
      {"left from the first column keeps the row on the previous page",
       {416, 416 + 3 * 13},
       Left,
       MapCursor{0, 27 * 13}},
      {"right from the last column keeps the row on the next page",
       {0, 29 * 13},
       Right,
       MapCursor{416, 416 + 5 * 13}},
      {"a page shifted by a byte keeps its shift", {417, 417}, Up, MapCursor{1, 1 + 31 * 13}},
      {"no page before the first", {0, 0}, Up, std::nullopt},
      {"no page before offset 0", {5, 5 + 2 * 13}, Left, std::nullopt},
      {"the last page that fits ends where the image ends",
       {1280, 1280 + 31 * 13},
       Down,
       MapCursor{1696, 1696}},
      {"no page past the end of the image", {1696, 1696 + 31 * 13}, Down, std::nullopt},
      {"a current character between cells moves nowhere", {0, 5}, Down, std::nullopt},
      {"a current character off the page moves nowhere", {0, 32 * 13}, Up, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MoveOnMap(c.at, c.move, kRecord, kImage), c.to);
  }
}

TEST(MapMovesTest, CellsPastTheEndOfASmallImageAreReachedOnItsOnlyPage) {
  // A 100-byte image is smaller than a page: its page stays at 0 and every cell is reachable.
  EXPECT_EQ(MoveOnMap({0, 0}, MapMove::Right, kRecord, 100), (MapCursor{0, 8 * 13}));
  // Down from the last cell is refused, because a next page at 416 would not fit in 100 bytes.
  EXPECT_EQ(MoveOnMap({0, 31 * 13}, MapMove::Down, kRecord, 100), std::nullopt);
}

} // namespace
} // namespace karvel::core
