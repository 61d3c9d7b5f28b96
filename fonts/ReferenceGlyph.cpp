/*
 * Finds one glyph for the reference layer. It reads all sets of the font, picks the set whose Row
 * matches, looks the code up in it and copies the glyph's record out of the image in that set's
 * format.
 */
#include "fonts/ReferenceGlyph.h"

#include <algorithm>

namespace karvel::fonts {

std::optional<ReferenceGlyph> ReferenceFromImage(const core::Image& image, const firmware::FontArea& area,
                                                 int fontRow, int setRow, std::int32_t code) {
  const std::vector<GlyphSet> sets = ReadFontSets(image, area, fontRow);
  const auto set =
      std::find_if(sets.begin(), sets.end(), [setRow](const GlyphSet& s) { return s.Row == setRow; });
  if (set == sets.end()) {
    return std::nullopt;
  }
  const std::optional<GlyphRef> glyph = set->Find(code);
  if (!glyph) {
    return std::nullopt;
  }
  return ReferenceGlyph{code, set->Width, set->Height, ReadGlyph(image, *set, *glyph)};
}

} // namespace karvel::fonts
