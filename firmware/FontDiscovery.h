#pragma once
// Finds the firmware's font table without a database: the range record of printable
// ASCII, the pointer to it inside the first font record, the pointer to the font table
// inside the font descriptor, and the font records themselves.

#include "core/Image.h"
#include "firmware/FontArea.h"
#include "firmware/ImageSurvey.h"

#include <cstdint>
#include <string_view>

namespace karvel::firmware {

constexpr int kMaxFontHeight = 29;

// 12 for "x65", 8 for "x35", 10 for every other family.
int RangeRecordSize(std::string_view platformFamily);

// The start of the range record that holds the ASCII marker (one byte before the marker),
// or the image size when there is none. A survey of the image, when given, spares the search.
std::int64_t FindFontMarker(const core::Image& image, std::string_view platformFamily,
                            const ImageSurvey* survey = nullptr);

// How far the search got.
enum class DiscoveryOutcome {
  NoFontTable,   // no ASCII marker, or nothing points to it
  NoValidRecord, // the font table was read, but none of its records is valid
  FontsFound,
};

// Fills area from the image and tells how far the search got. A survey made as the image was
// read (and not changed since) finds the same, without a pass over the whole image.
DiscoveryOutcome DiscoverFontArea(const core::Image& image, std::string_view platformFamily,
                                  std::int32_t baseShift, FontArea& area,
                                  const ImageSurvey* survey = nullptr);

} // namespace karvel::firmware
