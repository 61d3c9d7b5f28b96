#pragma once
// The "Font Area" summary: where the glyph data of all fonts starts and ends, how large the
// fonts are together, and how many fonts there are.

#include "fonts/FontContext.h"

#include <cstdint>
#include <string>

namespace karvel::fonts {

// Queries
// value / 1024 rounded to the nearest integer, halves to even.
std::int64_t KilobytesHalfEven(std::int64_t bytes);
// The three lines of labFArea.
std::string FontAreaText(std::int64_t start, std::int64_t lastByte, std::int64_t kilobytes);

// Changes
// Fills labFArea, fontrow, lblIndic and the figures behind them.
void ShowFontAreaSummary(FontContext& ctx);

} // namespace karvel::fonts
