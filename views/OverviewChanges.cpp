/*
 * Ties overview cells to image bytes through CellRecord: a cell's record starts at its glyph's
 * offset and spans RecordSize bytes. CellsTouching turns change ranges into the cells to repaint.
 * The changed-mark vector, indexed by cell, is built whole by CellsChangedSinceOpened and patched
 * by RefreshChangedMarks.
 */
#include "views/OverviewChanges.h"

#include "core/EditSteps.h"

namespace karvel::views {

core::ByteRange CellRecord(const OverviewLayout& layout, int cell) {
  return {layout.Glyph(cell).Offset, layout.RecordSize(cell)};
}

std::vector<int> CellsTouching(const OverviewLayout& layout, std::span<const core::ByteRange> ranges) {
  std::vector<int> cells;
  // With no ranges, the cells are not scanned at all.
  if (ranges.empty()) {
    return cells;
  }
  for (int cell = 0; cell < layout.CellCount(); ++cell) {
    const core::ByteRange record = CellRecord(layout, cell);
    if (core::Touches(ranges, record.Offset, record.Length)) {
      cells.push_back(cell);
    }
  }
  return cells;
}

std::vector<bool> CellsChangedSinceOpened(const OverviewLayout& layout, const core::Image& image,
                                          const files::OpenedImage& opened) {
  std::vector<bool> changed(static_cast<std::size_t>(layout.CellCount()), false);
  for (int cell = 0; cell < layout.CellCount(); ++cell) {
    const core::ByteRange record = CellRecord(layout, cell);
    changed[static_cast<std::size_t>(cell)] = opened.Differs(image, record.Offset, record.Length);
  }
  return changed;
}

void RefreshChangedMarks(std::vector<bool>& changed, const OverviewLayout& layout, const core::Image& image,
                         const files::OpenedImage& opened, std::span<const int> cells) {
  // Resizing first keeps the indexing valid when the layout's cell count changed; new entries
  // start unmarked and only the listed cells are recomputed.
  changed.resize(static_cast<std::size_t>(layout.CellCount()), false);
  for (const int cell : cells) {
    const core::ByteRange record = CellRecord(layout, cell);
    changed[static_cast<std::size_t>(cell)] = opened.Differs(image, record.Offset, record.Length);
  }
}

} // namespace karvel::views
