#pragma once
// The whole-glyph transforms a user applies to one glyph or to many at once: flips, a half
// turn, inversion, shifts by one pixel (which drop what leaves the cell, unlike a roll), a
// bolder face and a width byte fitted to the ink. Each works on a glyph of the pixel matrix,
// row 0 its width byte, and changes that byte only where its description says so.

#include "core/EditorState.h"
#include "core/GlyphGrid.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace karvel::core {

enum class TransformKind {
  FlipHorizontal,
  FlipVertical,
  Rotate180,
  Invert,
  ShiftLeft,
  ShiftRight,
  ShiftUp,
  ShiftDown,
  Embolden,
  FitWidth,
};

struct TransformOp {
  TransformKind Kind = TransformKind::FlipHorizontal;
  int Margin = 1; // FitWidth: paper columns right of the ink
  bool operator==(const TransformOp&) const = default;
};

// Every kind, in the order menus and help list them.
std::span<const TransformKind> TransformKinds();

// "flip-h", "shift-down", "fit-width" or "fit-width=N" (N a decimal number from 0); nullopt
// for anything else.
std::optional<TransformOp> ParseTransformOp(std::string_view name);
// The name ParseTransformOp reads: "fit-width=2", or "fit-width" for the default margin.
std::string TransformOpName(const TransformOp& op);
// What the step of the transform is called in the history: "Flip horizontally".
std::string TransformLabel(TransformKind kind);

// Applies op to glyph. Columns 0..c-1 are the glyph's (c its width byte when 1..Columns, else
// Columns); flips, the half turn and inversion touch only those, in rows 1..Rows. Shifts move
// the whole Columns x Rows cell; Embolden spreads ink one column right within the cell and
// widens a narrow glyph by one; FitWidth sets the width byte to the ink's extent plus the
// margin, at most Columns. Cells outside the grid never change.
void TransformGlyph(CharMatrix& glyph, GlyphGrid grid, const TransformOp& op);

} // namespace karvel::core
