#include "ui/EditorSession.h"

namespace karvel::ui {

void EditorSession::ShowCurrentChar() {
  // Decoding the character comes with the glyph codec; the regions then redraw from it.
  emit currentCharShown();
  RedrawAll();
}

} // namespace karvel::ui
