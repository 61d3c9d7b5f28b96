/*
 * Keeps all navigation in EditorState's PageStart, CurOffset and NavStep, with sizes from CharSize
 * and PageSize. Step commands go through Navigate, which stores the byte step in NavStep and lets
 * StepPage clamp the new page start to the image and make the page's first character current. Map
 * clicks and address clicks set the page start or the current offset directly.
 */
#include "core/Navigation.h"

#include "core/AddressEntry.h"
#include "core/EditorHelpers.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cstdint>

namespace karvel::core {

int NavStepFor(const EditorState& state, OffsetStep step) {
  switch (step) {
  case OffsetStep::MinusOne:
    return -1;
  case OffsetStep::PlusOne:
    return 1;
  case OffsetStep::MinusTwo:
    return -2;
  case OffsetStep::PlusTwo:
    return 2;
  case OffsetStep::MinusChar:
    return -state.CharSize();
  case OffsetStep::PlusChar:
    return state.CharSize();
  case OffsetStep::MinusPage:
    return -state.PageSize();
  case OffsetStep::PlusPage:
    return state.PageSize();
  }
  return 0;
}

bool PageAlignedWithBlock(const EditorState& state) {
  // C++ % keeps the sign of the left side, so a page starting before the block still gives 0 when
  // aligned, e.g. -16 % 8.
  return (static_cast<std::int64_t>(state.PageStart) - state.BlockStart) % state.CharSize() == 0;
}

void ResetMap(EditorState& state) {
  state.CurOffset = state.PageStart;
}

MapCell CurrentMapCell(const EditorState& state) {
  const std::int64_t into = static_cast<std::int64_t>(state.CurOffset) - state.PageStart;
  // With CharSize 8 and CurOffset 200 bytes past the page start, index 25 gives column 3, row 1.
  const std::int64_t index = into / state.CharSize();
  if (into < 0 || index >= kCharsPerPage) {
    return {};
  }
  return {static_cast<int>(index / kMapRows), static_cast<int>(index % kMapRows)};
}

void SetCharFormat(EditorState& state, int width, int height) {
  // Rounds down to whole bytes before clamping: 20 becomes 16, and 5 becomes 0 and then 8.
  state.CharWidth = static_cast<std::uint8_t>(std::clamp(width / 8 * 8, 8, kMatrixColumns));
  state.CharHeight = static_cast<std::uint8_t>(std::clamp(height, 2, kMatrixRows - 1));
  ResetMap(state);
}

void StepPage(EditorState& state) {
  std::int64_t start = static_cast<std::int64_t>(state.PageStart) + state.NavStep;
  // A page that would reach past the end is pulled back to end at the image end: image 1000, page
  // 256, start 900 gives 744.
  if (start + state.PageSize() >= state.ImageSize) {
    start = static_cast<std::int64_t>(state.ImageSize) - state.PageSize();
  }
  // An image smaller than one page keeps the page at 0.
  start = std::max<std::int64_t>(start, 0);
  state.PageStart = static_cast<std::int32_t>(start);
  ResetMap(state);
}

void Navigate(EditorState& state, OffsetStep step) {
  state.NavStep = NavStepFor(state, step);
  StepPage(state);
}

void MakeMapCellCurrent(EditorState& state, MapCell cell) {
  state.CurOffset = static_cast<std::int32_t>(ThumbOffset(state, cell.Column, cell.Row));
}

bool StartPageAtMapCell(EditorState& state, MapCell cell) {
  const std::int64_t offset = ThumbOffset(state, cell.Column, cell.Row);
  if (offset + state.PageSize() > state.ImageSize) {
    return false;
  }
  state.PageStart = static_cast<std::int32_t>(offset);
  state.CurOffset = static_cast<std::int32_t>(offset);
  return true;
}

bool StartPageAtRowAddress(EditorState& state, int row, std::string_view text) {
  // row is only range-checked; the new page start comes from the parsed text alone.
  if (row < 0 || row > state.CharHeight || !RowsHaveAddresses(state) || text.empty()) {
    return false;
  }
  const auto address = ParseHexAddress(text);
  if (!address) {
    return false;
  }
  // When a whole page does not fit from the address, the page stays where it was, yet the map is
  // still reset and true returned.
  if (state.ImageSize >= *address + state.PageSize()) {
    state.PageStart = static_cast<std::int32_t>(*address);
  }
  ResetMap(state);
  return true;
}

} // namespace karvel::core
