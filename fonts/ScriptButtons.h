#pragma once
// Fills the twelve font buttons from the analysed fonts for one script (a 128-code-point
// block): the left column with the fonts of the script, the right one with basic Latin,
// and names the columns in the labels above them.

#include "fonts/FontContext.h"

#include <cstdint>
#include <string>

namespace karvel::fonts {

// Queries
// The language-pack code of the left button column for the block at base, e.g. "cyr" for 0x400; any
// block without one is named by its base as 4 upper-case hexadecimal digits.
std::string ScriptCode(std::int32_t base);

// Changes
// Fills one column with the character fonts holding the block at base: the right column
// (bt7..bt12) for base 0, the left one (bt1..bt6) for any other. Six fonts at most.
void AssignScriptFonts(FontContext& ctx, std::int32_t base);
// Fills the left column with the numbers fonts holding the block at base.
void AssignNumberFonts(FontContext& ctx, std::int32_t base);
// The right mouse button on the set table: the buttons follow the selected set, which stays selected.
void FollowSelectedSet(FontContext& ctx);

} // namespace karvel::fonts
