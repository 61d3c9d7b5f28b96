#pragma once
// Draws the zoomed glyph canvas, the 1:1 preview and the width row from the editor state.
// Cell (c, r) of the canvas covers pixels c*CellSize..(c+1)*CellSize across and
// r*CellSize..(r+1)*CellSize down; row 0 is the width byte above the glyph rows.

#include "core/EditorState.h"
#include "core/Image.h"
#include "core/Raster.h"

#include <string>

namespace karvel::core {

constexpr int kCanvasWidth = 257;
constexpr int kCanvasHeight = 289;
constexpr int kReelSize = 38;

// System colour of shaded button edges, the pen of the faint background grid.
constexpr Color kButtonShadow = 0x80000010;
// Bits of the computed width in row 0 under "ACW calculation".
constexpr Color kWidthBitSet = 0x0000FF;
constexpr Color kWidthBitClear = 0x808080;
// The frame around the canvas while it holds strokes not yet written into the image
// (core::HoldsUnwrittenStrokes): Write keeps them, leaving the character drops them.
constexpr Color kUnwrittenFrame = 0x0000FF;
constexpr int kUnwrittenFrameWidth = 2;

// The texts of the "Char width:" group.
struct WidthTexts {
  std::string Read;    // "Read:    " and the stored width byte at CurOffset
  std::string Current; // "Current: " and the computed width
};

// Queries
WidthTexts WidthPanelTexts(const EditorState& state, const Image& image);

// Drawing
// One grid of cols x rows cells. Lines are drawn as by a pen moving to the start point and
// drawing to the end point, which it leaves out. A black grid of a format up to 32 wide
// gets double lines, and then its top border spans only the 8 cells of the width byte.
void DrawGridLines(Raster& canvas, const EditorState& state, int cols, int rows, Color pen);
// Paper, the background grid of the largest character, then the grid of the format.
void DrawCanvasGrid(Raster& canvas, const EditorState& state);
// Fills the cell under the point (x, y), leaving its grid lines and a margin visible.
void FillCell(Raster& canvas, const EditorState& state, int x, int y, Color color);
// Every cell of the current character; row 0 only without "ACW calculation" (with it,
// ShowWidthPanel paints the width row).
void DrawCharCells(Raster& canvas, const EditorState& state);
// The 1:1 preview, centred in its frame; columns that would reach its right border are cut.
void DrawReel(Raster& reel, const EditorState& state);

// Changes
// Applies the automatic width to CharImage, paints the width row in red and grey under
// "ACW calculation" and returns the texts of the width group.
WidthTexts ShowWidthPanel(Raster& canvas, EditorState& state, const Image& image);
// The whole canvas as the redraw after any change shows it: grid, cells, width row.
WidthTexts DrawCanvas(Raster& canvas, EditorState& state, const Image& image);

} // namespace karvel::core
