#pragma once
// Font discovery as the font table sees it, and the refresh of both tables, the editor
// position and the "Font Area" summary after the fonts were found.

#include "core/EditorState.h"
#include "fonts/FontContext.h"

#include <cstdint>
#include <string_view>

namespace karvel::fonts {

// Runs font area discovery on the editor's image and gives sgFT the row count it leaves.
// Returns FontsFound.
bool DiscoverFonts(FontContext& ctx, std::int32_t baseShift, core::Color& infoBackground);

// Fills the font table, selects the default font, lists its sets, selects the set of the
// language's script and goes there, and shows the summary. Runs only when fonts were found.
void RefreshFontViews(FontContext& ctx, std::string_view langCode);

// The character-set base of the script a language pack stands for (0 for any other).
std::int32_t ScriptBase(std::string_view langCode);

} // namespace karvel::fonts
