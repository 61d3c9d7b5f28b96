#pragma once
// The list of discovered fonts: one entry per font with its height, a name such as
// "Bold Normal" or "Large Numbers" and its kind, and the reset of the whole listing.

#include "fonts/FontContext.h"
#include "fonts/FontListing.h"

#include <string>
#include <vector>

namespace karvel::fonts {

struct FontHeightKind {
  int Height = 0;
  char Kind = 'C'; // 'C' character font, 'N' numbers font
};

// Queries
// The names of the fonts in table order; each depends on the fonts before it.
std::vector<std::string> FontNames(const std::vector<FontHeightKind>& fonts);

// Changes
// Fifteen unread fonts and twenty blank sets, the first of each selected.
void ResetFontListing(FontListing& listing);
// The entries discovery gives the list once it read the font table: one per font, or seven
// unread ones when no record was valid. Entries already read stay.
void SizeFontList(const firmware::FontArea& area, FontListing& listing);
// Reads height, name and kind of every discovered font, and each font's RangeCount.
void ListFonts(FontContext& ctx);

} // namespace karvel::fonts
