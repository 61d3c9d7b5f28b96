/*
 * Runs after an image opens. AnalyzeImage resets editor and analysis state, identifies the
 * firmware, and then by signature layout lists the fonts found in the image or, for the standard
 * layout, falls back to the firmware database. The helpers share one FontContext that FontsOf
 * builds over the same editor, image, analysis and listing. Where neither fonts nor a database
 * file are found, the font buttons are cleared so the previous image's buttons do not stay.
 */
#include "fonts/ImageAnalysis.h"

#include "firmware/CompanionFiles.h"
#include "firmware/IdentifyFirmware.h"
#include "firmware/InfoSummary.h"
#include "fonts/DiscoveredFonts.h"
#include "fonts/FontTable.h"

namespace karvel::fonts {
namespace {

using firmware::Analysis;
using firmware::AnalysisContext;
using firmware::RecordResult;

void ResetForNewImage(core::EditorState& editor, Analysis& analysis) {
  editor.PageStart = 0;
  editor.BlockStart = 0;
  // The block spans the whole image, from byte 0 to its last byte. Resetting Area keeps no font
  // area from the previous image.
  editor.BlockEnd = editor.ImageSize - 1;
  editor.FontSlot = 255;
  analysis.Id.BaseShift = 0;
  analysis.Db.ImageDelta = 0;
  analysis.Db.DatabasePath.clear();
  analysis.Area = firmware::FontArea{};
  firmware::ResetInfoSummary(analysis.Id.Summary);
}

// survey defaults to null, which is what ShowDiscoveredFonts passes.
FontContext FontsOf(core::EditorState& editor, const core::Image& image, Analysis& analysis,
                    FontListing& tables, const AnalysisContext& context,
                    const firmware::ImageSurvey* survey = nullptr) {
  return FontContext{
      editor,       image, analysis.Area, tables, analysis.Id.PlatformFamily, context, analysis.Id.PhoneModel,
      &analysis.Db, survey};
}

// Font area discovery of the identified image; true when it found the font table.
bool FindFonts(core::EditorState& editor, const core::Image& image, Analysis& analysis, FontListing& tables,
               const AnalysisContext& context, const firmware::ImageSurvey* survey) {
  FontContext ctx = FontsOf(editor, image, analysis, tables, context, survey);
  // NoFontTable returns false but leaves Finding as identification set it; NoValidRecord sets
  // None.
  switch (DiscoverFonts(ctx, analysis.Id.BaseShift)) {
  case firmware::DiscoveryOutcome::FontsFound:
    analysis.Id.Summary.Finding = firmware::InfoFinding::FontsFound;
    return true;
  case firmware::DiscoveryOutcome::NoValidRecord:
    analysis.Id.Summary.Finding = firmware::InfoFinding::None;
    return false;
  case firmware::DiscoveryOutcome::NoFontTable:
    break;
  }
  return false;
}

// The buttons make way for the discovered fonts, which the tables then list.
void ShowDiscoveredFonts(core::EditorState& editor, const core::Image& image, Analysis& analysis,
                         FontListing& tables, const AnalysisContext& context) {
  // Buttons 1 through kFontButtonCount get "-", and index 0 is not touched.
  for (int k = 1; k <= core::kFontButtonCount; ++k) {
    editor.FontButtons[static_cast<std::size_t>(k)].Caption = "-";
  }
  FontContext ctx = FontsOf(editor, image, analysis, tables, context);
  ListDiscoveredFonts(ctx, analysis.Db.LangCode);
  firmware::UpdateScriptButtons(analysis);
}

RecordResult LookUpDatabase(core::EditorState& editor, Analysis& analysis, const AnalysisContext& context) {
  firmware::DatabaseState& db = analysis.Db;
  // This is cleared first, so every database path leaves the fonts unsavable.
  db.DiscoveredFontsSavable = false;
  db.LeftColumnCode.Text = db.LangCode;
  const auto choice = firmware::ChooseDatabase(context.AppDir, db.LangCode);
  if (!choice.Path) {
    // Without a database the buttons of the previous image must not stay in view.
    firmware::ClearFontButtons(editor, analysis.Id.Summary);
    return {};
  }
  // The chosen code may differ from the one asked for; the label then shows the chosen one.
  db.LangCode = choice.LangCode;
  db.LeftColumnCode.Text = db.LangCode;
  db.LeftColumnCode.Visible = true;
  db.DatabasePath = *choice.Path;
  RecordResult result =
      firmware::LoadFirmwareRecord(*choice.Path, firmware::RecordMode::Database, editor, analysis, context);
  // On a failed read, DatabasePath is already set, but FinishDatabaseLookup and the button update
  // do not run.
  if (!result.ok) {
    return result;
  }
  firmware::FinishDatabaseLookup(editor, analysis);
  firmware::UpdateScriptButtons(analysis);
  return result;
}

} // namespace

RecordResult AnalyzeImage(core::EditorState& editor, const core::Image& image, Analysis& analysis,
                          const AnalysisContext& context, FontListing* tablesOrNull,
                          const firmware::ImageSurvey* survey) {
  // scratch gives discovery a listing to write to when the caller passes none.
  FontListing scratch;
  FontListing& tables = tablesOrNull != nullptr ? *tablesOrNull : scratch;
  ResetFontListing(tables);
  // Codes is cleared here because ResetFontListing leaves it.
  tables.Codes.reset();
  ResetForNewImage(editor, analysis);
  firmware::IdentifyFirmware(image, analysis.Id);
  // Identification runs before the size check. An image below the smallest identified size gets no
  // discovery and only cleared buttons.
  if (editor.ImageSize < firmware::kSmallestIdentifiedSize) {
    firmware::ClearFontButtons(editor, analysis.Id.Summary);
    return {};
  }
  switch (analysis.Id.Layout) {
  case firmware::SignatureLayout::Standard:
    if (FindFonts(editor, image, analysis, tables, context, survey)) {
      // Only the standard layout marks discovered fonts as savable.
      analysis.Db.DiscoveredFontsSavable = true;
      ShowDiscoveredFonts(editor, image, analysis, tables, context);
      return {};
    }
    return LookUpDatabase(editor, analysis, context);
  case firmware::SignatureLayout::Alternative:
    // These images have no database records: without discovered fonts only the buttons of
    // the previous image are cleared.
    if (FindFonts(editor, image, analysis, tables, context, survey)) {
      ShowDiscoveredFonts(editor, image, analysis, tables, context);
    } else {
      firmware::ClearFontButtons(editor, analysis.Id.Summary);
    }
    return {};
  case firmware::SignatureLayout::None:
    break;
  }
  // No known layout means no fonts, so flags and buttons are cleared.
  firmware::ClearFontButtons(editor, analysis.Id.Summary);
  editor.Flags = core::GlyphFlags{false, false, false};
  firmware::UpdateScriptButtons(analysis);
  return {};
}

} // namespace karvel::fonts
