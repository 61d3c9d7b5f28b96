#pragma once
// The pixels of the glyph overview's cells in view: each glyph zoomed on its paper, the
// columns past its width byte on a paler paper, and the marks of the selected cells, the
// glyph being edited and the glyphs changed since the file was opened. The window writes
// the code labels and headings over this picture.

#include "core/Image.h"
#include "core/Raster.h"
#include "views/OverviewLayout.h"

#include <vector>

namespace karvel::views {

constexpr core::Color kOverviewBackground = 0xFFFFFF;
constexpr core::Color kOverviewPaper = 0xE0D0D0;
constexpr core::Color kOverviewPastWidth = 0xF4ECEC;
constexpr core::Color kOverviewInk = 0x000000;
constexpr core::Color kOverviewSelected = 0xF0C080;
constexpr core::Color kOverviewCurrent = 0x0000FF;
constexpr core::Color kOverviewChanged = 0x0080FF;

struct OverviewMarks {
  std::vector<bool> Selected; // by cell; missing entries count as false
  std::vector<bool> Changed;
  int Current = -1; // the cell of the glyph being edited; -1 when none is shown
};

// Rows [top, top + screen height) of the overview into screen, from the image's bytes.
void PaintOverview(core::Raster& screen, const OverviewLayout& layout, int top, const core::Image& image,
                   const OverviewMarks& marks);
// One cell at its place in the overview, shifted up by top; the rest of screen stays.
void PaintOverviewCell(core::Raster& screen, const OverviewLayout& layout, int top, const core::Image& image,
                       const OverviewMarks& marks, int cell);

} // namespace karvel::views
