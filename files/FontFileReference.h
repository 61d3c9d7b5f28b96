#pragma once
// A reference glyph taken from a font file, placed as the glyph import places it: the font
// read at the set's height in pixels, its ascent as the rows above the baseline.

#include "core/Result.h"
#include "fonts/ReferenceGlyph.h"

#include <cstdint>
#include <span>

namespace karvel::files {

// The glyph of code in a width x height cell, or why the font file gives none.
core::Result<fonts::ReferenceGlyph> ReferenceFromFontFile(std::span<const std::uint8_t> file,
                                                          std::int32_t code, int width, int height);

} // namespace karvel::files
