/*
 * Drives font discovery and the first listing after it. DiscoverFonts fills the area and sizes the
 * list. ListDiscoveredFonts then lists fonts and sets, selects a set row by language, moves the
 * editor there and summarises the area.
 */
#include "fonts/DiscoveredFonts.h"

#include "fonts/CharSetTable.h"
#include "fonts/FontAreaSummary.h"
#include "fonts/FontTable.h"
#include "fonts/ScriptButtons.h"
#include "fonts/TableSelection.h"

namespace karvel::fonts {

firmware::DiscoveryOutcome DiscoverFonts(FontContext& ctx, std::int32_t baseShift) {
  const firmware::DiscoveryOutcome outcome =
      firmware::DiscoverFontArea(ctx.image, ctx.platformFamily, baseShift, ctx.area, ctx.survey);
  // A NoFontTable outcome leaves the list unsized; every other outcome sizes it.
  if (outcome != firmware::DiscoveryOutcome::NoFontTable) {
    SizeFontList(ctx.area, ctx.listing);
  }
  return outcome;
}

std::int32_t ScriptBase(std::string_view langCode) {
  if (langCode == "gre") {
    return 0x380;
  }
  if (langCode == "rus") {
    return 0x400;
  }
  if (langCode == "ico") {
    return 0xE400;
  }
  return 0;
}

void ListDiscoveredFonts(FontContext& ctx, std::string_view langCode) {
  if (!ctx.area.FontsFound) {
    return;
  }
  ListFonts(ctx);
  SelectDefaultFont(ctx);
  ListFontSets(ctx);

  std::int32_t base = 0;
  // English and German take set row 1. Any other language takes the first row from 1 up whose base
  // equals its script base; when none matches, no row is selected here.
  if (langCode == "eng" || langCode == "ger") {
    SelectSetRow(ctx, 1);
  } else {
    base = ScriptBase(langCode);
    const auto& sets = ctx.listing.CharSetList;
    for (int r = 1; r < static_cast<int>(sets.size()); ++r) {
      if (sets[static_cast<std::size_t>(r)].Base == base) {
        SelectSetRow(ctx, r);
        break;
      }
    }
  }
  // Buttons are assigned with base 0 before GoToCharSet, and again after it with the script's
  // base, or 0x80 when the base is 0.
  AssignScriptFonts(ctx, 0);
  GoToCharSet(ctx);
  AssignScriptFonts(ctx, base != 0 ? base : 0x80);
  SummarizeFontArea(ctx);
}

} // namespace karvel::fonts
