#pragma once
// Moving through the image by pages of 32 characters: the step commands, the map clicks, the
// row-address clicks and the page reset. Every move is clamped to the image; nothing wraps.

#include "core/EditorState.h"

#include <string>
#include <string_view>
#include <vector>

namespace karvel::core {

// The eight offset steps of the navigation bar, four of them also in the Navigation menu.
enum class OffsetStep { MinusOne, PlusOne, MinusTwo, PlusTwo, MinusChar, PlusChar, MinusPage, PlusPage };

// The map: 4 columns of 8 cells, characters running down the columns.
constexpr int kMapColumns = 4;
constexpr int kMapRows = 8;

// The image offset of the character the map shows in cell (column, row): the page runs down
// each column, then on to the next.
inline std::int64_t ThumbOffset(const EditorState& state, int column, int row) {
  return static_cast<std::int64_t>(state.PageStart) +
         static_cast<std::int64_t>(state.CharSize()) * (kMapRows * column + row);
}

// A cell of the map: column 0..3 from the left, row 0..7 from the top.
struct MapCell {
  int Column = 0;
  int Row = 0;
  bool operator==(const MapCell&) const = default;
};

// Queries
// The byte step of an offset step in the current format.
int NavStepFor(const EditorState& state, OffsetStep step);
// True when the page start lies on a character boundary counted from the block start, so
// that the code labels mean something for the characters of the page.
bool PageAlignedWithBlock(const EditorState& state);
// The map cell of the current character, the one the map frames: ThumbOffset's inverse;
// cell (0, 0) when the current character is not a cell of the page.
MapCell CurrentMapCell(const EditorState& state);

// Changes
// Makes the first character of the page current, the one the map then frames.
void ResetMap(EditorState& state);
// The character format: width in whole bytes of 8 to 56 pixels, height 2 to 48 rows (values
// outside are brought into range), then the first character of the page is current.
void SetCharFormat(EditorState& state, int width, int height);
// Moves the page by NavStep, clamped to the image, then resets the map.
void StepPage(EditorState& state);
// Sets NavStep for the offset step and steps the page.
void Navigate(EditorState& state, OffsetStep step);
// The character of a map cell becomes current.
void MakeMapCellCurrent(EditorState& state, MapCell cell);
// The page starts at the character of a map cell, which becomes current; refused (false) when
// that page would run past the end of the image.
bool StartPageAtMapCell(EditorState& state, MapCell cell);
// A click on row `row` of the row-address column showing `text`: starts the page at that
// glyph row's offset when a whole page fits from there. Returns false when the click did
// nothing at all (the map is then left as it was).
bool StartPageAtRowAddress(EditorState& state, int row, std::string_view text);

} // namespace karvel::core
