#pragma once
// The font size/style table sgFT: one row per discovered font with its height, a name such
// as "Bold Normal" or "Large Numbers" and its kind, and the reset of both tables.

#include "fonts/FontContext.h"
#include "fonts/FontTables.h"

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
// Empties both tables and their labels.
void ResetFontTables(FontTables& tables);
// The row count discovery gives sgFT once it read the font table: the fonts plus the
// header, or seven blank rows when no record was valid.
void SetFontTableRows(const firmware::FontArea& area, FontTables& tables);
// Fills sgFT, RangeCount and FontKind from the discovered fonts.
void FillFontTable(FontContext& ctx);

} // namespace karvel::fonts
