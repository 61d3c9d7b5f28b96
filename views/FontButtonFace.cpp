/*
 * Bold only for button FontSlot, and only after a button choice.
 */
#include "views/FontButtonFace.h"

namespace karvel::views {

bool FontButtonBold(const core::EditorState& state, int button) {
  return button == state.FontSlot && state.LastFontChoice == core::FontChoice::Button;
}

} // namespace karvel::views
