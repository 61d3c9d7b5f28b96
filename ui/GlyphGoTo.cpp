/*
 * Moves the editor to one glyph. The font context makes the table choice, and only when that
 * succeeds are the current character's codes read and the character then shown.
 */
#include "ui/GlyphGoTo.h"

#include "fonts/GlyphLookup.h"
#include "fonts/GoToGlyph.h"
#include "ui/EditorSession.h"

namespace karvel::ui {

bool GoToGlyphInEditor(EditorSession& session, int fontRow, int setRow, std::int64_t offset) {
  fonts::FontContext ctx = session.MakeFontContext();
  if (!fonts::GoToGlyph(ctx, fontRow, setRow, offset)) {
    return false;
  }
  session.ReadCurrentCharCodes();
  session.ShowCurrentChar();
  return true;
}

bool GoToCharacter(EditorSession& session, std::int32_t code) {
  const int fontRow = session.Listing().FontRow;
  const std::vector<fonts::GlyphSet> sets =
      fonts::ReadFontSets(session.Image(), session.Analysis().Area, fontRow);
  const std::optional<fonts::FoundGlyph> found = fonts::FindGlyph(sets, code);
  // This short-circuits: when no glyph is found, the editor is not touched.
  return found && GoToGlyphInEditor(session, fontRow, found->Set->Row, found->Glyph.Offset);
}

} // namespace karvel::ui
