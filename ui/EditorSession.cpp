#include "ui/EditorSession.h"

#include "core/GlyphCodec.h"

namespace karvel::ui {

void EditorSession::ShowCurrentChar() {
  // Address fields and row addresses first, then the character they name is decoded and
  // every region redraws from it.
  emit currentCharShown();
  core::ReadCharImage(state_);
  RedrawAll();
}

} // namespace karvel::ui
