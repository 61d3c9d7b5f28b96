#pragma once
// Finds the firmware's font table without a database: the range record of printable
// ASCII, the pointer to it inside the first font record, the pointer to the font table
// inside the font descriptor, and the font records themselves.

#include "core/EditorState.h"
#include "core/Image.h"
#include "firmware/FontArea.h"
#include "firmware/InfoLabel.h"

#include <cstdint>
#include <string_view>

namespace karvel::firmware {

constexpr int kMaxFontHeight = 29;

// 12 for "x65", 8 for "x35", 10 for every other family.
int RangeRecordSize(std::string_view platformFamily);

// The start of the range record that holds the ASCII marker (one byte before the marker),
// or the image size when there is none.
std::int64_t FindFontMarker(const core::Image& image, std::string_view platformFamily);

// Fills area from the image. infoBackground is the background colour of the info label,
// changed as the search proceeds: the found colour once the font table is found, the
// button face again when none of its records is valid. Returns true when the search got as
// far as reading the font table (whether or not a record was valid).
bool DiscoverFontArea(const core::Image& image, std::string_view platformFamily, std::int32_t baseShift,
                      FontArea& area, core::Color& infoBackground);

} // namespace karvel::firmware
