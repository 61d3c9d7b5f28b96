#pragma once
// The arrow keys on the map of 32 characters: the characters run down the map's columns, so
// the cell above is the character before and the cell to the left lies 8 characters back.
// Leaving the page on any side turns to the previous or next whole page.

#include <cstdint>
#include <optional>

namespace karvel::core {

enum class MapMove { Up, Down, Left, Right };

// The page start and the current character's offset.
struct MapCursor {
  std::int64_t PageStart = 0;
  std::int64_t CurOffset = 0;
  bool operator==(const MapCursor&) const = default;
};

// Where the move leads for records of recordSize bytes in an image of imageSize bytes. None
// when the page it would need does not lie wholly in the image (a page is never cut at the
// image's ends, as the step commands keep it), or when the current character is not a cell
// of the page.
std::optional<MapCursor> MoveOnMap(const MapCursor& at, MapMove move, int recordSize, std::int64_t imageSize);

} // namespace karvel::core
