#pragma once
// The ink "True Char Image" hides. Reading clears the columns at and beyond the stored width
// byte, so ink the image holds there is not in the working glyph, and the next write of the
// glyph stores paper in its place. The canvas hatches those cells and the width group counts
// them, so that nothing is lost unseen.

#include "core/EditorState.h"
#include "core/Image.h"
#include "core/Raster.h"

namespace karvel::views {

// The hatch's lines, light over paper.
constexpr core::Color kDroppedInkHatch = 0x8080FF;

// Whether the glyph cell (column, row 1..CharHeight) is one: "True Char Image" is on, the
// column is at or beyond the stored width byte, the record at CurOffset has ink there and the
// working glyph has paper.
bool DropsInk(const core::EditorState& state, const core::Image& image, int column, int row);
// How many cells are: the pixels the next write of the glyph clears.
int DroppedInkCount(const core::EditorState& state, const core::Image& image);

// Diagonal lines over the cell, inside its grid lines, leaving what it shows visible between
// them.
void HatchCell(core::Raster& canvas, const core::EditorState& state, int column, int row);
// Hatches every cell DropsInk names.
void DrawDroppedInk(core::Raster& canvas, const core::EditorState& state, const core::Image& image);

} // namespace karvel::views
