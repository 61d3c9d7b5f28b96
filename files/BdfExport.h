#pragma once
// A font's glyph sets as a BDF 2.1 bitmap font, the text format that font editors and
// FreeType read. Every glyph is written as its whole cell, so the file gives back the stored
// bits exactly; the width byte becomes the glyph's advance.

#include "core/Image.h"
#include "fonts/SetGlyphs.h"

#include <span>
#include <string>

namespace karvel::files {

// The pixel rows above the baseline when the user names none: a fifth of the height (rounded
// down) lies below it, which puts the baseline under the letters of the usual phone fonts.
int DefaultBdfAscent(int height);

struct BdfNaming {
  std::string Family = "Karvel"; // the XLFD family name; '-', '"' and '?' become spaces
  int Ascent = -1;               // pixel rows above the baseline, 0..height; -1: the default
};

// The BDF text of the glyphs of sets (all of one font, so of one height), in code order.
std::string BdfText(const core::Image& image, std::span<const fonts::GlyphSet> sets, const BdfNaming& naming);

} // namespace karvel::files
