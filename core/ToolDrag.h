#pragma once
// One press-drag-release of a drawing tool other than the pencil. The glyph as it was at the
// press is kept, and every pointer move computes the tool's result from it anew, so that a
// line follows the pointer and a selection moved past the cell's edge and back keeps its
// pixels until the release.

#include "core/EditorState.h"
#include "core/GlyphGrid.h"
#include "core/GlyphSelection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace karvel::core {

enum class DrawTool { Pencil, Line, Rectangle, FilledRectangle, FloodFill, Select };

// The name of a tool's step in the history: "Line", "Flood fill".
std::string ToolLabel(DrawTool tool);

struct ToolResult {
  CharMatrix Glyph;
  std::optional<CellRect> Selection; // the selection to show; it may reach past the cell
};

struct ToolDrag {
  DrawTool Tool = DrawTool::Line;
  CharMatrix Before{};
  GlyphGrid Grid;
  CellPoint From;                    // the cell pressed
  std::uint8_t Value = 1;            // 1 ink (left button), 0 paper (right button)
  std::optional<CellRect> Selection; // the selection at the press

  // The press moves the selection when it lands inside one; otherwise it draws a new one.
  bool MovesSelection() const { return Tool == DrawTool::Select && Selection && Selection->Contains(From); }
  // The glyph and the selection with the pointer over `to`; constrain keeps a line
  // horizontal, vertical or diagonal.
  ToolResult To(CellPoint to, bool constrain) const;
};

// The selection as it stays after the release: the part over the glyph cells, if any.
std::optional<CellRect> SettledSelection(const std::optional<CellRect>& selection, GlyphGrid grid);

} // namespace karvel::core
