#pragma once
// The firmware information: its lines, and which finding of the analysis the label's
// colour stands for (views/InfoLabelColor picks the colour).

#include "core/EditorState.h"

#include <string>
#include <vector>

namespace karvel::firmware {

// The last finding the label reports beside its lines.
enum class InfoFinding {
  None,          // nothing found, or what was found came to nothing
  FontsFound,    // the image's own font table was read
  DatabaseMatch, // a database record matches the image
  Plugin,        // a plug-in was loaded
};

struct InfoLabel {
  std::vector<std::string> Lines;
  InfoFinding Finding = InfoFinding::None;

  // The lines joined with CR LF, as the label holds them.
  std::string Text() const;
};

// Empties the label and forgets its finding.
void ResetInfoLabel(InfoLabel& label);

// Sets the captions of the twelve font buttons to "-" and forgets the label's finding;
// offsets and formats of the buttons stay.
void ClearFontButtons(core::EditorState& editor, InfoLabel& label);

} // namespace karvel::firmware
