#include "fonts/ImageAnalysis.h"

#include "firmware/CompanionFiles.h"
#include "firmware/IdentifyFirmware.h"
#include "firmware/InfoLabel.h"

namespace karvel::fonts {
namespace {

using firmware::Analysis;
using firmware::AnalysisContext;
using firmware::RecordResult;

void ResetForNewImage(core::EditorState& editor, Analysis& analysis) {
  editor.PageStart = 0;
  editor.BlockStart = 0;
  editor.BlockEnd = editor.FileSize() - 1;
  editor.FontSlot = 255;
  analysis.Id.BaseShift = 0;
  analysis.Db.ImageDelta = 0;
  analysis.Db.DatabasePath.clear();
  analysis.Area = firmware::FontArea{};
  firmware::ResetInfoLabel(analysis.Id.LbNfo);
}

// Font area discovery of the identified image; true when it found the font table.
// Discovery itself is not wired in yet, so every image goes on to the database.
bool DiscoverFonts(core::EditorState& /*editor*/, Analysis& /*analysis*/) {
  return false;
}

// The buttons make way for the discovered fonts.
void ShowDiscoveredFonts(core::EditorState& editor, Analysis& analysis) {
  for (int k = 1; k <= core::kFontButtonCount; ++k) {
    editor.FontButtons[static_cast<std::size_t>(k)].Caption = "-";
  }
  firmware::UpdateScriptButtons(analysis);
}

RecordResult LookUpDatabase(core::EditorState& editor, Analysis& analysis, const AnalysisContext& context) {
  firmware::DatabaseState& db = analysis.Db;
  db.FontSaveEnabled = false;
  db.LFlabel.Text = db.LangCode;
  const auto choice = firmware::ChooseDatabase(context.AppDir, db.LangCode);
  if (!choice.Path) {
    // Without a database the buttons of the previous image must not stay in view.
    firmware::ClearFontButtons(editor, analysis.Id.LbNfo);
    return {};
  }
  db.LangCode = choice.LangCode;
  db.LFlabel.Text = db.LangCode;
  db.LFlabel.Visible = true;
  db.DatabasePath = *choice.Path;
  RecordResult result =
      firmware::LoadFirmwareRecord(*choice.Path, firmware::RecordMode::Database, editor, analysis, context);
  if (!result.ok) {
    return result;
  }
  firmware::FinishDatabaseLookup(editor, analysis, context);
  firmware::UpdateScriptButtons(analysis);
  return result;
}

} // namespace

RecordResult AnalyzeImage(core::EditorState& editor, Analysis& analysis, const AnalysisContext& context) {
  ResetForNewImage(editor, analysis);
  firmware::IdentifyFirmware(editor.ImageBuf, analysis.Id);
  if (editor.FileSize() < firmware::kSmallestIdentifiedSize) {
    firmware::ClearFontButtons(editor, analysis.Id.LbNfo);
    return {};
  }
  switch (analysis.Id.Layout) {
  case firmware::SignatureLayout::Standard:
    if (DiscoverFonts(editor, analysis)) {
      analysis.Db.FontSaveEnabled = true;
      ShowDiscoveredFonts(editor, analysis);
      return {};
    }
    return LookUpDatabase(editor, analysis, context);
  case firmware::SignatureLayout::Alternative:
    // These images have no database records: without discovered fonts nothing more happens.
    if (DiscoverFonts(editor, analysis)) {
      ShowDiscoveredFonts(editor, analysis);
    }
    return {};
  case firmware::SignatureLayout::None:
    break;
  }
  firmware::ClearFontButtons(editor, analysis.Id.LbNfo);
  editor.Flags = core::GlyphFlags{false, false, false};
  firmware::UpdateScriptButtons(analysis);
  return {};
}

} // namespace karvel::fonts
