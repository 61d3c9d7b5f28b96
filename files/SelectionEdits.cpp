/*
 * Builds two labelled edits that change a copy of the working glyph and pass it with the state and
 * document to TakeWorkingGlyph.
 */
#include "files/SelectionEdits.h"

#include "core/WorkingGlyph.h"

namespace karvel::files {
namespace {

core::GlyphGrid GridOf(const core::EditorState& state) {
  return core::GlyphGrid::Of(state.CharWidth, state.CharHeight);
}

} // namespace

Edit DeleteSelectionEdit(core::CellRect selection) {
  return {"Delete", [selection](core::EditorState& state, core::Document& document) {
            core::CharMatrix glyph = state.WorkingGlyph;
            core::ClearArea(glyph, GridOf(state), selection);
            core::TakeWorkingGlyph(state, document, glyph);
          }};
}

Edit PasteSelectionEdit(core::GlyphPiece piece) {
  // The piece is moved into the lambda and placed at the top-left corner of its own Area, the cell
  // it was copied from.
  return {"Paste selection", [piece = std::move(piece)](core::EditorState& state, core::Document& document) {
            core::CharMatrix glyph = state.WorkingGlyph;
            core::PlacePiece(glyph, GridOf(state), piece, {piece.Area.Left, piece.Area.Top});
            core::TakeWorkingGlyph(state, document, glyph);
          }};
}

} // namespace karvel::files
