#pragma once
// The labels of the group "Font Area": where the glyph data of all fonts lies and how large it
// is (Summary), the number of fonts (FontCount) and the mark of a span the fonts leave largely
// unused (Indicator).

#include "fonts/FontListing.h"

#include <cstdint>
#include <optional>
#include <string>

namespace karvel::views {

struct FontAreaLabels {
  std::string Summary;
  std::string FontCount;
  std::string Indicator;
};

// The three lines of Summary; offsets show as 32-bit hex.
std::string FontAreaText(std::int64_t start, std::int64_t lastByte, std::int64_t kilobytes);
// Blank labels while there are no figures.
FontAreaLabels FontAreaLabelsOf(const std::optional<fonts::FontAreaFigures>& figures);

} // namespace karvel::views
