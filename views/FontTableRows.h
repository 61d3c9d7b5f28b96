#pragma once
// What the font table fontTable and the character-set table charSetTable show, with the labels beside
// them: headers, column widths, rows and captions, computed from the font listing.

#include "core/Message.h"
#include "fonts/FontListing.h"

#include <array>
#include <string>
#include <vector>

namespace karvel::views {

// More rows than this (header included) do not fit in the set table's view.
constexpr int kVisibleSetRows = 23;

// A grid with one fixed header row and whole-row selection. Data row r (1-based) is
// Rows[r - 1]; the row count includes the header.
struct GridView {
  std::array<core::Message, 3> Headers;
  std::array<int, 3> ColumnWidths{};
  int Width = 0;
  int RowHeight = 16;
  std::vector<std::array<std::string, 3>> Rows;
  int Selected = 1; // 1-based data row
  int TopRow = 1;   // top visible data row

  int RowCount() const { return static_cast<int>(Rows.size()) + 1; }
  int DataRows() const { return static_cast<int>(Rows.size()); }
  // The text of a cell; empty outside the grid.
  const std::string& Cell(int column, int row) const;
};

struct LabelText {
  core::Message Caption;
  core::Message Hint;
};

// fontTable: height, name and kind of each font; an unread font is a blank row.
GridView FontGrid(const fonts::FontListing& listing);
// charSetTable: width, name and base of each set of the selected font; blank rows until they are read.
GridView CharSetGrid(const fonts::FontListing& listing);
// fontCountLabel: the number of fonts listed.
LabelText FontCountLabel(const fonts::FontListing& listing);
// setCountLabel: the number of sets of a font with more than four.
LabelText SetCountLabel(const fonts::FontListing& listing);
// setTopLabel: after a fill, the top row's number for lists longer than the view; after a scroll,
// ">" for such lists while fonts are found. The hint names the row of the last scroll.
LabelText SetTopLabel(const fonts::FontListing& listing, bool fontsFound);

} // namespace karvel::views
