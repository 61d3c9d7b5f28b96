#pragma once
// The texts the overview shows for a glyph in its tool tip: the character with its code and
// Unicode name. Names come from ICU's character database.

#include <cstdint>
#include <string>

namespace karvel::views {

// "CYRILLIC CAPITAL LETTER ZHE"; the ICU name of a control character or an unassigned code
// ("<control-0007>", "<unassigned-0378>") when it has no proper one; empty outside Unicode.
std::string UnicodeName(std::int32_t code);
// The character itself in UTF-8; empty for codes that are not characters (surrogates,
// controls, past U+10FFFF) and would show as nothing or garble the tip.
std::string CharacterText(std::int32_t code);
// "Ж  U+0416  CYRILLIC CAPITAL LETTER ZHE", the character left out where it has no text.
std::string GlyphToolTip(std::int32_t code);

} // namespace karvel::views
