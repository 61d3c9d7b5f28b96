/*
 * Applies a character width and height to the editor: a handler in the context takes over when
 * set, otherwise the state, cell size and cursor are updated here.
 */
#include "firmware/AnalysisContext.h"

#include "core/EditorHelpers.h"

namespace karvel::firmware {

void ApplyCharFormat(const AnalysisContext& context, core::EditorState& editor, std::uint8_t width,
                     std::uint8_t height) {
  if (context.SetCharFormat) {
    context.SetCharFormat(editor, width, height);
    return;
  }
  editor.CharWidth = width;
  editor.CharHeight = height;
  core::UpdateCellSize(editor);
  // The cursor goes back to the page start, because the old cursor offset belongs to the previous
  // cell size.
  editor.CurOffset = editor.PageStart;
}

} // namespace karvel::firmware
