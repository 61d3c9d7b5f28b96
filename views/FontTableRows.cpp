/*
 * Builds the grid views of the font table and the character-set table from the font listing, along
 * with the count and top-row labels beside them. Each grid gets fixed headers, column widths and
 * row height, then one row per font or per set. The selection and top row are copied from the
 * listing. Rows not yet read show as blanks, and GridView::Cell reads the rows back by 1-based row
 * number.
 */
#include "views/FontTableRows.h"

#include "fonts/CharSetNames.h"
#include "views/ViewsMessages.h"

#include <cstdio>

namespace karvel::views {
namespace {

using Row = std::array<std::string, 3>;

// Each of the three cells of a blank row holds one space.
const Row kBlankRow{" ", " ", " "};
// The sets a reset table shows as blank rows.
constexpr int kBlankSetRows = 20;

std::string Format(const char* format, long long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

bool MoreSetRowsThanVisible(const fonts::FontListing& listing) {
  // The comparison uses SetRows() + 1, so with N visible rows a list of N - 1 set rows already
  // counts as more.
  return listing.SetRows() + 1 > kVisibleSetRows;
}

} // namespace

const std::string& GridView::Cell(int column, int row) const {
  static const std::string none;
  // Any cell out of range, row 0 included, returns the shared empty string. Data row 1 is Rows[0].
  if (row < 1 || row > DataRows() || column < 0 || column > 2) {
    return none;
  }
  return Rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
}

GridView FontGrid(const fonts::FontListing& listing) {
  GridView grid;
  grid.Headers = {core::Message(messages::HeightHeader), core::Message(messages::FontNameHeader),
                  core::PlainText("T")};
  grid.ColumnWidths = {26, 122, 18};
  grid.Width = 189;
  grid.RowHeight = 16;
  for (const fonts::FontEntry& font : listing.Fonts) {
    // Height is padded to two digits, so 8 shows as 08.
    grid.Rows.push_back(font.Read() ? Row{Format("%02lld", font.Height), font.Name, std::string(1, font.Kind)}
                                    : kBlankRow);
  }
  grid.Selected = listing.FontRow;
  grid.TopRow = listing.FontTopRow;
  return grid;
}

GridView CharSetGrid(const fonts::FontListing& listing) {
  GridView grid;
  grid.Headers = {core::Message(messages::WidthHeader), core::Message(messages::CharSetHeader),
                  core::Message(messages::BaseHeader)};
  grid.ColumnWidths = {26, 120, 30};
  // Before the sets are read, sizing assumes 20 blank rows, which picks the wider table with the
  // shorter rows.
  const int counted = listing.SetsRead ? listing.SetsCounted : kBlankSetRows;
  // Up to 3 sets get a table 183 wide with rows 20 high; more sets get 199 wide and 16 high.
  grid.Width = counted <= 3 ? 183 : 199;
  grid.RowHeight = counted <= 3 ? 20 : 16;
  for (int r = 1; r <= listing.SetRows(); ++r) {
    // CharSetList is indexed from 1 to match rows 1..SetRows(), so this loop never shows its
    // element 0.
    const fonts::CharSetRecord& set = listing.CharSetList[static_cast<std::size_t>(r)];
    // The base shows as four hex digits, so 0x41 gives 0041.
    grid.Rows.push_back(listing.SetsRead ? Row{Format("%02lld", set.Width), fonts::CharSetName(set.Base),
                                               Format("%04llX", set.Base)}
                                         : kBlankRow);
  }
  grid.Selected = listing.SetRow;
  grid.TopRow = listing.SetTop.Row;
  return grid;
}

LabelText FontCountLabel(const fonts::FontListing& listing) {
  // Both labels stay blank while there are no fonts or while the first font is unread.
  if (listing.Fonts.empty() || !listing.Fonts.front().Read()) {
    return {core::PlainText(" "), core::PlainText(" ")};
  }
  return {core::PlainText("  "), core::Message(messages::Rows, {listing.FontRows()})};
}

LabelText SetCountLabel(const fonts::FontListing& listing) {
  if (!listing.SetsRead) {
    return {core::PlainText("     "), core::PlainText("")};
  }
  // The set count appears only above 4 sets; otherwise the label holds three spaces.
  return {listing.SetsCounted > 4 ? core::Message(messages::CharSets, {listing.SetsCounted})
                                  : core::PlainText("   "),
          core::PlainText("")};
}

LabelText SetTopLabel(const fonts::FontListing& listing, bool fontsFound) {
  const fonts::SetListTop& top = listing.SetTop;
  // The hint names the row scrolled to, when there is one, whatever the cause.
  const core::Message hint =
      top.ScrolledTo ? core::Message(messages::Row, {*top.ScrolledTo}) : core::PlainText(" ");
  switch (top.Last) {
  case fonts::SetListTop::Cause::Filled:
    // After filling, the top row number shows 3 wide, but only when the sets overflow the visible
    // rows.
    return {core::PlainText(MoreSetRowsThanVisible(listing) ? Format("%3lld", top.Row) : "   "), hint};
  case fonts::SetListTop::Cause::Scrolled:
    // After scrolling, ">" marks an overflowing list, but only when fonts were found.
    return {core::PlainText(fontsFound && MoreSetRowsThanVisible(listing) ? ">" : "  "), hint};
  case fonts::SetListTop::Cause::Reset:
    break;
  }
  // Reset comes here and shows one blank beside the hint.
  return {core::PlainText(" "), hint};
}

} // namespace karvel::views
