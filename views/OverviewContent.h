#pragma once
// What the glyph overview lists: the glyphs of the selected set of a font, or of every set of
// it, each set under a heading with its block's name and first code.

#include "core/Image.h"
#include "firmware/FontArea.h"
#include "views/OverviewLayout.h"

#include <vector>

namespace karvel::views {

struct OverviewContent {
  std::vector<OverviewSection> Sections;
  std::vector<int> SetRows; // the character-set table row of each section
  bool operator==(const OverviewContent&) const = default;
};

// The sets of font fontRow: set setRow alone (without a heading), or every set when setRow is
// 0. Empty when the image has no such font or set.
OverviewContent ReadOverviewContent(const core::Image& image, const firmware::FontArea& area, int fontRow,
                                    int setRow);

} // namespace karvel::views
