#include "core/EditSteps.h"

#include "core/EditorHelpers.h"
#include "core/GlyphCodec.h"
#include "core/Navigation.h"

#include <algorithm>

namespace karvel::core {
namespace {

std::vector<std::uint8_t> RecordBytes(const EditorState& state, const Document& document) {
  const auto bytes = document.Content().Slice(state.CurOffset, state.CharSize());
  return {bytes.begin(), bytes.end()};
}

// The view at a step's position: the map highlight follows the offset within the page.
void MoveTo(EditorState& state, const ViewPosition& position) {
  const bool formatChanged = state.CharWidth != position.CharWidth || state.CharHeight != position.CharHeight;
  state.CurOffset = position.CurOffset;
  state.PageStart = position.PageStart;
  state.CharWidth = position.CharWidth;
  state.CharHeight = position.CharHeight;
  if (formatChanged) {
    UpdateCellSize(state);
  }
  const std::int64_t index =
      (static_cast<std::int64_t>(state.CurOffset) - state.PageStart) / state.CharSize();
  const bool onPage = state.CurOffset >= state.PageStart && index < kCharsPerPage;
  state.MapCellX = onPage ? static_cast<std::int32_t>(index / kMapRows) : 0;
  state.MapCellY = onPage ? static_cast<std::int32_t>(index % kMapRows) : 0;
}

StepEffect Commit(const EditorState& state, Document& document, const CharMatrix& glyphBefore,
                  const ViewPosition& before) {
  const std::vector<GlyphCell> toggles = ChangedCells(glyphBefore, state.CharImage);
  document.RecordGlyphToggles(toggles);
  StepEffect effect;
  effect.Ranges = document.CommitStep(PositionOf(state));
  effect.Moved = PositionOf(state) != before;
  effect.GlyphChanged = !toggles.empty() || Touches(effect.Ranges, state.CurOffset, state.CharSize());
  return effect;
}

StepEffect Follow(EditorState& state, const Document& document, const StepChange& change) {
  const ViewPosition now = PositionOf(state);
  const bool sameFormat =
      now.CharWidth == change.Position.CharWidth && now.CharHeight == change.Position.CharHeight;
  MoveTo(state, change.Position);
  StepEffect effect;
  effect.Ranges = change.Ranges;
  effect.Moved = now != change.Position;
  const bool recordChanged = Touches(change.Ranges, state.CurOffset, state.CharSize());
  // Toggles outlive no visit to another character, so they belong to the glyph shown now.
  // A step without them left the glyph alone: while strokes of this visit are still applied
  // (a Write taken back) the glyph keeps them; otherwise it shows the image as it now is.
  if (!change.GlyphToggles.empty() && sameFormat) {
    FlipCells(state.CharImage, change.GlyphToggles);
    effect.GlyphChanged = true;
  } else if (effect.Moved || (recordChanged && !document.HasGlyphSteps())) {
    ReadCharImage(state, document.Content());
    effect.GlyphChanged = true;
  }
  effect.GlyphChanged = effect.GlyphChanged || recordChanged;
  return effect;
}

} // namespace

ViewPosition PositionOf(const EditorState& state) {
  return {state.CurOffset, state.PageStart, state.CharWidth, state.CharHeight};
}

bool Touches(std::span<const ByteRange> ranges, std::int64_t offset, std::int64_t length) {
  return std::any_of(ranges.begin(), ranges.end(), [&](const ByteRange& range) {
    return range.Offset < offset + length && offset < range.Offset + range.Length;
  });
}

std::vector<GlyphCell> ChangedCells(const CharMatrix& before, const CharMatrix& after) {
  std::vector<GlyphCell> cells;
  for (std::size_t c = 0; c < before.size(); ++c) {
    for (std::size_t r = 0; r < before[c].size(); ++r) {
      if (before[c][r] != after[c][r]) {
        cells.push_back(static_cast<GlyphCell>(c * kMatrixRows + r));
      }
    }
  }
  return cells;
}

bool HoldsUnwrittenStrokes(const EditorState& state, const Document& document) {
  if (!document.HasGlyphSteps()) {
    return false;
  }
  // Strokes already written (or drawn back to what the image holds) are no loss.
  CharMatrix stored = state.CharImage;
  DecodeCharImage(state, document.Content(), stored);
  return stored != state.CharImage;
}

void FlipCells(CharMatrix& matrix, std::span<const GlyphCell> cells) {
  for (const GlyphCell cell : cells) {
    const std::size_t column = cell / kMatrixRows;
    const std::size_t row = cell % kMatrixRows;
    if (column < matrix.size()) {
      matrix[column][row] ^= 1u;
    }
  }
}

StepEffect ApplyStep(EditorState& state, Document& document, const std::string& label,
                     const EditCommand& command, CharSource source) {
  const ViewPosition before = PositionOf(state);
  const CharMatrix glyph = state.CharImage;
  const std::vector<std::uint8_t> record = RecordBytes(state, document);
  document.BeginStep(label, before);
  command(state, document);
  if (source == CharSource::Image &&
      (PositionOf(state) != before || RecordBytes(state, document) != record)) {
    ReadCharImage(state, document.Content());
  }
  return Commit(state, document, glyph, before);
}

CharMatrix OpenStroke(const EditorState& state, Document& document) {
  document.BeginStep(kDrawLabel, PositionOf(state));
  return state.CharImage;
}

StepEffect CloseStroke(const EditorState& state, Document& document, const CharMatrix& before) {
  // A stroke never moves the view, so its position before is the one now.
  return Commit(state, document, before, PositionOf(state));
}

std::optional<StepEffect> UndoStep(EditorState& state, Document& document) {
  const std::optional<StepChange> change = document.Undo();
  if (!change) {
    return std::nullopt;
  }
  return Follow(state, document, *change);
}

std::optional<StepEffect> RedoStep(EditorState& state, Document& document) {
  const std::optional<StepChange> change = document.Redo();
  if (!change) {
    return std::nullopt;
  }
  return Follow(state, document, *change);
}

} // namespace karvel::core
