/*
 * Fills the row-address column: dashes by default, and the hexadecimal offsets of the glyph's rows
 * when the format gives rows addresses.
 */
#include "views/RowAddressTexts.h"

#include "core/EditorHelpers.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cstdint>

namespace karvel::views {

std::vector<std::string> RowAddressTexts(const core::EditorState& state) {
  std::vector<std::string> texts(kByteNoRows, std::string(kNoRowAddress));
  texts[0].clear();
  if (!core::RowsHaveAddresses(state)) {
    return texts;
  }
  const int rows = std::min<int>(state.CharHeight, kByteNoRows - 1);
  for (int r = 1; r <= rows; ++r) {
    // Row 1 starts one byte past CurOffset; with CurOffset 0x100 and 2 bytes a row, row 3 reads
    // 00000105.
    const std::int64_t offset =
        static_cast<std::int64_t>(state.CurOffset) + 1 + (r - 1) * state.BytesPerRow();
    texts[static_cast<std::size_t>(r)] = core::Hex8(static_cast<std::uint32_t>(offset));
  }
  return texts;
}

} // namespace karvel::views
