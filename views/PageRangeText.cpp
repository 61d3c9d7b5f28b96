/*
 * Formats the first and last offsets of the page shown.
 */
#include "views/PageRangeText.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cstdint>

namespace karvel::views {

std::string PageRangeText(const core::EditorState& state) {
  // 64 bits keep the sum from overflowing; start 0x100 with size 0x200 in a 0x250-byte image gives
  // 0x2FF, which is cut to 0x24F.
  std::int64_t last = static_cast<std::int64_t>(state.PageStart) + state.PageSize() - 1;
  if (last >= state.ImageSize) {
    last = state.ImageSize - 1;
  }
  last = std::max<std::int64_t>(last, 0);
  return core::Hex8(static_cast<std::uint32_t>(state.PageStart)) + " ... " +
         core::Hex8(static_cast<std::uint32_t>(last));
}

} // namespace karvel::views
