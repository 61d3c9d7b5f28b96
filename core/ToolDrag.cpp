/*
 * Computes each frame of a tool drag afresh from the glyph and selection saved at the press, and
 * names tools for the history.
 */
#include "core/ToolDrag.h"

#include "core/DrawingTools.h"

#include <algorithm>
#include <array>

namespace karvel::core {
std::string ToolLabel(DrawTool tool) {
  constexpr std::array<const char*, 6> kLabels{"Draw",       "Line",  "Rectangle", "Filled rectangle",
                                               "Flood fill", "Select"};
  // Indexed by the enum value, so the labels must follow DrawTool's declaration order.
  return kLabels[static_cast<std::size_t>(tool)];
}

ToolResult ToolDrag::To(CellPoint to, bool constrain) const {
  // Every call starts from the press state, so earlier frames leave no trace; the pencil returns
  // that state unchanged.
  ToolResult result{Before, Selection};
  switch (Tool) {
  case DrawTool::Pencil:
    break;
  case DrawTool::Line:
    DrawLine(result.Glyph, Grid, From, constrain ? ConstrainedEnd(From, to) : to, Value);
    break;
  case DrawTool::Rectangle:
  case DrawTool::FilledRectangle:
    DrawRectangle(result.Glyph, Grid, From, to, Value, Tool == DrawTool::FilledRectangle);
    break;
  case DrawTool::FloodFill:
    FloodFill(result.Glyph, Grid, From, Value);
    break;
  case DrawTool::Select:
    if (MovesSelection()) {
      // Far pointers are kept to a cell's width past the edge: the pixels are gone either way.
      const int dx = std::clamp(to.Column - From.Column, -kMatrixColumns, kMatrixColumns);
      const int dy = std::clamp(to.Row - From.Row, -kMatrixRows, kMatrixRows);
      // MoveSelection gets the press selection each time, so the offset is always measured from
      // the press cell.
      result.Selection = MoveSelection(result.Glyph, Grid, *Selection, dx, dy);
    } else {
      // A click without a drag drops the selection.
      result.Selection = to == From ? std::nullopt : ClipToGlyph(RectBetween(From, to), Grid);
    }
    break;
  }
  return result;
}

std::optional<CellRect> SettledSelection(const std::optional<CellRect>& selection, GlyphGrid grid) {
  // No selection stays none; one lying wholly off the glyph cells clips to none as well.
  return selection ? ClipToGlyph(*selection, grid) : std::nullopt;
}

} // namespace karvel::core
