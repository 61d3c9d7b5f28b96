/*
 * Both entry points end in the same settle step: the automatic width first, then a write gated by
 * AutoWrite.
 */
#include "core/WorkingGlyph.h"

#include "core/GlyphCodec.h"

namespace karvel::core {

bool SettleWorkingGlyph(EditorState& state, Document& document) {
  ApplyAutoWidth(state);
  if (!state.Options.AutoWrite) {
    return false;
  }
  WriteWorkingGlyph(state, document);
  return true;
}

void TakeWorkingGlyph(EditorState& state, Document& document, const CharMatrix& glyph) {
  state.WorkingGlyph = glyph;
  // Whether the glyph was written is not passed on.
  SettleWorkingGlyph(state, document);
}

} // namespace karvel::core
