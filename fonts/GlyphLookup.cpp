/*
 * Searches sets in table order and returns the first hit as a pointer into the given vector.
 * FontHeight is the largest set height, or 0 for no sets.
 */
#include "fonts/GlyphLookup.h"

#include <algorithm>

namespace karvel::fonts {

std::optional<FoundGlyph> FindGlyph(const std::vector<GlyphSet>& sets, std::int32_t code) {
  for (const GlyphSet& set : sets) {
    if (const std::optional<GlyphRef> glyph = set.Find(code)) {
      return FoundGlyph{&set, *glyph};
    }
  }
  return std::nullopt;
}

int FontHeight(const std::vector<GlyphSet>& sets) {
  int height = 0;
  for (const GlyphSet& set : sets) {
    height = std::max(height, set.Height);
  }
  return height;
}

} // namespace karvel::fonts
