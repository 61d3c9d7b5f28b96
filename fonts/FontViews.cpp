/*
 * Connects discovery to the tables. DiscoverFonts sizes the font grid when DiscoverFontArea
 * returns true, and RefreshFontViews fills both tables, selects a set by language, moves the
 * editor there and shows the summary.
 */
#include "fonts/FontViews.h"

#include "firmware/FontDiscovery.h"
#include "fonts/CharSetTable.h"
#include "fonts/FontAreaSummary.h"
#include "fonts/FontTable.h"
#include "fonts/ScriptButtons.h"
#include "fonts/TableSelection.h"

namespace karvel::fonts {

bool DiscoverFonts(FontContext& ctx, std::int32_t baseShift, core::Color& infoBackground) {
  if (firmware::DiscoverFontArea(ctx.image, ctx.platformFamily, baseShift, ctx.area, infoBackground)) {
    SetFontTableRows(ctx.area, ctx.tables);
  }
  return ctx.area.FontsFound;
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

void RefreshFontViews(FontContext& ctx, std::string_view langCode) {
  if (!ctx.area.FontsFound) {
    return;
  }
  FillFontTable(ctx);
  SelectDefaultFont(ctx);
  FillCharSetTable(ctx);

  // English and German take set row 1. Any other code takes the first row whose Base equals
  // ScriptBase, and if no row matches, the selection SetFirstCode left stays.
  std::int32_t base = 0;
  if (langCode == "eng" || langCode == "ger") {
    SelectSetRow(ctx, 1);
  } else {
    base = ScriptBase(langCode);
    const auto& sets = ctx.tables.CharSetList;
    for (int r = 1; r < static_cast<int>(sets.size()); ++r) {
      if (sets[static_cast<std::size_t>(r)].Base == base) {
        SelectSetRow(ctx, r);
        break;
      }
    }
  }
  AssignScriptFonts(ctx, 0);
  GoToCharSet(ctx);
  // Script fonts are assigned first at 0 and then, after the move, at the script base, or 0x80
  // when the base is 0.
  AssignScriptFonts(ctx, base != 0 ? base : 0x80);
  ShowFontAreaSummary(ctx);
}

} // namespace karvel::fonts
