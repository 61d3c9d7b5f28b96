#pragma once
// The character sets of the selected font by Unicode block, and the jump of the editor to a
// set's first glyph with the set's format and block markers.

#include "fonts/FontContext.h"

namespace karvel::fonts {

// Character widths and heights the format controls accept.
constexpr int kMinCharWidth = 8;
constexpr int kMaxCharWidth = 56;
constexpr int kMinCharHeight = 2;
constexpr int kMaxCharHeight = 35;
// Lists the sets of the selected font.
void ListFontSets(FontContext& ctx);
// Applies the selected set to the editor: page, format, flags, block, the codes of the
// current character and the character count. A set whose glyph data lies outside the image
// changes nothing.
void GoToCharSet(FontContext& ctx);
// The window scrolled the set list so that topRow is the top visible row.
void ScrollCharSetTable(FontContext& ctx, int topRow);
// The refilled list is too short for the view to keep its top row where it was: the view
// scrolled to topRow. The scroll is recorded, and the top row then counts as placed by the fill.
void TopRowAfterRefill(FontContext& ctx, int topRow);

} // namespace karvel::fonts
