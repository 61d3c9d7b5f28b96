#pragma once
// The canvas pen: which button chose which pen (left sets, right clears, middle inverts), and
// which cell a press or a move paints, each cell the pointer enters once. The canvas widget
// owns the pen and hands the paints to core::PaintGlyphCell.

#include "core/CellPainting.h"
#include "core/EditorState.h"

#include <cstdint>
#include <optional>

namespace karvel::views {

enum class MouseButton { Left, Right, Middle, Other };

enum class PenMode : std::uint8_t { Clear = 0, Set = 1, Invert = 2, Idle = 3 };

// The pointer's side of a stroke: the pen a press chose (an inverting pen turns into Set or
// Clear at the first cell) and the cell the pointer was last in.
struct StrokePen {
  PenMode Mode = PenMode::Idle;
  std::uint8_t LastColumn = 0;
  std::uint8_t LastRow = 0;
};

// The buttons held during a mouse move.
struct HeldButtons {
  bool Left = false;
  bool Middle = false;
  bool Right = false;
};

// A button pressed on the canvas point (x, y): chooses the pen from the button and returns
// the paint of the cell under the pointer. Points on cells that take no paint, and points
// outside the canvas (negative ones included), paint nothing.
std::optional<core::CellPaint> StartStroke(const core::EditorState& state, StrokePen& pen, MouseButton button,
                                           int x, int y);
// Paints when the pointer enters another cell with a button held; when several are held
// the right button wins over the middle one, and that over the left one.
std::optional<core::CellPaint> ContinueStroke(const core::EditorState& state, StrokePen& pen,
                                              HeldButtons held, int x, int y);
// The pointer moved with no button held: the pen rests, the cell under it is remembered.
void FollowPointer(const core::EditorState& state, StrokePen& pen, int x, int y);
// The button released: the pen is idle again.
void EndStroke(StrokePen& pen);

} // namespace karvel::views
