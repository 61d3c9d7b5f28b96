/*
 * The constructor lays the sections out top to bottom once. For each section it stores the first
 * cell index, the heading top, the grid top, the column count and the cell size, and every query
 * then works from these Placed records. Cells are numbered across sections in order, so the
 * queries reduce a cell to an index within its section. Rectangles are in overview coordinates,
 * with y counted from the top of the first section; painting subtracts the scroll offset.
 */
#include "views/OverviewLayout.h"

#include <algorithm>

namespace karvel::views {

int OverviewLayout::Placed::Rows() const {
  // Ceiling division: 10 glyphs in 4 columns take 3 rows; an empty set takes 0.
  return (Count() + Columns - 1) / Columns;
}

OverviewLayout::OverviewLayout(std::vector<OverviewSection> sections, const OverviewMetrics& metrics,
                               int viewWidth)
    : metrics_(metrics) {
  // Zoom is forced into 1..4 whatever the window measured.
  metrics_.Zoom = std::clamp(metrics_.Zoom, 1, 4);
  int y = 0;
  for (OverviewSection& set : sections) {
    Placed placed;
    placed.FirstCell = cellCount_;
    placed.Top = y;
    placed.GridTop = y + (set.Heading.empty() ? 0 : metrics_.HeadingHeight);
    // A cell is as wide as the zoomed glyph or the label, whichever is larger, plus padding on
    // both sides. Width 8 at zoom 2 with label 32 gives 32 + 6 = 38.
    placed.CellWidth = std::max(set.Width * metrics_.Zoom, metrics_.LabelWidth) + 2 * kPadding;
    placed.CellHeight = set.Height * metrics_.Zoom + metrics_.LabelHeight + 2 * kPadding;
    // There is at least one column even when the view is narrower than a cell; a 400-pixel view
    // with 38-pixel cells holds 10.
    placed.Columns = std::max(1, viewWidth / placed.CellWidth);
    placed.Set = std::move(set);
    cellCount_ += placed.Count();
    // The next section starts right under this grid; an empty section adds only its heading.
    y = placed.GridTop + placed.Rows() * placed.CellHeight;
    sections_.push_back(std::move(placed));
  }
  height_ = y;
}

int OverviewLayout::SectionOf(int cell) const {
  // upper_bound finds the first section starting after cell, and the one before it holds the cell.
  // Empty sections share FirstCell with the next one, and the search passes over them.
  const auto after = std::upper_bound(sections_.begin(), sections_.end(), cell,
                                      [](int c, const Placed& placed) { return c < placed.FirstCell; });
  return static_cast<int>(after - sections_.begin()) - 1;
}

const fonts::GlyphRef& OverviewLayout::Glyph(int cell) const {
  const Placed& placed = PlacedOf(cell);
  return placed.Set.Glyphs[static_cast<std::size_t>(cell - placed.FirstCell)];
}

int OverviewLayout::RecordSize(int cell) const {
  const OverviewSection& set = PlacedOf(cell).Set;
  // One width byte plus Height rows of Width / 8 bytes: an 8 x 12 set gives 13 bytes.
  return set.Height * (set.Width / 8) + 1;
}

CellRect OverviewLayout::Cell(int cell) const {
  const Placed& placed = PlacedOf(cell);
  const int index = cell - placed.FirstCell;
  // Cells fill row by row: index 5 with 4 columns sits in column 1, row 1.
  return {index % placed.Columns * placed.CellWidth,
          placed.GridTop + index / placed.Columns * placed.CellHeight, placed.CellWidth, placed.CellHeight};
}

CellRect OverviewLayout::GlyphArea(int cell) const {
  const CellRect box = Cell(cell);
  const OverviewSection& set = PlacedOf(cell).Set;
  const int width = set.Width * metrics_.Zoom;
  // The glyph is centred horizontally in the cell, kPadding below its top.
  return {box.Left + (box.Width - width) / 2, box.Top + kPadding, width, set.Height * metrics_.Zoom};
}

CellRect OverviewLayout::LabelArea(int cell) const {
  const CellRect box = Cell(cell);
  const CellRect glyph = GlyphArea(cell);
  return {box.Left, glyph.Bottom(), box.Width, metrics_.LabelHeight};
}

CellRect OverviewLayout::Heading(int section) const {
  const Placed& placed = sections_[static_cast<std::size_t>(section)];
  // Height is GridTop - Top, so a section without a heading gives 0; the width covers the columns
  // in use.
  return {0, placed.Top, placed.Columns * placed.CellWidth, placed.GridTop - placed.Top};
}

std::optional<int> OverviewLayout::CellAt(int x, int y) const {
  if (x < 0 || y < 0) {
    return std::nullopt;
  }
  for (const Placed& placed : sections_) {
    // Only the section whose grid rows contain y is considered; points in headings fall through to
    // nullopt.
    if (y < placed.GridTop || y >= placed.GridTop + placed.Rows() * placed.CellHeight) {
      continue;
    }
    const int column = x / placed.CellWidth;
    const int index = (y - placed.GridTop) / placed.CellHeight * placed.Columns + column;
    // Points right of the last column, or in the empty tail of a short last row, hit no cell.
    if (column >= placed.Columns || index >= placed.Count()) {
      return std::nullopt;
    }
    return placed.FirstCell + index;
  }
  return std::nullopt;
}

std::vector<CellRun> OverviewLayout::CellsInView(int top, int bottom) const {
  std::vector<CellRun> runs;
  for (const Placed& placed : sections_) {
    const int gridBottom = placed.GridTop + placed.Rows() * placed.CellHeight;
    if (placed.Count() == 0 || gridBottom <= top || placed.GridTop >= bottom) {
      continue;
    }
    // max clamps a top above the grid to row 0. endRow rounds bottom up, so a partly visible row
    // counts.
    const int firstRow = std::max(0, (top - placed.GridTop) / placed.CellHeight);
    const int endRow =
        std::min(placed.Rows(), (bottom - placed.GridTop + placed.CellHeight - 1) / placed.CellHeight);
    // Example: firstRow 2 and endRow 4 with 4 columns and 14 glyphs give cells FirstCell+8 up to
    // FirstCell+14, the end clipped to the count.
    runs.push_back({placed.FirstCell + firstRow * placed.Columns,
                    placed.FirstCell + std::min(placed.Count(), endRow * placed.Columns)});
  }
  return runs;
}

std::vector<int> OverviewLayout::HeadingsInView(int top, int bottom) const {
  std::vector<int> headings;
  for (int s = 0; s < SectionCount(); ++s) {
    const CellRect heading = Heading(s);
    // Zero-height headings are skipped; both ranges are half-open.
    if (heading.Height > 0 && heading.Bottom() > top && heading.Top < bottom) {
      headings.push_back(s);
    }
  }
  return headings;
}

int OverviewLayout::Neighbour(int cell, OverviewMove move) const {
  // Cells out of range, negative ones included, come back unchanged.
  if (cell < 0 || cell >= cellCount_) {
    return cell;
  }
  const int s = SectionOf(cell);
  const Placed& placed = sections_[static_cast<std::size_t>(s)];
  const int index = cell - placed.FirstCell;
  const int column = index % placed.Columns;
  switch (move) {
  case OverviewMove::Left:
    // Left and right step through the global numbering, so they cross section boundaries and clamp
    // at the first and last cell.
    return std::max(cell - 1, 0);
  case OverviewMove::Right:
    return std::min(cell + 1, cellCount_ - 1);
  case OverviewMove::Up:
    // Moving up leaves the section only from its first row. It then lands in the previous
    // non-empty section's last row at the same column, or on that row's last cell if the row is
    // shorter.
    if (index >= placed.Columns) {
      return cell - placed.Columns;
    }
    for (int p = s - 1; p >= 0; --p) {
      const Placed& before = sections_[static_cast<std::size_t>(p)];
      if (before.Count() > 0) {
        const int lastRow = (before.Rows() - 1) * before.Columns;
        return before.FirstCell + std::min(lastRow + column, before.Count() - 1);
      }
    }
    return cell;
  case OverviewMove::Down:
    if (index + placed.Columns < placed.Count()) {
      return cell + placed.Columns;
    }
    // There is no cell directly below but this is not the last row, so the move lands on the
    // section's last cell.
    if (index / placed.Columns < placed.Rows() - 1) {
      return placed.FirstCell + placed.Count() - 1; // the shorter last row
    }
    // From the last row, down enters the next non-empty section's first row at the same column,
    // clamped to its count.
    for (std::size_t n = static_cast<std::size_t>(s) + 1; n < sections_.size(); ++n) {
      if (sections_[n].Count() > 0) {
        return sections_[n].FirstCell + std::min(column, sections_[n].Count() - 1);
      }
    }
    return cell;
  }
  return cell;
}

std::optional<int> OverviewLayout::CellOfOffset(std::int64_t offset) const {
  // The scan runs in cell order, so with duplicate offsets or codes the lowest cell wins.
  for (const Placed& placed : sections_) {
    for (int i = 0; i < placed.Count(); ++i) {
      if (placed.Set.Glyphs[static_cast<std::size_t>(i)].Offset == offset) {
        return placed.FirstCell + i;
      }
    }
  }
  return std::nullopt;
}

std::optional<int> OverviewLayout::CellOfCode(std::int32_t code) const {
  for (const Placed& placed : sections_) {
    if (const auto glyph = std::find_if(placed.Set.Glyphs.begin(), placed.Set.Glyphs.end(),
                                        [code](const fonts::GlyphRef& g) { return g.Code == code; });
        glyph != placed.Set.Glyphs.end()) {
      return placed.FirstCell + static_cast<int>(glyph - placed.Set.Glyphs.begin());
    }
  }
  return std::nullopt;
}

} // namespace karvel::views
