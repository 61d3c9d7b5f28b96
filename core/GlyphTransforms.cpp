#include "core/GlyphTransforms.h"

#include "core/EditorHelpers.h"
#include "core/GlyphCodec.h"
#include "core/WorkingGlyph.h"

#include <algorithm>
#include <limits>

namespace karvel::core {
namespace {

struct RollArea {
  int columns = 0;  // columns 0..columns-1
  int firstRow = 0; // rows firstRow..lastRow
  int lastRow = -1;
  bool Empty() const { return columns <= 0 || lastRow < firstRow; }
};

RollArea AreaOf(const EditorState& state) {
  return RollArea{GlyphColumns(state), state.StartRow(), GlyphRows(state)};
}

// Moves every pixel of the area by dx columns, with wrap-around, one row at a time.
void RollColumns(EditorState& state, int dx) {
  const RollArea area = AreaOf(state);
  if (area.Empty()) {
    return;
  }
  for (int r = area.firstRow; r <= area.lastRow; ++r) {
    std::array<std::uint8_t, kMatrixColumns> line{};
    for (int c = 0; c < area.columns; ++c) {
      line[static_cast<std::size_t>(c)] =
          state.WorkingGlyph[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
    }
    for (int c = 0; c < area.columns; ++c) {
      const int to = (c + dx + area.columns) % area.columns;
      state.WorkingGlyph[static_cast<std::size_t>(to)][static_cast<std::size_t>(r)] =
          line[static_cast<std::size_t>(c)];
    }
  }
}

void RollRows(EditorState& state, bool up) {
  const RollArea area = AreaOf(state);
  if (area.Empty()) {
    return;
  }
  for (int c = 0; c < area.columns; ++c) {
    auto& column = state.WorkingGlyph[static_cast<std::size_t>(c)];
    const auto first = column.begin() + area.firstRow;
    const auto last = column.begin() + area.lastRow + 1;
    std::rotate(first, up ? first + 1 : last - 1, last);
  }
}

void RollOnce(EditorState& state, RollDirection direction) {
  switch (direction) {
  case RollDirection::Left:
    RollLeft(state);
    break;
  case RollDirection::Right:
    RollRight(state);
    break;
  case RollDirection::Up:
    RollUp(state);
    break;
  case RollDirection::Down:
    RollDown(state);
    break;
  }
}

} // namespace

void RollLeft(EditorState& state) {
  RollColumns(state, -1);
}
void RollRight(EditorState& state) {
  RollColumns(state, 1);
}
void RollUp(EditorState& state) {
  RollRows(state, true);
}
void RollDown(EditorState& state) {
  RollRows(state, false);
}

void RollWorkingGlyph(EditorState& state, Document& document, RollDirection direction) {
  const std::int32_t savedOffset = state.CurOffset;
  const bool pageMode = state.Options.CharMap;
  const int count = pageMode ? kCharsPerPage : 1;
  std::int64_t offset = pageMode ? state.PageStart : state.CurOffset;

  for (int i = 0; i < count; ++i) {
    // No image reaches this far; stopping keeps CurOffset a valid int32.
    if (offset > std::numeric_limits<std::int32_t>::max()) {
      break;
    }
    state.CurOffset = static_cast<std::int32_t>(offset);
    if (pageMode) {
      ReadWorkingGlyph(state, document.Content());
    }
    RollOnce(state, direction);
    // A page roll changes characters that are not being edited: it writes them whatever
    // AutoWrite says.
    if (!SettleWorkingGlyph(state, document) && pageMode) {
      WriteWorkingGlyph(state, document);
    }
    offset += state.CharSize();
  }

  state.CurOffset = savedOffset;
}

void RollAndReread(EditorState& state, Document& document, RollDirection direction) {
  RollWorkingGlyph(state, document, direction);
  if (state.Options.CharMap) {
    ReadWorkingGlyph(state, document.Content());
  }
}

void CopyWorkingGlyph(EditorState& state) {
  // Only the format's cells are the glyph; the matrix beyond them still holds whatever an
  // earlier, larger glyph left there, which a paste into a larger format would bring back.
  state.GlyphClipboard = CharMatrix{};
  const int columns = GlyphColumns(state);
  const int rows = GlyphRows(state);
  for (int c = 0; c < columns; ++c) {
    const auto& from = state.WorkingGlyph[static_cast<std::size_t>(c)];
    std::copy(from.begin(), from.begin() + rows + 1,
              state.GlyphClipboard[static_cast<std::size_t>(c)].begin());
  }
  state.ClipFilled = true;
}

bool PasteWorkingGlyph(EditorState& state, Document& document) {
  if (!state.ClipFilled) {
    return false;
  }
  // The automatic width comes before the write, so that with "ACW calculation" the stored
  // width byte is the computed width the editor shows rather than the one the copied glyph
  // happened to carry.
  TakeWorkingGlyph(state, document, state.GlyphClipboard);
  return true;
}

void ClearAndSettleWorkingGlyph(EditorState& state, Document& document) {
  TakeWorkingGlyph(state, document, CharMatrix{});
}

} // namespace karvel::core
