#pragma once
// New (and start-up): the image is discarded and a blank one of the configured size takes its
// place, with an empty history. This is the whole state part, done once; the window reads
// krv.ini first and resets its font tables and labels, then shows the caption and the
// current character.

#include "core/Document.h"
#include "core/EditorState.h"
#include "core/Settings.h"
#include "firmware/Analysis.h"

namespace karvel::files {

// Forgets the firmware (no database match, no model, nothing found), resets the editor state
// from the settings with a zero image, puts the block markers on the whole image and hides
// the count label and the script buttons. OpenedFile stays: a later vkp export still
// compares against the file last opened.
void NewFile(core::EditorState& state, core::Document& document, firmware::Analysis& analysis,
             const core::Settings& settings);

} // namespace karvel::files
