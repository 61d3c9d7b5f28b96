/*
 * Turns table clicks and programmatic row choices into changes of ctx.listing. Each path checks
 * the row, stores it, then lists the font's sets, applies the selected set, or both. Choose
 * functions run for any valid row, and Select functions run only when the row differs from the
 * current one.
 */
#include "fonts/TableSelection.h"

#include "fonts/CharSetTable.h"

#include <algorithm>

namespace karvel::fonts {
namespace {

// A table click chooses the font there while a font button stays selected; with none
// selected there is no button's choice to take over.
void ChooseInTable(core::EditorState& editor) {
  // 255 means that no font button is selected.
  if (editor.FontSlot != 255) {
    editor.LastFontChoice = core::FontChoice::Table;
  }
}

bool ValidRow(int rows, int row) {
  // Rows are 1-based, so a table with 0 rows accepts none.
  return row >= 1 && row <= rows;
}

} // namespace

void ShowFontSets(FontContext& ctx) {
  ChooseInTable(ctx.editor);
  ListFontSets(ctx);
}

void ShowFontSetsAndGo(FontContext& ctx) {
  ShowFontSets(ctx);
  GoToCharSet(ctx);
}

void GoToSelectedSet(FontContext& ctx) {
  ChooseInTable(ctx.editor);
  GoToCharSet(ctx);
}

bool ChooseFontRow(FontContext& ctx, int row) {
  if (!ValidRow(ctx.listing.FontRows(), row)) {
    return false;
  }
  ctx.listing.FontRow = row;
  ShowFontSets(ctx);
  return true;
}

bool ChooseSetRow(FontContext& ctx, int row) {
  if (!ValidRow(ctx.listing.SetRows(), row)) {
    return false;
  }
  ctx.listing.SetRow = row;
  GoToSelectedSet(ctx);
  return true;
}

bool ChooseFontRowAndGo(FontContext& ctx, int row) {
  if (!ValidRow(ctx.listing.FontRows(), row)) {
    return false;
  }
  ctx.listing.FontRow = row;
  ShowFontSetsAndGo(ctx);
  return true;
}

bool SelectFontRow(FontContext& ctx, int row) {
  if (!ValidRow(ctx.listing.FontRows(), row) || row == ctx.listing.FontRow) {
    return false;
  }
  ctx.listing.FontRow = row;
  ShowFontSets(ctx);
  return true;
}

bool SelectSetRow(FontContext& ctx, int row) {
  if (!ValidRow(ctx.listing.SetRows(), row) || row == ctx.listing.SetRow) {
    return false;
  }
  ctx.listing.SetRow = row;
  GoToSelectedSet(ctx);
  return true;
}

void SelectDefaultFont(FontContext& ctx) {
  int row = 2;
  if (ctx.platformFamily == "x65") {
    row = 3;
  } else if (const int h = ctx.area.Font(1).Height; h == 29 || h == 8) {
    row = 3;
  }
  // With one font row this selects row 1. With no rows it still asks for row 1, which
  // SelectFontRow then rejects.
  SelectFontRow(ctx, std::min(row, std::max(1, ctx.listing.FontRows())));
}

} // namespace karvel::fonts
