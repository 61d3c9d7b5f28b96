#pragma once
// Going to one glyph from outside the map (the overview, Go to Character): the font and set
// are chosen as a click in their tables chooses them, then the glyph becomes the current
// character with its codes shown, as a click on the map makes it.

#include <cstdint>

namespace karvel::ui {

class EditorSession;

// The glyph whose record starts at offset in set setRow of font fontRow. False when the
// tables hold no such font or set; the editor then stays where it was.
bool GoToGlyphInEditor(EditorSession& session, int fontRow, int setRow, std::int64_t offset);
// The glyph of code in the selected font: the first set, in table order, that holds it. False
// when no set of the font holds it.
bool GoToCharacter(EditorSession& session, std::int32_t code);

} // namespace karvel::ui
