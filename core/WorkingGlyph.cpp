#include "core/WorkingGlyph.h"

#include "core/GlyphCodec.h"

namespace karvel::core {

void TakeWorkingGlyph(EditorState& state, Document& document, const CharMatrix& glyph) {
  state.CharImage = glyph;
  ApplyAutoWidth(state);
  if (state.Options.AutoWrite) {
    WriteCharImage(state, document);
  }
}

} // namespace karvel::core
