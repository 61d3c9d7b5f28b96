#pragma once
// The labels of the group "Font Area": where the glyph data of all fonts lies and how large it
// is (Summary), the number of fonts (FontCount) and the mark of a span the fonts leave largely
// unused (Indicator).

#include "core/Message.h"
#include "fonts/FontListing.h"

#include <cstdint>
#include <optional>
#include <string>

namespace karvel::views {

struct FontAreaLabels {
  core::Message Summary;
  core::Message FontCount;
  std::string Indicator; // "!" or a blank
};

// The three lines of Summary; offsets show as 32-bit hex.
core::Message FontAreaText(std::int64_t start, std::int64_t lastByte, std::int64_t kilobytes);
// Blank labels while there are no figures.
FontAreaLabels FontAreaLabelsOf(const std::optional<fonts::FontAreaFigures>& figures);

} // namespace karvel::views
