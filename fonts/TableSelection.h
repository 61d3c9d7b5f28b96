#pragma once
// Row selection in the font table and the character-set table. A click runs the table's
// handler every time; selecting a row from code or the keyboard runs it only when the
// selected row changes.

#include "fonts/FontContext.h"

namespace karvel::fonts {

// What a click on a font row does (its sets listed), a double click on it (also the
// selected set applied), and a double click on a set row (the selected set applied).
void ShowFontSets(FontContext& ctx);
void ShowFontSetsAndGo(FontContext& ctx);
void GoToSelectedSet(FontContext& ctx);

// A mouse click on data row `row`; rows outside the table are ignored. Returns true when
// the handler ran.
bool ChooseFontRow(FontContext& ctx, int row);
bool ChooseSetRow(FontContext& ctx, int row);
// A double click on data row `row` of the font table: the click, then the selected set is applied.
bool ChooseFontRowAndGo(FontContext& ctx, int row);
// Selecting row `row` by program or keyboard. Returns true when the handler ran.
bool SelectFontRow(FontContext& ctx, int row);
bool SelectSetRow(FontContext& ctx, int row);

// Selects the font shown first: row 3 for "x65" or a first font of height 29 or 8, else
// row 2; a table with fewer fonts selects its last one.
void SelectDefaultFont(FontContext& ctx);

} // namespace karvel::fonts
