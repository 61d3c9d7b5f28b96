#pragma once
// Reading a glyph set's records out of the image and writing changed ones back, for the
// tools that replace a whole set at once (sheet and font-file imports).

#include "core/Document.h"
#include "fonts/SetGlyphs.h"

#include <span>
#include <vector>

namespace karvel::files {

// The records to write over a set's glyphs, one per glyph in the set's order.
struct SetRecords {
  fonts::GlyphSet Set;
  std::vector<fonts::GlyphRecord> Records;
};

// The records of the set's glyphs, in the set's order.
std::vector<fonts::GlyphRecord> ReadSetGlyphs(const core::Image& image, const fonts::GlyphSet& set);

// Writes each record (in the set's order) whose bytes differ from the image's, inside the
// step the caller opened; gives the number of glyphs that changed.
int WriteSetGlyphs(core::Document& document, const fonts::GlyphSet& set,
                   std::span<const fonts::GlyphRecord> records);

} // namespace karvel::files
