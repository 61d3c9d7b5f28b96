#include "views/CanvasStroke.h"

#include "views/CanvasGeometry.h"

#include <algorithm>
#include <cstddef>

namespace karvel::views {
namespace {

// CellOf reads a coordinate as 16 bits, so coordinates beyond that range would wrap onto
// real cells; they lie outside the canvas whatever the format.
bool OnCanvasPlane(int coordinate) {
  return coordinate >= 0 && coordinate <= UINT16_MAX;
}

void RememberCell(const core::EditorState& state, StrokePen& pen, int x, int y) {
  // Cells far off the canvas are all kept as 255, which no glyph cell reaches, so that
  // cutting them to 8 bits cannot make one look like the cell the pointer comes back to.
  pen.LastColumn = static_cast<std::uint8_t>(std::min<std::uint16_t>(CellOf(state, x), 255));
  pen.LastRow = static_cast<std::uint8_t>(std::min<std::uint16_t>(CellOf(state, y), 255));
}

// The paint of the cell under (x, y) with the pen; an inverting pen first decides, from the
// cell, whether it sets or clears.
std::optional<core::CellPaint> PaintUnder(const core::EditorState& state, StrokePen& pen, int x, int y) {
  if (pen.Mode == PenMode::Idle || !OnCanvasPlane(x) || !OnCanvasPlane(y)) {
    return std::nullopt;
  }
  const int c = CellOf(state, x);
  const int r = CellOf(state, y);
  if (!core::CellTakesPaint(state, c, r)) {
    return std::nullopt;
  }
  if (pen.Mode == PenMode::Invert) {
    const bool ink = state.WorkingGlyph[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] != 0;
    pen.Mode = ink ? PenMode::Clear : PenMode::Set;
  }
  return core::CellPaint{c, r, pen.Mode == PenMode::Set};
}

} // namespace

std::optional<core::CellPaint> StartStroke(const core::EditorState& state, StrokePen& pen, MouseButton button,
                                           int x, int y) {
  switch (button) {
  case MouseButton::Left:
    pen.Mode = PenMode::Set;
    break;
  case MouseButton::Right:
    pen.Mode = PenMode::Clear;
    break;
  case MouseButton::Middle:
    pen.Mode = PenMode::Invert;
    break;
  case MouseButton::Other:
    pen.Mode = PenMode::Idle;
    break;
  }
  return PaintUnder(state, pen, x, y);
}

std::optional<core::CellPaint> ContinueStroke(const core::EditorState& state, StrokePen& pen,
                                              HeldButtons held, int x, int y) {
  pen.Mode = PenMode::Idle;
  if (CellOf(state, x) == pen.LastColumn && CellOf(state, y) == pen.LastRow) {
    return std::nullopt;
  }
  if (held.Left) {
    pen.Mode = PenMode::Set;
  }
  if (held.Middle) {
    pen.Mode = PenMode::Invert;
  }
  if (held.Right) {
    pen.Mode = PenMode::Clear;
  }
  const auto paint = PaintUnder(state, pen, x, y);
  RememberCell(state, pen, x, y);
  return paint;
}

void FollowPointer(const core::EditorState& state, StrokePen& pen, int x, int y) {
  pen.Mode = PenMode::Idle;
  RememberCell(state, pen, x, y);
}

void EndStroke(StrokePen& pen) {
  pen.Mode = PenMode::Idle;
}

} // namespace karvel::views
