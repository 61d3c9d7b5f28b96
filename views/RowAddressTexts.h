#pragma once
// The texts of the row-address column beside the canvas.

#include "core/EditorState.h"

#include <string>
#include <string_view>
#include <vector>

namespace karvel::views {

// The rows of the row-address column; row 0 lies under the address field.
constexpr int kByteNoRows = 18;
constexpr std::string_view kNoRowAddress = "--  --  --  --";

// Glyph row r's offset in row r in the formats whose rows have addresses, dashes elsewhere;
// row 0 stays empty under the address field.
std::vector<std::string> RowAddressTexts(const core::EditorState& state);

} // namespace karvel::views
