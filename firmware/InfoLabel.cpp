/*
 * Joins the label's lines, and empties the label or the font-button captions; both resets also set
 * the finding to None.
 */
#include "firmware/InfoLabel.h"

namespace karvel::firmware {

std::string InfoLabel::Text() const {
  std::string text;
  // Separators go only between lines, so no CR LF trails the text.
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    if (i > 0) {
      text += "\r\n";
    }
    text += Lines[i];
  }
  return text;
}

void ResetInfoLabel(InfoLabel& label) {
  label.Lines.clear();
  label.Finding = InfoFinding::None;
}

void ClearFontButtons(core::EditorState& editor, InfoLabel& label) {
  // Only buttons 1 to kFontButtonCount get the "-" caption; index 0 is not touched.
  for (int k = 1; k <= core::kFontButtonCount; ++k) {
    editor.FontButtons[static_cast<std::size_t>(k)].Caption = "-";
  }
  label.Finding = InfoFinding::None;
}

} // namespace karvel::firmware
