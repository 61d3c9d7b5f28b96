#pragma once
// The commands that change the image or the working glyph, each with the label its step
// carries in the history ("Undo Roll left"). The window applies them through its session;
// tests apply the very same ones through core::ApplyStep.

#include "core/EditSteps.h"
#include "core/GlyphTransforms.h"
#include "files/BlockMarkers.h"
#include "files/FileCommands.h"

#include <string>

namespace karvel::files {

struct Edit {
  std::string Label;
  core::EditCommand Run;
  core::CharSource Source = core::CharSource::Glyph;
};

// The roll buttons: "Roll left" etc. for the character, "Roll page left" etc. with CharMap.
Edit RollEdit(core::RollDirection direction, bool page);
// Paste, Clear and Write of the glyph.
Edit PasteEdit();
Edit ClearEdit();
Edit WriteEdit();
// Paste block, True Char Map and Merge; result (when given) receives why nothing changed.
Edit PasteBlockEdit(PasteResult* result = nullptr);
Edit TrueCharMapEdit();
Edit MergeEdit(std::string path, CommandResult* result = nullptr);

} // namespace karvel::files
