/*
 * Runs the script quick-switch buttons in one of two modes, chosen by ctx.area.FontsFound. With
 * fonts found, each button works on a copy of the context that points at this analysis's labels
 * and phone model. It then selects the default font and the script's set, applies that set and
 * fills the buttons. Without fonts, it changes analysis.Db's language code and loads that pack,
 * which reassigns the buttons and resets the map.
 */
#include "fonts/ScriptSwitches.h"

#include "core/Navigation.h"
#include "firmware/CompanionFiles.h"
#include "fonts/CharSetTable.h"
#include "fonts/DiscoveredFonts.h"
#include "fonts/ScriptButtons.h"
#include "fonts/TableSelection.h"

#include <string>

namespace karvel::fonts {
namespace {

using firmware::Analysis;
using firmware::RecordResult;

// SwitchToNumbers selects the first numbers font of this height.
constexpr int kNumbersFontHeight = 8;

// The context the buttons fill: the labels and the phone model of this analysis.
FontContext WithAnalysis(const FontContext& ctx, Analysis& analysis) {
  // This is a copy, so the caller's context keeps its own db and phone model.
  FontContext c = ctx;
  c.db = &analysis.Db;
  c.phoneModel = analysis.Id.PhoneModel;
  return c;
}

void SelectSetWithBase(FontContext& ctx, std::int32_t base) {
  const auto& sets = ctx.listing.CharSetList;
  // Rows run from 1 up to both the end of the list and the table's row count. With no match, the
  // selection stays as it was.
  for (int r = 1; r < static_cast<int>(sets.size()) && r <= ctx.listing.SetRows(); ++r) {
    if (sets[static_cast<std::size_t>(r)].Base == base) {
      SelectSetRow(ctx, r);
      return;
    }
  }
}

void ShowScriptFonts(FontContext& ctx, std::int32_t base) {
  // The font is chosen first, because the set rows searched belong to the font that is listed.
  SelectDefaultFont(ctx);
  SelectSetWithBase(ctx, base);
  GoToCharSet(ctx);
  AssignScriptFonts(ctx, base);
}

// Cyrillic and Greek open their pack whether or not it exists, so that a missing one is
// reported; Icons and Numbers pass over a missing pack in silence.
RecordResult SwitchPack(FontContext& ctx, Analysis& analysis, const std::string& code, bool onlyIfPresent) {
  firmware::DatabaseState& db = analysis.Db;
  // Already on this pack with English off, so there is nothing to load.
  if (db.LangCode == code && db.EnglishMark == " ") {
    return {};
  }
  // The code is stored before the existence check, so a missing Icons or Numbers pack still leaves
  // LangCode changed.
  db.LangCode = code;
  db.EnglishMark = " ";
  if (onlyIfPresent && !firmware::RegularFileExists(firmware::DatabasePath(ctx.analysis.AppDir, code))) {
    return {};
  }
  return LoadLanguagePack(ctx.editor, analysis, ctx.analysis);
}

// Cyrillic, Greek and Icons: the script's set and fonts, or its language pack.
RecordResult ScriptButton(FontContext& ctx, Analysis& analysis, const std::string& code, bool onlyIfPresent) {
  if (!ctx.area.FontsFound) {
    return SwitchPack(ctx, analysis, code, onlyIfPresent);
  }
  FontContext c = WithAnalysis(ctx, analysis);
  ShowScriptFonts(c, ScriptBase(code));
  return {};
}

} // namespace

RecordResult LoadLanguagePack(core::EditorState& editor, Analysis& analysis,
                              const firmware::AnalysisContext& context) {
  firmware::DatabaseState& db = analysis.Db;
  const std::string path = firmware::DatabasePath(context.AppDir, db.LangCode);
  // The label is set before loading, so it names the pack even when the load fails.
  db.LeftColumnCode.Text = db.LangCode;
  db.LeftColumnCode.Visible = true;
  RecordResult result =
      firmware::LoadFirmwareRecord(path, firmware::RecordMode::Database, editor, analysis, context);
  if (!result.ok) {
    return result;
  }
  // Lookup, script buttons and the map are refreshed only after a successful load.
  firmware::FinishDatabaseLookup(editor, analysis);
  firmware::UpdateScriptButtons(analysis);
  core::ResetMap(editor);
  return result;
}

RecordResult SwitchToCyrillic(FontContext& ctx, Analysis& analysis) {
  return ScriptButton(ctx, analysis, "rus", false);
}

RecordResult SwitchToGreek(FontContext& ctx, Analysis& analysis) {
  return ScriptButton(ctx, analysis, "gre", false);
}

RecordResult SwitchToIcons(FontContext& ctx, Analysis& analysis) {
  return ScriptButton(ctx, analysis, "ico", true);
}

RecordResult SwitchToNumbers(FontContext& ctx, Analysis& analysis) {
  if (!ctx.area.FontsFound) {
    return SwitchPack(ctx, analysis, "num", true);
  }
  FontContext c = WithAnalysis(ctx, analysis);
  for (int k = 1; k <= c.listing.FontRows(); ++k) {
    if (c.listing.Kind(k) == 'N' && c.area.Font(k).Height == kNumbersFontHeight) {
      SelectFontRow(c, k);
      break;
    }
  }
  // Set row 1 is selected whether or not a numbers font of this height was found.
  SelectSetRow(c, 1);
  GoToCharSet(c);
  AssignNumberFonts(c, 0);
  return {};
}

RecordResult SwitchToEnglish(FontContext& ctx, Analysis& analysis) {
  if (ctx.area.FontsFound) {
    FontContext c = WithAnalysis(ctx, analysis);
    SelectDefaultFont(c);
    SelectSetRow(c, 1);
    GoToCharSet(c);
    // 0x80 goes first and 0 second, so the second call's eng and lat1 labels are the ones that
    // remain.
    AssignScriptFonts(c, 0x80);
    AssignScriptFonts(c, 0);
    return {};
  }
  firmware::DatabaseState& db = analysis.Db;
  if (db.EnglishMark == "eng") {
    return {};
  }
  // Without a matched database, the Greek pack is tried. If that pack is missing, or it loads
  // without a match, English is not turned on.
  if (!db.DbMatched) {
    db.LangCode = "gre";
    if (!firmware::RegularFileExists(firmware::DatabasePath(ctx.analysis.AppDir, db.LangCode))) {
      return {};
    }
    RecordResult result = LoadLanguagePack(ctx.editor, analysis, ctx.analysis);
    if (!result.ok || !db.DbMatched) {
      return result;
    }
  }
  db.EnglishMark = "eng";
  firmware::UpdateScriptButtons(analysis);
  core::EditorState& editor = ctx.editor;
  // bt7 becomes the selected button, and its font the one in force.
  editor.FontSlot = 7;
  editor.LastFontChoice = core::FontChoice::Button;
  db.UnicodeMark.Visible = false;
  // Button 7 heads the right column, and its font offset and format become the page start and
  // character format.
  const core::FontButton& font = editor.FontButtons[7];
  editor.PageStart = font.FontOffset;
  core::SetCharFormat(editor, font.FormatWidth, font.FormatHeight);
  return {};
}

} // namespace karvel::fonts
