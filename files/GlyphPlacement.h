#pragma once
// Puts glyphs taken from a font file into the cells of a glyph set: each on the baseline,
// its left bearing from the cell's left edge, its advance as the width byte. Pixels that fall
// outside the cell are dropped and counted.

#include "files/FontFile.h"
#include "fonts/SetGlyphs.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace karvel::files {

struct PlacedGlyph {
  fonts::GlyphRecord Record;
  std::int64_t Cropped = 0; // ink pixels outside the cell
};

// The glyph in a width x height cell whose baseline lies below row baseline - 1 (baseline rows
// above it, 0..height). The width byte is the advance rounded to the nearest pixel, halves
// up, and held to 0..width.
PlacedGlyph PlaceGlyph(const FontBitmap& glyph, int width, int height, int baseline);

struct GlyphImport {
  std::vector<fonts::GlyphRecord> Records; // one per glyph of the set; a missing code's as it was
  int Imported = 0;
  std::vector<std::int32_t> Missing; // codes of the set the font lacks
  std::int64_t Cropped = 0;
};

// The set's glyphs after taking the font's: current holds them as they are, in the set's order.
GlyphImport PlaceGlyphs(const fonts::GlyphSet& set, std::span<const fonts::GlyphRecord> current,
                        const FontGlyphs& font, int baseline);

// The one-line report of an import: "Imported 60 glyphs, 2 codes missing (U+0450 U+045D), 3
// pixels cropped."
core::Message ImportSummary(int imported, std::span<const std::int32_t> missing, std::int64_t cropped);

// The codes of the set, in order, to ask the font for.
std::vector<std::int32_t> SetCodes(const fonts::GlyphSet& set);

} // namespace karvel::files
