/*
 * Looks up fonts and sets of the listing by row. Fonts count from 1 within Fonts, and set rows
 * count from 1 within CharSetList, whose entry 0 is never returned as a set. Rows out of range
 * give a blank set, an empty name, a space as kind, or " " as set name.
 */
#include "fonts/FontListing.h"

#include "fonts/CharSetNames.h"
#include "fonts/FontTable.h"

namespace karvel::fonts {
namespace {

const FontEntry* FontAt(const std::vector<FontEntry>& fonts, int k) {
  return k >= 1 && k <= static_cast<int>(fonts.size()) ? &fonts[static_cast<std::size_t>(k - 1)] : nullptr;
}

} // namespace

FontListing::FontListing() {
  // A new listing starts in the state ResetFontListing sets.
  ResetFontListing(*this);
}

const CharSetRecord& FontListing::SelectedSet() const {
  // The static blank gives a reference that outlives the call when the selected row is out of
  // range.
  static const CharSetRecord blank{};
  const int r = SetRow;
  return r >= 1 && r < static_cast<int>(CharSetList.size()) ? CharSetList[static_cast<std::size_t>(r)]
                                                            : blank;
}

const std::string& FontListing::FontName(int k) const {
  static const std::string none;
  const FontEntry* font = FontAt(Fonts, k);
  return font != nullptr ? font->Name : none;
}

char FontListing::Kind(int k) const {
  const FontEntry* font = FontAt(Fonts, k);
  return font != nullptr ? font->Kind : ' ';
}

std::string FontListing::SetName(int r) const {
  // Before the sets are read, or outside 1 to SetRows(), the name is a single space.
  if (!SetsRead || r < 1 || r > SetRows()) {
    return " ";
  }
  return CharSetName(CharSetList[static_cast<std::size_t>(r)].Base);
}

} // namespace karvel::fonts
