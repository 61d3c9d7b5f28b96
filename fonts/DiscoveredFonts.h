#pragma once
// Font discovery into the font listing, and after the fonts were found the listing of fonts
// and sets, the editor position and the figures of the font area.

#include "firmware/FontDiscovery.h"
#include "fonts/FontContext.h"

#include <cstdint>
#include <string_view>

namespace karvel::fonts {

// Runs font area discovery on the editor's image and sizes the font list as it leaves it.
firmware::DiscoveryOutcome DiscoverFonts(FontContext& ctx, std::int32_t baseShift);

// Lists the fonts, selects the default font, lists its sets, selects the set of the
// language's script and goes there, and sums up the area. Runs only when fonts were found.
void ListDiscoveredFonts(FontContext& ctx, std::string_view langCode);

// The character-set base of the script a language pack stands for (0 for any other).
std::int32_t ScriptBase(std::string_view langCode);

} // namespace karvel::fonts
