#include "core/EditSteps.h"

#include "core/EditorHelpers.h"
#include "core/GlyphCodec.h"
#include "core/Navigation.h"
#include "core/StepScope.h"

#include <algorithm>

namespace karvel::core {
namespace {

std::vector<std::uint8_t> RecordBytes(const EditorState& state, const Document& document) {
  const auto bytes = document.Content().Slice(state.CurOffset, state.CharSize());
  return {bytes.begin(), bytes.end()};
}

// The view at a step's position.
void MoveTo(EditorState& state, const ViewPosition& position) {
  state.CurOffset = position.CurOffset;
  state.PageStart = position.PageStart;
  state.CharWidth = position.CharWidth;
  state.CharHeight = position.CharHeight;
}

ByteRange RecordRange(const EditorState& state) {
  return {state.CurOffset, state.CharSize()};
}

// The glyph at the current offset as the editor holds it: the stored bytes with the strokes
// made there since they were last written.
void ReadGlyphWithStrokes(EditorState& state, const Document& document) {
  ReadWorkingGlyph(state, document.Content());
  FlipCells(state.WorkingGlyph, document.UnwrittenToggles(PositionOf(state), RecordRange(state)));
}

// Ends the step. Only a glyph change that did not reach the image is kept as toggles: the
// bytes of a written glyph, or of a character read anew, already say what it became.
template <typename CommitFn>
StepEffect Commit(const EditorState& state, Document& document, const CommitFn& commit,
                  const CharMatrix& glyphBefore, const ViewPosition& before, CharSource source) {
  const ByteRange record = RecordRange(state);
  const std::vector<GlyphCell> toggles = ChangedCells(glyphBefore, state.WorkingGlyph);
  const bool written = Touches(document.OpenRanges(), record.Offset, record.Length);
  if (source == CharSource::Glyph && !written && PositionOf(state) == before) {
    document.RecordGlyphToggles(toggles);
  }
  StepEffect effect;
  effect.Ranges = commit(PositionOf(state));
  effect.Moved = PositionOf(state) != before;
  effect.GlyphChanged = !toggles.empty() || Touches(effect.Ranges, record.Offset, record.Length);
  return effect;
}

StepEffect Follow(EditorState& state, const Document& document, const StepChange& change) {
  const ViewPosition now = PositionOf(state);
  const CharMatrix shown = state.WorkingGlyph;
  MoveTo(state, change.Position);
  // Whichever character the step lies on, the glyph is read there: bytes and toggles of a
  // step belong to its own character, never to the one shown before.
  ReadGlyphWithStrokes(state, document);
  StepEffect effect;
  effect.Ranges = change.Ranges;
  effect.Moved = now != change.Position;
  effect.GlyphChanged =
      state.WorkingGlyph != shown || Touches(change.Ranges, state.CurOffset, state.CharSize());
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
  if (document.UnwrittenToggles(PositionOf(state), RecordRange(state)).empty()) {
    return false;
  }
  // Strokes drawn back to what the image holds are no loss.
  CharMatrix stored = state.WorkingGlyph;
  DecodeGlyphRecord(state, document.Content(), stored);
  return stored != state.WorkingGlyph;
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

StepEffect ApplyStep(EditorState& state, Document& document, const std::string& label, const StepBody& body,
                     CharSource source) {
  const ViewPosition before = PositionOf(state);
  const std::vector<std::uint8_t> record = RecordBytes(state, document);
  // A body that throws leaves the editor as it found it; the scope puts the bytes back.
  const EditorState saved = state;
  StepScope step(document, label, before);
  try {
    body(state, document);
    if (source == CharSource::Image &&
        (PositionOf(state) != before || RecordBytes(state, document) != record)) {
      ReadWorkingGlyph(state, document.Content());
    }
  } catch (...) {
    state = saved;
    throw;
  }
  return Commit(
      state, document, [&](const ViewPosition& after) { return step.Commit(after); }, saved.WorkingGlyph,
      before, source);
}

CharMatrix OpenStroke(const EditorState& state, Document& document, const std::string& label) {
  document.BeginStep(label, PositionOf(state));
  return state.WorkingGlyph;
}

StepEffect CloseStroke(const EditorState& state, Document& document, const CharMatrix& before,
                       UnchangedStroke unchanged) {
  if (unchanged == UnchangedStroke::Drop && state.WorkingGlyph == before) {
    StepEffect effect;
    effect.Restored = document.CancelStep();
    return effect;
  }
  // A stroke never moves the view, so its position before is the one now.
  return Commit(
      state, document, [&](const ViewPosition& after) { return document.CommitStep(after); }, before,
      PositionOf(state), CharSource::Glyph);
}

void EnterCurrentChar(EditorState& state, Document& document) {
  document.DropGlyphSteps();
  ReadWorkingGlyph(state, document.Content());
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
