/*
 * Joins the summary's lines for display and resets the summary or the font-button captions. Only
 * ResetInfoSummary drops the lines; both functions set the finding to None.
 */
#include "firmware/InfoSummary.h"

namespace karvel::firmware {

std::string InfoSummary::Text() const {
  std::string text;
  // An empty summary yields "", and a single line comes back without any CR LF.
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    if (i > 0) {
      text += "\r\n";
    }
    text += Lines[i];
  }
  return text;
}

void ResetInfoSummary(InfoSummary& summary) {
  summary.Lines.clear();
  summary.Finding = InfoFinding::None;
}

void ClearFontButtons(core::EditorState& editor, InfoSummary& summary) {
  // Captions of buttons 1 to kFontButtonCount become "-"; index 0 keeps its caption.
  for (int k = 1; k <= core::kFontButtonCount; ++k) {
    editor.FontButtons[static_cast<std::size_t>(k)].Caption = "-";
  }
  summary.Finding = InfoFinding::None;
}

} // namespace karvel::firmware
