#pragma once
// Draws the zoomed glyph canvas, the 1:1 preview and the width row from the editor state,
// which it only reads. Cell (c, r) of the canvas covers pixels c*s..(c+1)*s across and
// r*s..(r+1)*s down, s being CanvasCellSize; row 0 is the width byte above the glyph rows.

#include "core/EditorState.h"
#include "core/Image.h"
#include "core/Message.h"
#include "core/Raster.h"
#include "views/CanvasLook.h"

#include <string>

namespace karvel::views {

constexpr int kCanvasWidth = 257;
constexpr int kCanvasHeight = 289;
constexpr int kReelSize = 38;

// Bits of the computed width in row 0 under "ACW calculation".
constexpr core::Color kWidthBitSet = 0x0000FF;
constexpr core::Color kWidthBitClear = 0x808080;
// The frame around the canvas while it holds strokes not yet written into the image
// (core::HoldsUnwrittenStrokes): Write keeps them, leaving the character drops them.
constexpr core::Color kUnwrittenFrame = 0x0000FF;
constexpr int kUnwrittenFrameWidth = 2;

// The texts of the "Char width:" group.
struct WidthTexts {
  core::Message Read;    // "Read:    " and the stored width byte at CurOffset
  core::Message Current; // "Current: " and the computed width
};

// Queries
WidthTexts WidthPanelTexts(const core::EditorState& state, const core::Image& image);

// Drawing
// One grid of cols x rows cells. Lines are drawn as by a pen moving to the start point and
// drawing to the end point, which it leaves out. A black grid of a format up to 32 wide
// gets double lines, and then its top border spans only the 8 cells of the width byte.
void DrawGridLines(core::Raster& canvas, const core::EditorState& state, int cols, int rows, core::Color pen);
// Paper, the background grid of the largest character, then the grid of the format.
void DrawCanvasGrid(core::Raster& canvas, const core::EditorState& state, const CanvasLook& look);
// Fills the cell under the point (x, y), leaving its grid lines and a margin visible.
void FillCell(core::Raster& canvas, const core::EditorState& state, int x, int y, core::Color color);
// Every cell of the current character; row 0 only without "ACW calculation" (with it,
// DrawWidthRow paints the width row).
void DrawCharCells(core::Raster& canvas, const core::EditorState& state, const CanvasLook& look);
// The 1:1 preview, centred in its frame; columns that would reach its right border are cut.
void DrawReel(core::Raster& reel, const core::EditorState& state, const CanvasLook& look);
// Under "ACW calculation", the computed width in the width row, its bits red and grey.
void DrawWidthRow(core::Raster& canvas, const core::EditorState& state);
// The whole canvas as the redraw after any change shows it: grid, cells, width row; returns
// the texts of the width group.
WidthTexts DrawCanvas(core::Raster& canvas, const core::EditorState& state, const CanvasLook& look,
                      const core::Image& image);

} // namespace karvel::views
