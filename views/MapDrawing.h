#pragma once
// Draws the map of the page: 32 thumbnails in 4 columns of 8, the grey grid and the red
// frame of the current cell. Each thumbnail shows the raw record bytes, the width byte in
// its top row, shaded by where the bytes lie (inside the image, past its end, in the block).

#include "core/Document.h"
#include "core/EditorState.h"
#include "core/Image.h"
#include "core/Raster.h"

#include <cstdint>
#include <span>

namespace karvel::views {

constexpr core::Color kMapBackground = 0xC0C0C0;
constexpr core::Color kMapGrid = 0x808080;
constexpr core::Color kMapHighlight = 0x0000FF;
constexpr core::Color kThumbInside = 0xE0D0D0;
constexpr core::Color kThumbPastEnd = 0xC0C0C0;
constexpr core::Color kThumbInBlock = 0xF0F0E0;
constexpr core::Color kThumbBeyondWidth = 0xFFC0C0;

// The scratch surface one thumbnail is composed in: the widest and tallest record fits.
constexpr int kThumbBitmapWidth = 56;
constexpr int kThumbBitmapHeight = 48;

// Colour class of a thumbnail row.
enum class ThumbShade : std::uint8_t { Inside = 0, PastEnd = 1, InBlock = 2 };

// Queries
// The colour of one digit of a thumbnail row text: '1' set, '2' beyond the true width
// (only drawn as such with "Test"), anything else clear in the row's shade.
core::Color ThumbColor(char digit, ThumbShade shade, bool test);
// The full-size picture of the record at pos, before cropping and zooming.
core::Raster ComposeThumb(const core::EditorState& state, const core::Image& image, std::int64_t pos);
// The whole map as it stands for the state: thumbnails, grid and highlighted cell.
core::Raster RenderMap(const core::EditorState& state, const core::Image& image);

// Drawing into the 133 x 273 map
void DrawMapGrid(core::Raster& map);
// Frames the cell (column, row) over the grid lines around it.
void HighlightMapCell(core::Raster& map, int column, int row, core::Color color);
// The thumbnail of the record at pos in cell (column, row): characters up to 16 x 16 show
// as 16 x 16 pixels, doubled with "Zoom x2"; larger ones show their top-left 32 x 32 at 1:1.
void DrawThumb(core::Raster& map, const core::EditorState& state, const core::Image& image, int column,
               int row, std::int64_t pos);
void DrawMapPage(core::Raster& map, const core::EditorState& state, const core::Image& image);
// Draws again the thumbnails of the page whose records hold any of the changed bytes;
// returns false when none does (the change lies off the page).
bool DrawThumbsHolding(core::Raster& map, const core::EditorState& state, const core::Image& image,
                       std::span<const core::ByteRange> changed);

} // namespace karvel::views
