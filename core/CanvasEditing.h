#pragma once
// Pixel editing with the mouse on the canvas: the pen follows the button pressed (left
// sets, right clears, middle inverts) and paints each cell the pointer enters once.

#include "core/Document.h"
#include "core/EditorState.h"

#include <cstdint>

namespace karvel::core {

enum class MouseButton { Left, Right, Middle, Other };

enum class PenMode : std::uint8_t { Clear = 0, Set = 1, Invert = 2, Idle = 3 };

// The pointer's side of a stroke, kept by the canvas: the pen a press chose (an inverting pen
// turns into Set or Clear at the first cell) and the cell the pointer was last in.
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

struct PaintOutcome {
  bool Painted = false; // a cell of CharImage took the pen's value
  bool Written = false; // AutoWrite stored the character in the image
  int Column = 0;       // the cell painted
  int Row = 0;
};

// Sets the cell under the canvas point (x, y) to the pen (inverting it first decides the
// pen), applies the automatic width and, with AutoWrite, writes the character. Points
// outside the format, the width row under "ACW calculation", the cells of the width row
// beyond its 8 bits and points outside the canvas (negative ones included) paint nothing.
PaintOutcome PaintCell(EditorState& state, Document& document, StrokePen& pen, int x, int y);

// A button pressed on the canvas: chooses the pen from the button and paints the cell under
// the pointer.
PaintOutcome StartStroke(EditorState& state, Document& document, StrokePen& pen, MouseButton button, int x,
                         int y);
// Paints when the pointer enters another cell with a button held; when several are held
// the right button wins over the middle one, and that over the left one.
PaintOutcome ContinueStroke(EditorState& state, Document& document, StrokePen& pen, HeldButtons held, int x,
                            int y);
// The pointer moved with no button held: the pen rests, the cell under it is remembered.
void FollowPointer(const EditorState& state, StrokePen& pen, int x, int y);
// The button released: the pen is idle again.
void EndStroke(StrokePen& pen);

} // namespace karvel::core
