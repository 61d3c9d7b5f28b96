#pragma once
// Finding a character in a font the way the phone does: the first set, in set-table order,
// whose codes hold it.

#include "fonts/SetGlyphs.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace karvel::fonts {

struct FoundGlyph {
  const GlyphSet* Set = nullptr; // points into the sets searched
  GlyphRef Glyph;
};

std::optional<FoundGlyph> FindGlyph(const std::vector<GlyphSet>& sets, std::int32_t code);

// A line of text is as high as the font. The sets of one font share its height, so the
// largest is that height, and it still covers every glyph should they ever disagree.
int FontHeight(const std::vector<GlyphSet>& sets);

} // namespace karvel::fonts
