#pragma once
// A glyph shown faintly under the canvas while another is drawn: one of any font and set of
// this image, or one taken from a font file. It is only looked at, never written.

#include "core/Image.h"
#include "firmware/FontArea.h"
#include "fonts/SetGlyphs.h"

#include <cstdint>
#include <optional>

namespace karvel::fonts {

struct ReferenceGlyph {
  std::int32_t Code = 0;
  int Width = 8; // the format of Record
  int Height = 12;
  GlyphRecord Record;
  // Pixel (column, row) of the glyph rows, row 0 the first under the width byte.
  bool Ink(int column, int row) const { return Record.Pixel(Width / 8, column, row); }
};

// The glyph of code in set setRow of font fontRow; none when the image has no such font, set
// or code.
std::optional<ReferenceGlyph> ReferenceFromImage(const core::Image& image, const firmware::FontArea& area,
                                                 int fontRow, int setRow, std::int32_t code);

} // namespace karvel::fonts
