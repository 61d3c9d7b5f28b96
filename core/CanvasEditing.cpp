#include "core/CanvasEditing.h"

#include "core/EditorHelpers.h"
#include "core/GlyphCodec.h"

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

void RememberCell(EditorState& state, int x, int y) {
  // Cells far off the canvas are all kept as 255, which no glyph cell reaches, so that
  // cutting them to 8 bits cannot make one look like the cell the pointer comes back to.
  state.LastCellCol = static_cast<std::uint8_t>(std::min<std::uint16_t>(CellOf(state, x), 255));
  state.LastCellRow = static_cast<std::uint8_t>(std::min<std::uint16_t>(CellOf(state, y), 255));
}

} // namespace

PaintOutcome PaintCell(EditorState& state, Document& document, int x, int y) {
  PaintOutcome outcome;
  if (state.Pen == PenMode::Idle || !OnCanvasPlane(x) || !OnCanvasPlane(y)) {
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
  if (state.Pen == PenMode::Invert) {
    state.Pen = pixel == 0 ? PenMode::Set : PenMode::Clear;
  }
  pixel = static_cast<std::uint8_t>(state.Pen);
  ApplyAutoWidth(state);
  outcome = {true, false, c, r};
  if (state.Options.AutoWrite) {
    WriteCharImage(state, document);
    outcome.Written = true;
  }
  return outcome;
}

PaintOutcome StartStroke(EditorState& state, Document& document, MouseButton button, int x, int y) {
  switch (button) {
  case MouseButton::Left:
    state.Pen = PenMode::Set;
    break;
  case MouseButton::Right:
    state.Pen = PenMode::Clear;
    break;
  case MouseButton::Middle:
    state.Pen = PenMode::Invert;
    break;
  case MouseButton::Other:
    state.Pen = PenMode::Idle;
    break;
  }
  return PaintCell(state, document, x, y);
}

PaintOutcome ContinueStroke(EditorState& state, Document& document, HeldButtons held, int x, int y) {
  state.Pen = PenMode::Idle;
  const std::uint16_t c = CellOf(state, x);
  const std::uint16_t r = CellOf(state, y);
  if (c == state.LastCellCol && r == state.LastCellRow) {
    return {};
  }
  if (held.Left) {
    state.Pen = PenMode::Set;
  }
  if (held.Middle) {
    state.Pen = PenMode::Invert;
  }
  if (held.Right) {
    state.Pen = PenMode::Clear;
  }
  const PaintOutcome outcome = PaintCell(state, document, x, y);
  RememberCell(state, x, y);
  return outcome;
}

void FollowPointer(EditorState& state, int x, int y) {
  state.Pen = PenMode::Idle;
  RememberCell(state, x, y);
}

void EndStroke(EditorState& state) {
  state.Pen = PenMode::Idle;
}

} // namespace karvel::core
