#pragma once
// How the twelve font buttons bt1..bt12 show their captions.

#include "core/EditorState.h"

namespace karvel::views {

// The selected button is bold while the font in force is the one it chose; after a choice in
// the font or character-set table every caption is plain.
bool FontButtonBold(const core::EditorState& state, int button);

} // namespace karvel::views
