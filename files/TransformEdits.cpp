/*
 * Applies a TransformOp either to the working glyph through TakeWorkingGlyph, or to glyphs stored
 * in the image. Each stored glyph is read as a GlyphRecord, unpacked into a CharMatrix,
 * transformed, packed back over the old record and written only if it changed. TransformSetsEdit
 * counts changed glyphs across all its sets; TransformSetEdit wraps one set into that form.
 */
#include "files/TransformEdits.h"

#include "core/WorkingGlyph.h"

#include <algorithm>

namespace karvel::files {
namespace {

core::CharMatrix MatrixOf(const fonts::GlyphSet& set, const fonts::GlyphRecord& record) {
  core::CharMatrix glyph{};
  core::SetWidthByte(glyph, record.WidthByte);
  const core::GlyphGrid grid = core::GlyphGrid::Of(set.Width, set.Height);
  for (int c = 0; c < grid.Columns; ++c) {
    // Matrix row r takes record row r - 1, so the record's first row fills matrix row 1 and row 0
    // is never filled here.
    for (int r = 1; r <= grid.Rows; ++r) {
      core::CellAt(glyph, {c, r}) = record.Pixel(set.BytesPerRow(), c, r - 1) ? 1 : 0;
    }
  }
  return glyph;
}

// The record of the glyph; bits of the record the matrix cannot hold keep their value.
fonts::GlyphRecord RecordOf(const fonts::GlyphSet& set, const core::CharMatrix& glyph,
                            fonts::GlyphRecord record) {
  record.WidthByte = core::WidthByteOf(glyph);
  const core::GlyphGrid grid = core::GlyphGrid::Of(set.Width, set.Height);
  const auto bytesPerRow = static_cast<std::size_t>(set.BytesPerRow());
  for (int r = 1; r <= grid.Rows; ++r) {
    for (int c = 0; c < grid.Columns; ++c) {
      // Each row takes bytesPerRow bytes, eight pixels a byte, highest bit first; e.g. with 2
      // bytes per row, cell 10 of row 3 sits in byte 4 + 1 = 5 under mask 0x80 >> 2 = 0x20.
      const std::size_t at = static_cast<std::size_t>(r - 1) * bytesPerRow + static_cast<std::size_t>(c / 8);
      if (at >= record.Rows.size()) {
        continue;
      }
      const auto mask = static_cast<std::uint8_t>(0x80u >> (c % 8));
      record.Rows[at] = static_cast<std::uint8_t>(core::IsInk(glyph, {c, r}) ? record.Rows[at] | mask
                                                                             : record.Rows[at] & ~mask);
    }
  }
  return record;
}

} // namespace

int TransformSetGlyphs(core::Document& document, const fonts::GlyphSet& set,
                       std::span<const std::int32_t> codes, const core::TransformOp& op) {
  // Sorting and removing duplicates means a code listed twice is transformed only once.
  std::vector<std::int32_t> chosen(codes.begin(), codes.end());
  std::sort(chosen.begin(), chosen.end());
  chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
  const core::GlyphGrid grid = core::GlyphGrid::Of(set.Width, set.Height);
  int changed = 0;
  for (const std::int32_t code : chosen) {
    const std::optional<fonts::GlyphRef> ref = set.Find(code);
    if (!ref) {
      continue;
    }
    const fonts::GlyphRecord before = fonts::ReadGlyph(document.Content(), set, *ref);
    core::CharMatrix glyph = MatrixOf(set, before);
    core::TransformGlyph(glyph, grid, op);
    const fonts::GlyphRecord after = RecordOf(set, glyph, before);
    // after starts as a copy of before, so a glyph the transform leaves unchanged compares equal
    // and writes nothing.
    if (after != before) {
      document.Write(ref->Offset, fonts::EncodeGlyph(set, after));
      ++changed;
    }
  }
  return changed;
}

Edit TransformGlyphEdit(const core::TransformOp& op) {
  return {core::TransformLabel(op.Kind), [op](core::EditorState& state, core::Document& document) {
            core::CharMatrix glyph = state.WorkingGlyph;
            core::TransformGlyph(glyph, core::GlyphGrid::Of(state.CharWidth, state.CharHeight), op);
            core::TakeWorkingGlyph(state, document, glyph);
          }};
}

Edit TransformSetsEdit(std::vector<SetCodes> picks, const core::TransformOp& op, int* changed) {
  return {core::TransformLabel(op.Kind),
          [picks = std::move(picks), op, changed](core::EditorState&, core::Document& document) {
            int count = 0;
            for (const SetCodes& pick : picks) {
              count += TransformSetGlyphs(document, pick.Set, pick.Codes, op);
            }
            if (changed != nullptr) {
              *changed = count;
            }
          },
          core::CharSource::Image};
}

Edit TransformSetEdit(fonts::GlyphSet set, std::vector<std::int32_t> codes, const core::TransformOp& op,
                      int* changed) {
  std::vector<SetCodes> picks;
  picks.push_back({std::move(set), std::move(codes)});
  return TransformSetsEdit(std::move(picks), op, changed);
}

} // namespace karvel::files
