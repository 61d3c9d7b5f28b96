/*
 * Returns the editor to a blank image: clears the firmware analysis, resets the editor state and
 * document from the settings, hides the block characters and refreshes the script buttons.
 */
#include "files/NewFile.h"

#include "core/SessionReset.h"
#include "firmware/FirmwareRecord.h"

namespace karvel::files {

void NewFile(core::EditorState& state, core::Document& document, firmware::Analysis& analysis,
             const core::Settings& settings) {
  analysis.Db.DbMatched = false;
  analysis.Id.PhoneModel.clear();

  core::ResetEditorState(state, document, settings);
  analysis.Db.ImageDelta = 0;
  analysis.Db.RecordImageSize = 0;
  analysis.Id.BaseShift = 0;
  analysis.Id.PlatformFamily.clear();
  analysis.Area = firmware::FontArea{};
  state.BlockChars.Shown = false;
  // With no model the script buttons hide again.
  firmware::UpdateScriptButtons(analysis);
}

} // namespace karvel::files
