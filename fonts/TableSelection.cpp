#include "fonts/TableSelection.h"

#include "fonts/CharSetTable.h"

#include <algorithm>

namespace karvel::fonts {
namespace {

// A table click shows the selected font button's caption plain; the button stays selected.
void PlainFontStep(core::EditorState& editor) {
  if (editor.FontSlot != 255) {
    editor.FontSlotPlain = true;
  }
}

bool ValidRow(const GridState& grid, int row) {
  return row >= 1 && row <= grid.DataRows();
}

} // namespace

void ShowFontSets(FontContext& ctx) {
  PlainFontStep(ctx.editor);
  FillCharSetTable(ctx);
}

void ShowFontSetsAndGo(FontContext& ctx) {
  ShowFontSets(ctx);
  GoToCharSet(ctx);
}

void GoToSelectedSet(FontContext& ctx) {
  PlainFontStep(ctx.editor);
  GoToCharSet(ctx);
}

bool ChooseFontRow(FontContext& ctx, int row) {
  if (!ValidRow(ctx.tables.sgFT, row)) {
    return false;
  }
  ctx.tables.sgFT.Selected = row;
  ShowFontSets(ctx);
  return true;
}

bool ChooseSetRow(FontContext& ctx, int row) {
  if (!ValidRow(ctx.tables.sgFS, row)) {
    return false;
  }
  ctx.tables.sgFS.Selected = row;
  GoToSelectedSet(ctx);
  return true;
}

bool ChooseFontRowAndGo(FontContext& ctx, int row) {
  if (!ValidRow(ctx.tables.sgFT, row)) {
    return false;
  }
  ctx.tables.sgFT.Selected = row;
  ShowFontSetsAndGo(ctx);
  return true;
}

bool SelectFontRow(FontContext& ctx, int row) {
  if (!ValidRow(ctx.tables.sgFT, row) || row == ctx.tables.sgFT.Selected) {
    return false;
  }
  ctx.tables.sgFT.Selected = row;
  ShowFontSets(ctx);
  return true;
}

bool SelectSetRow(FontContext& ctx, int row) {
  if (!ValidRow(ctx.tables.sgFS, row) || row == ctx.tables.sgFS.Selected) {
    return false;
  }
  ctx.tables.sgFS.Selected = row;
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
  SelectFontRow(ctx, std::min(row, std::max(1, ctx.tables.sgFT.DataRows())));
}

} // namespace karvel::fonts
