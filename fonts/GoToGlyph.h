#pragma once
// Going to one glyph of a font: as a click on its set in the character-set table goes to the
// set (font row selected, the set's format, flags and block), then on to the page of 32
// characters that holds the glyph, with the glyph current.

#include "fonts/FontContext.h"

#include <cstdint>

namespace karvel::fonts {

// False when the font or set row is not in the tables; the editor then stays where it was.
bool GoToGlyph(FontContext& ctx, int fontRow, int setRow, std::int64_t glyphOffset);

} // namespace karvel::fonts
