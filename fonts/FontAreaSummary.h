#pragma once
// The "Font Area" summary: where the glyph data of all fonts starts and ends, how large the
// fonts are together, and how many fonts there are.

#include "fonts/FontContext.h"

#include <cstdint>

namespace karvel::fonts {

// Queries
// value / 1024 rounded to the nearest integer, halves to even.
std::int64_t KilobytesHalfEven(std::int64_t bytes);

// Changes
// Records the figures of the font area; leaves them when no font was found.
void SummarizeFontArea(FontContext& ctx);

} // namespace karvel::fonts
