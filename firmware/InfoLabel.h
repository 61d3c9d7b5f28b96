#pragma once
// The firmware information label: its lines and background colour, as data the window shows.

#include "core/EditorState.h"

#include <string>
#include <vector>

namespace karvel::firmware {

// Backgrounds of the label (0x00BBGGRR).
constexpr core::Color kFontsFoundColor = 0xFFB0C0;
constexpr core::Color kDatabaseMatchColor = 0xFFC0C0;
constexpr core::Color kPluginColor = 0xB0A090;

struct InfoLabel {
  std::vector<std::string> Lines;
  core::Color Background = core::kButtonFace;

  // The lines joined with CR LF, as the label holds them.
  std::string Text() const;
};

// Empties the label and gives it the button-face colour.
void ResetInfoLabel(InfoLabel& label);

// Sets the captions of the twelve font buttons to "-" and the label to the button-face
// colour; offsets and formats of the buttons stay.
void ClearFontButtons(core::EditorState& editor, InfoLabel& label);

} // namespace karvel::firmware
