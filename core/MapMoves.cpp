/*
 * Works out the map cursor after an arrow key from offsets alone, leaving the editor state
 * untouched: the cell is the current offset's distance from the page start in records, and a step
 * past either end of the 32 cells moves the page one whole page and wraps the cell.
 */
#include "core/MapMoves.h"

#include "core/EditorState.h"
#include "core/Navigation.h"

namespace karvel::core {

std::optional<MapCursor> MoveOnMap(const MapCursor& at, MapMove move, int recordSize,
                                   std::int64_t imageSize) {
  if (recordSize <= 0) {
    return std::nullopt;
  }
  const std::int64_t into = at.CurOffset - at.PageStart;
  if (into < 0 || into % recordSize != 0 || into / recordSize >= kCharsPerPage) {
    return std::nullopt;
  }
  const int cell = static_cast<int>(into / recordSize);
  int step = 0;
  switch (move) {
  case MapMove::Up:
    step = -1;
    break;
  case MapMove::Down:
    step = 1;
    break;
  case MapMove::Left:
    step = -kMapRows;
    break;
  case MapMove::Right:
    step = kMapRows;
    break;
  }
  int target = cell + step;
  std::int64_t pageStart = at.PageStart;
  const std::int64_t pageSize = std::int64_t{kCharsPerPage} * recordSize;
  // With 8-byte records, cell 30 moving Right gives 38, so the page moves forward 256 bytes and
  // the target becomes 6.
  if (target < 0 || target >= kCharsPerPage) {
    const int turn = target < 0 ? -1 : 1;
    pageStart += turn * pageSize;
    target -= turn * kCharsPerPage;
    if (pageStart < 0 || pageStart + pageSize > imageSize) {
      return std::nullopt;
    }
  }
  return MapCursor{pageStart, pageStart + std::int64_t{target} * recordSize};
}

} // namespace karvel::core
