#include "core/CanvasEditing.h"

#include "core/EditorHelpers.h"
#include "core/WorkingGlyph.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace karvel::core {
namespace {

// CellOf reads a coordinate as 16 bits, so coordinates beyond that range would wrap onto
// real cells; they lie outside the canvas whatever the format.
bool OnCanvasPlane(int coordinate) {
  return coordinate >= 0 && coordinate <= UINT16_MAX;
}

void RememberCell(const EditorState& state, StrokePen& pen, int x, int y) {
  // Cells far off the canvas are all kept as 255, which no glyph cell reaches, so that
  // cutting them to 8 bits cannot make one look like the cell the pointer comes back to.
  pen.LastColumn = static_cast<std::uint8_t>(std::min<std::uint16_t>(CellOf(state, x), 255));
  pen.LastRow = static_cast<std::uint8_t>(std::min<std::uint16_t>(CellOf(state, y), 255));
}

} // namespace

PaintOutcome PaintCell(EditorState& state, Document& document, StrokePen& pen, int x, int y) {
  PaintOutcome outcome;
  if (pen.Mode == PenMode::Idle || !OnCanvasPlane(x) || !OnCanvasPlane(y)) {
    return outcome;
  }
  const int r = CellOf(state, y);
  if (r < state.StartRow() || r > GlyphRows(state)) {
    return outcome;
  }
  const int c = CellOf(state, x);
  if (c >= GlyphColumns(state)) {
    return outcome;
  }
  if (state.BytesPerRow() > 1 && r == 0 && c >= 8) {
    return outcome; // the width row has one cell per bit of the width byte
  }
  auto& pixel = state.CharImage[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
  if (pen.Mode == PenMode::Invert) {
    pen.Mode = pixel == 0 ? PenMode::Set : PenMode::Clear;
  }
  pixel = static_cast<std::uint8_t>(pen.Mode);
  const bool written = SettleWorkingGlyph(state, document);
  return {true, written, c, r};
}

PaintOutcome StartStroke(EditorState& state, Document& document, StrokePen& pen, MouseButton button, int x,
                         int y) {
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
  return PaintCell(state, document, pen, x, y);
}

PaintOutcome ContinueStroke(EditorState& state, Document& document, StrokePen& pen, HeldButtons held, int x,
                            int y) {
  pen.Mode = PenMode::Idle;
  const std::uint16_t c = CellOf(state, x);
  const std::uint16_t r = CellOf(state, y);
  if (c == pen.LastColumn && r == pen.LastRow) {
    return {};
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
  const PaintOutcome outcome = PaintCell(state, document, pen, x, y);
  RememberCell(state, pen, x, y);
  return outcome;
}

void FollowPointer(const EditorState& state, StrokePen& pen, int x, int y) {
  pen.Mode = PenMode::Idle;
  RememberCell(state, pen, x, y);
}

void EndStroke(StrokePen& pen) {
  pen.Mode = PenMode::Idle;
}

} // namespace karvel::core
