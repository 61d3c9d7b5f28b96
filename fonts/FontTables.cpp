/*
 * Holds the font and set grids with their labels. The constructor resets them through
 * ResetFontTables, and SelectedSet maps sgFS's selected row to its CharSetList record.
 */
#include "fonts/FontTables.h"

#include "fonts/FontTable.h"

namespace karvel::fonts {

void GridState::SetRowCount(int rowCount) {
  // The count includes the header, so 1 or less leaves no data rows. Existing rows stay as they
  // are and added rows are blank.
  const int rows = rowCount > 1 ? rowCount - 1 : 0;
  Rows.resize(static_cast<std::size_t>(rows), {" ", " ", " "});
}

const std::string& GridState::Cell(int column, int row) const {
  static const std::string none;
  if (row < 1 || row > DataRows() || column < 0 || column > 2) {
    return none;
  }
  return Rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
}

FontTables::FontTables() {
  ResetFontTables(*this);
}

const CharSetRecord& FontTables::SelectedSet() const {
  static const CharSetRecord blank{};
  const int r = sgFS.Selected;
  return r >= 1 && r < static_cast<int>(CharSetList.size()) ? CharSetList[static_cast<std::size_t>(r)]
                                                            : blank;
}

} // namespace karvel::fonts
