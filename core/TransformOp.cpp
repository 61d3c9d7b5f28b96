/*
 * Keeps one table of transform kinds with their command names and history labels, indexed by kind
 * value. It applies transforms to a CharMatrix whose first index is the column and whose row 0
 * holds the width byte. Parsing and naming both go through the table, so a name written by
 * TransformOpName reads back to the same op. TransformGlyph works out the glyph's columns from its
 * width byte, then hands each kind to its helper.
 */
#include "core/TransformOp.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace karvel::core {
namespace {

struct KindNames {
  TransformKind Kind;
  std::string_view Name;
  std::string_view Label;
};

constexpr std::array<KindNames, 10> kKinds{{
    {TransformKind::FlipHorizontal, "flip-h", "Flip horizontally"},
    {TransformKind::FlipVertical, "flip-v", "Flip vertically"},
    {TransformKind::Rotate180, "rotate-180", "Rotate 180\xC2\xB0"},
    {TransformKind::Invert, "invert", "Invert"},
    {TransformKind::ShiftLeft, "shift-left", "Shift left"},
    {TransformKind::ShiftRight, "shift-right", "Shift right"},
    {TransformKind::ShiftUp, "shift-up", "Shift up"},
    {TransformKind::ShiftDown, "shift-down", "Shift down"},
    {TransformKind::Embolden, "embolden", "Embolden"},
    {TransformKind::FitWidth, "fit-width", "Fit width"},
}};

// Built at compile time from the table, so TransformKinds lists kinds in table order, which the
// assert below makes equal to the enum order.
constexpr std::array<TransformKind, kKinds.size()> kKindOrder = [] {
  std::array<TransformKind, kKinds.size()> order{};
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    order[i] = kKinds[i].Kind;
  }
  return order;
}();

static_assert(
    [] {
      for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (kKinds[i].Kind != static_cast<TransformKind>(i)) {
          return false;
        }
      }
      return true;
    }(),
    "the table is indexed by kind");

// Valid only for declared kinds; the static_assert guarantees entry i describes kind i.
const KindNames& NamesOf(TransformKind kind) {
  return kKinds[static_cast<std::size_t>(kind)];
}

std::size_t Index(int value) {
  return static_cast<std::size_t>(value);
}

void FlipColumns(CharMatrix& glyph, int columns, int rows) {
  for (int r = 1; r <= rows; ++r) {
    // The indices meet in the middle, so an odd width keeps its middle column: with 5 columns, 0
    // swaps with 4 and 1 with 3.
    for (int left = 0, right = columns - 1; left < right; ++left, --right) {
      std::swap(glyph[Index(left)][Index(r)], glyph[Index(right)][Index(r)]);
    }
  }
}

void FlipRows(CharMatrix& glyph, int columns, int rows) {
  for (int c = 0; c < columns; ++c) {
    auto& column = glyph[Index(c)];
    // Starting at begin() + 1 skips row 0, so a vertical flip never moves the width byte.
    std::reverse(column.begin() + 1, column.begin() + 1 + rows);
  }
}

// Moves the whole cell by (dx, dy); what leaves it is dropped, what comes in is paper.
void ShiftCell(CharMatrix& glyph, GlyphGrid grid, int dx, int dy) {
  // Reading from the copy keeps pixels from being read after they were overwritten; with dx = 1,
  // column c takes column c - 1, and column 0 reads outside the grid and gets paper.
  const CharMatrix before = glyph;
  for (int c = 0; c < grid.Columns; ++c) {
    for (int r = 1; r <= grid.Rows; ++r) {
      const CellPoint from{c - dx, r - dy};
      CellAt(glyph, {c, r}) = grid.Holds(from) ? CellAt(before, from) : std::uint8_t{0};
    }
  }
}

// The rightmost column holding ink in the glyph rows, or -1 for a glyph without ink.
int RightmostInk(const CharMatrix& glyph, GlyphGrid grid) {
  for (int c = grid.Columns - 1; c >= 0; --c) {
    const auto& column = glyph[Index(c)];
    // Only the value 1 counts as ink; rows 1..Rows are searched, never the width byte.
    if (std::any_of(column.begin() + 1, column.begin() + 1 + grid.Rows,
                    [](std::uint8_t v) { return v == 1; })) {
      return c;
    }
  }
  return -1;
}

void Embolden(CharMatrix& glyph, GlyphGrid grid) {
  // Checked before spreading, since spreading can only add ink where some already was.
  const bool hasInk = RightmostInk(glyph, grid) >= 0;
  // Going right to left, each column reads its left neighbour before that neighbour is changed in
  // this pass, so ink spreads exactly one column. Column 0 is never written.
  for (int c = grid.Columns - 1; c >= 1; --c) {
    for (int r = 1; r <= grid.Rows; ++r) {
      if (IsInk(glyph, {c - 1, r})) {
        CellAt(glyph, {c, r}) = 1;
      }
    }
  }
  // A width byte of 0 already stands for the whole cell, so only a narrow glyph widens.
  const int width = WidthByteOf(glyph);
  // E.g. width 5 in an 8-column grid becomes 6, while width 8 stays 8.
  if (hasInk && width >= 1 && width < grid.Columns) {
    SetWidthByte(glyph, static_cast<std::uint8_t>(width + 1));
  }
}

void FitWidth(CharMatrix& glyph, GlyphGrid grid, int margin) {
  const int rightmost = RightmostInk(glyph, grid);
  if (rightmost < 0) {
    return;
  }
  // E.g. ink ending in column 4 with margin 1 gives width 6, capped at Columns; clamping the
  // margin keeps the sum small. A glyph without ink keeps its width byte.
  const int width = rightmost + 1 + std::clamp(margin, 0, grid.Columns);
  SetWidthByte(glyph, static_cast<std::uint8_t>(std::min(width, grid.Columns)));
}

} // namespace

std::span<const TransformKind> TransformKinds() {
  return kKindOrder;
}

std::optional<TransformOp> ParseTransformOp(std::string_view name) {
  std::string_view kind = name;
  std::optional<int> margin;
  if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
    kind = name.substr(0, equals);
    const std::string_view digits = name.substr(equals + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reads only decimal digits with an optional minus, so "-1" is caught by value < 0,
    // "+1" by the end check, and "fit-width=" by the empty check.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || value < 0) {
      return std::nullopt;
    }
    margin = value;
  }
  for (const KindNames& entry : kKinds) {
    if (entry.Name != kind) {
      continue;
    }
    // A margin belongs to fit-width alone: "invert=1" gives nullopt, and a bare name gets margin
    // 1.
    if (margin && entry.Kind != TransformKind::FitWidth) {
      return std::nullopt;
    }
    return TransformOp{entry.Kind, margin.value_or(1)};
  }
  return std::nullopt;
}

std::string TransformOpName(const TransformOp& op) {
  std::string name(NamesOf(op.Kind).Name);
  // The default margin is written bare, matching what ParseTransformOp fills in for a bare name.
  if (op.Kind == TransformKind::FitWidth && op.Margin != 1) {
    name += "=" + std::to_string(op.Margin);
  }
  return name;
}

std::string TransformLabel(TransformKind kind) {
  return std::string(NamesOf(kind).Label);
}

void TransformGlyph(CharMatrix& glyph, GlyphGrid grid, const TransformOp& op) {
  const int columns = GlyphColumnsOf(glyph, grid);
  switch (op.Kind) {
  case TransformKind::FlipHorizontal:
    FlipColumns(glyph, columns, grid.Rows);
    break;
  case TransformKind::FlipVertical:
    FlipRows(glyph, columns, grid.Rows);
    break;
  case TransformKind::Rotate180:
    FlipColumns(glyph, columns, grid.Rows);
    FlipRows(glyph, columns, grid.Rows);
    break;
  case TransformKind::Invert:
    for (int c = 0; c < columns; ++c) {
      for (int r = 1; r <= grid.Rows; ++r) {
        std::uint8_t& pixel = CellAt(glyph, {c, r});
        // Any value other than 1 counts as paper and becomes ink.
        pixel = pixel == 1 ? 0 : 1;
      }
    }
    break;
  case TransformKind::ShiftLeft:
    ShiftCell(glyph, grid, -1, 0);
    break;
  case TransformKind::ShiftRight:
    ShiftCell(glyph, grid, 1, 0);
    break;
  case TransformKind::ShiftUp:
    ShiftCell(glyph, grid, 0, -1);
    break;
  case TransformKind::ShiftDown:
    ShiftCell(glyph, grid, 0, 1);
    break;
  case TransformKind::Embolden:
    Embolden(glyph, grid);
    break;
  case TransformKind::FitWidth:
    FitWidth(glyph, grid, op.Margin);
    break;
  }
}

} // namespace karvel::core
