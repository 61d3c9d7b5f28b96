#pragma once
// What the analysis has to say about the image: the lines naming the phone and firmware, and
// the last thing it found (views/InfoLabelColor picks the colour that stands for it).

#include "core/EditorState.h"

#include <string>
#include <vector>

namespace karvel::firmware {

// The last finding reported beside the lines.
enum class InfoFinding {
  None,          // nothing found, or what was found came to nothing
  FontsFound,    // the image's own font table was read
  DatabaseMatch, // a database record matches the image
  Plugin,        // a plug-in was loaded
};

struct InfoSummary {
  std::vector<std::string> Lines;
  InfoFinding Finding = InfoFinding::None;

  // The lines joined with CR LF, one text for the information panel.
  std::string Text() const;
};

// Drops the lines and the finding.
void ResetInfoSummary(InfoSummary& summary);

// Sets the captions of the twelve font buttons to "-" and forgets the summary's finding;
// offsets and formats of the buttons stay.
void ClearFontButtons(core::EditorState& editor, InfoSummary& summary);

} // namespace karvel::firmware
