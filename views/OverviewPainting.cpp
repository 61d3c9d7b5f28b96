/*
 * Paints the overview into a screen Raster scrolled by top. PaintOverview clears to the background
 * and paints only the cells CellsInView reports, while PaintOverviewCell can be called alone to
 * repaint one cell. Each cell gets its background or selection fill first, then the glyph pixels
 * from the image, then the changed flag, then the current cell's double frame, so later marks lie
 * over earlier ones.
 */
#include "views/OverviewPainting.h"

namespace karvel::views {
namespace {

bool Marked(const std::vector<bool>& marks, int cell) {
  // Cells past the end of a shorter mark vector count as unmarked.
  return cell >= 0 && static_cast<std::size_t>(cell) < marks.size() && marks[static_cast<std::size_t>(cell)];
}

// The record's rows, zoomed, at area (already shifted to the screen). Bytes are read one row
// at a time, so a record that runs past the image's end shows paper there.
void PaintGlyph(core::Raster& screen, const CellRect& area, const OverviewSection& set,
                const core::Image& image, std::int64_t offset, int zoom) {
  const int bytesPerRow = set.Width / 8;
  const int widthByte = image.ByteAt(offset);
  // A width byte of 0, or one larger than the set width, is ignored and the whole set width
  // counts. Clear columns before inked get paper colour; those from it on get the past-width
  // colour.
  const int inked = widthByte >= 1 && widthByte <= set.Width ? widthByte : set.Width;
  for (int row = 0; row < set.Height; ++row) {
    const std::int64_t rowStart = offset + 1 + static_cast<std::int64_t>(row) * bytesPerRow;
    const int y = area.Top + row * zoom;
    for (int column = 0; column < set.Width; ++column) {
      // Bit 7 of each byte is the leftmost pixel: column 9 reads bit 6 of the row's second byte.
      const bool ink = (image.ByteAt(rowStart + column / 8) >> (7 - column % 8) & 1) != 0;
      const core::Color color = ink ? kOverviewInk : column < inked ? kOverviewPaper : kOverviewPastWidth;
      const int x = area.Left + column * zoom;
      screen.FillRect(x, y, x + zoom, y + zoom, color);
    }
  }
}

} // namespace

void PaintOverviewCell(core::Raster& screen, const OverviewLayout& layout, int top, const core::Image& image,
                       const OverviewMarks& marks, int cell) {
  CellRect box = layout.Cell(cell);
  box.Top -= top;
  // Cells wholly above or below the screen are skipped.
  if (box.Bottom() <= 0 || box.Top >= screen.Height()) {
    return;
  }
  screen.FillRect(box.Left, box.Top, box.Right(), box.Bottom(),
                  Marked(marks.Selected, cell) ? kOverviewSelected : kOverviewBackground);
  CellRect glyph = layout.GlyphArea(cell);
  glyph.Top -= top;
  PaintGlyph(screen, glyph, layout.Section(layout.SectionOf(cell)), image, layout.Glyph(cell).Offset,
             layout.Metrics().Zoom);
  if (Marked(marks.Changed, cell)) {
    // A corner flag at the top left: it leaves the glyph itself in view.
    for (int k = 0; k < 2 * OverviewLayout::kPadding + 2; ++k) {
      // Each of the 2 * kPadding + 2 lines, 8 with padding 3, ends one pixel further left than the
      // one above it, forming a triangle.
      screen.HLine(box.Left, box.Left + 2 * OverviewLayout::kPadding + 1 - k, box.Top + k, kOverviewChanged);
    }
  }
  if (cell == marks.Current) {
    // Two nested frames give a two-pixel border inside the cell box.
    screen.FrameRect(box.Left, box.Top, box.Right(), box.Bottom(), kOverviewCurrent);
    screen.FrameRect(box.Left + 1, box.Top + 1, box.Right() - 1, box.Bottom() - 1, kOverviewCurrent);
  }
}

void PaintOverview(core::Raster& screen, const OverviewLayout& layout, int top, const core::Image& image,
                   const OverviewMarks& marks) {
  screen.Fill(kOverviewBackground);
  for (const CellRun& run : layout.CellsInView(top, top + screen.Height())) {
    for (int cell = run.First; cell < run.End; ++cell) {
      PaintOverviewCell(screen, layout, top, image, marks, cell);
    }
  }
}

} // namespace karvel::views
