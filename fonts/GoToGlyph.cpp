#include "fonts/GoToGlyph.h"

#include "core/Navigation.h"
#include "fonts/TableSelection.h"

namespace karvel::fonts {

bool GoToGlyph(FontContext& ctx, int fontRow, int setRow, std::int64_t glyphOffset) {
  if (!ctx.area.FontsFound) {
    return false;
  }
  if (ctx.listing.FontRow != fontRow && !SelectFontRow(ctx, fontRow)) {
    return false;
  }
  // A click, not a selection: the set is gone to even when its row is already selected.
  if (!ChooseSetRow(ctx, setRow)) {
    return false;
  }
  core::EditorState& ed = ctx.editor;
  const std::int64_t first = ed.PageStart;
  if (glyphOffset < first || !ctx.image.Contains(glyphOffset)) {
    return true;
  }
  const std::int64_t index = (glyphOffset - first) / ed.CharSize();
  ed.PageStart = static_cast<std::int32_t>(first + index / core::kCharsPerPage * ed.PageSize());
  ed.CurOffset = static_cast<std::int32_t>(glyphOffset);
  return true;
}

} // namespace karvel::fonts
