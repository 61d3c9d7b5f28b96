#pragma once
// The character-set table sgFS: the sets of the selected font by Unicode block, and the jump
// of the editor to a set's first glyph with the set's format and block markers.

#include "fonts/FontContext.h"

namespace karvel::fonts {

// Character widths and heights the format controls accept.
constexpr int kMinCharWidth = 8;
constexpr int kMaxCharWidth = 56;
constexpr int kMinCharHeight = 2;
constexpr int kMaxCharHeight = 35;
// More rows than this (header included) do not fit in the grid's view.
constexpr int kVisibleSetRows = 23;

// Lists the sets of the font selected in sgFT.
void FillCharSetTable(FontContext& ctx);
// Applies the set selected in sgFS to the editor: page, format, flags, block, code labels
// and the character count. A set whose glyph data lies outside the image changes nothing.
void GoToCharSet(FontContext& ctx);
// The window scrolled sgFS so that topRow is the top visible data row.
void ScrollCharSetTable(FontContext& ctx, int topRow);
// The refilled list is too short for the view to keep its top row where it was: the view
// scrolled to topRow. The top-row change runs, and labTop shows the row as the fill does.
void TopRowAfterRefill(FontContext& ctx, int topRow);

} // namespace karvel::fonts
