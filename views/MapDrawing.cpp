/*
 * Renders the page map into a Raster. RenderMap fills the background, then draws the thumbnails,
 * the grid and the current cell's frame, in that order so that the grid and the frame lie over the
 * thumbnail edges. ComposeThumb builds each thumbnail at full size as rows of '0', '1' and '2'
 * digit text, which ThumbColor turns into pixels. DrawThumb then crops and zooms it into its cell.
 * DrawThumbsHolding redraws only the cells whose records overlap changed byte ranges, updating the
 * map without a full render.
 */
#include "views/MapDrawing.h"

#include "views/MapGeometry.h"
#include "views/WindowColors.h"

#include "core/BitText.h"
#include "core/EditSteps.h"
#include "core/Navigation.h"

#include <algorithm>
#include <string>

namespace karvel::views {

using core::BinStr;
using core::ByteRange;
using core::Color;
using core::CurrentMapCell;
using core::EditorState;
using core::Image;
using core::kMapColumns;
using core::kMapRows;
using core::MapCell;
using core::Raster;
using core::ThumbOffset;
using core::Touches;
using core::ZeroStr;

namespace {

// Both block ends are inclusive.
bool InBlock(const EditorState& state, std::int64_t offset) {
  return state.BlockStart <= offset && offset <= state.BlockEnd;
}

void PaintRow(Raster& thumb, int row, const std::string& text, ThumbShade shade, bool test) {
  for (std::size_t c = 0; c < text.size(); ++c) {
    thumb.SetPixel(static_cast<int>(c), row, ThumbColor(text[c], shade, test));
  }
}

// Bits of the glyph row whose bytes follow `a`: a + 1 .. a + BytesPerRow. Bytes at or past
// the end of the image read as 0.
std::string GlyphRowText(const EditorState& state, const Image& image, std::int64_t a) {
  // A row whose preceding byte lies at or past the image end becomes CharWidth zeros; other rows
  // build BytesPerRow * 8 digits.
  if (a >= state.ImageSize) {
    return ZeroStr(state.CharWidth);
  }
  std::string text;
  for (int b = 1; b <= state.BytesPerRow(); ++b) {
    text += BinStr(image.ByteAt(a + b));
  }
  return text;
}

} // namespace

Color ThumbColor(char digit, ThumbShade shade, bool test) {
  // Without test, a '2' is painted as a clear digit in the row's shade.
  if (digit == '2' && test) {
    return kThumbBeyondWidth;
  }
  if (digit == '1') {
    return kBlack;
  }
  switch (shade) {
  case ThumbShade::InBlock:
    return kThumbInBlock;
  case ThumbShade::PastEnd:
    return kThumbPastEnd;
  case ThumbShade::Inside:
    break;
  }
  return kThumbInside;
}

Raster ComposeThumb(const EditorState& state, const Image& image, std::int64_t pos) {
  Raster thumb(kThumbBitmapWidth, kThumbBitmapHeight, kMapBackground);
  const int width = state.CharWidth;
  const int bytesPerRow = state.BytesPerRow();
  const bool test = state.Options.Test;
  // The byte at pos is the record's width byte; its row shows zeros when width bytes are hidden or
  // the record lies beyond the image.
  const bool pastEnd = pos >= state.ImageSize;

  const std::uint8_t widthByte = image.ByteAt(pos);
  std::string text = state.Flags.HideWidthBytes || pastEnd ? ZeroStr(8) : BinStr(widthByte);
  // For multi-byte rows, the width byte's 8 digits are padded with zeros to the character width:
  // width 16 gives 8 + 8 digits.
  if (bytesPerRow > 1) {
    text += ZeroStr(width - 8);
  }
  ThumbShade shade = ThumbShade::Inside;
  if (pastEnd) {
    shade = ThumbShade::PastEnd;
  }
  // Block membership wins over past-end shading because it is tested last.
  if (InBlock(state, pos)) {
    shade = ThumbShade::InBlock;
  }
  PaintRow(thumb, 0, text, shade, test);

  // The width byte's value is the glyph's true width; the columns from it up to CharWidth are the
  // ones rewritten below.
  const int trueWidth = widthByte;
  for (int r = 1; r <= state.CharHeight; ++r) {
    // Row r's bytes follow a. With 2 bytes per row, row 1 reads pos+1..pos+2 and row 3 reads
    // pos+5..pos+6.
    const std::int64_t a = pos + static_cast<std::int64_t>(r - 1) * bytesPerRow;
    shade = ThumbShade::Inside;
    // A row counts as past the end when its last byte, a + bytesPerRow, is at or beyond ImageSize.
    if (a + bytesPerRow >= state.ImageSize) {
      shade = ThumbShade::PastEnd;
    }
    if (InBlock(state, a)) {
      shade = ThumbShade::InBlock;
    }
    text = GlyphRowText(state, image, a);
    if (trueWidth < width) {
      // A width that is no multiple of 8 is wider than the row's bytes: mark only their bits.
      const int last = std::min(width, static_cast<int>(text.size()));
      // Example: true width 5 in an 8-wide character rewrites digits 5..7. TrueCharImage clears
      // them first, so under Test all of them then become '2'.
      for (int c = trueWidth; c < last; ++c) {
        char& digit = text[static_cast<std::size_t>(c)];
        if (state.Flags.TrueCharImage) {
          digit = '0';
        }
        if (test && digit == '0') {
          digit = '2';
        }
      }
    }
    PaintRow(thumb, r, text, shade, test);
  }
  return thumb;
}

void DrawThumb(Raster& map, const EditorState& state, const Image& image, int column, int row,
               std::int64_t pos) {
  const Raster thumb = ComposeThumb(state, image, pos);
  // A 32 x 32 crop at 1:1 already fills the 33 x 34 cell, so zoom is forced off there; 16 doubled
  // gives the same 32 pixels.
  int zoom = state.Options.Zoomx2 ? 2 : 1;
  int crop = 16;
  if (state.CharHeight > 16 || state.CharWidth > 16) {
    crop = 32;
    zoom = 1;
  }
  // The crop reads the top-left of the 56 x 48 scratch surface, which always holds 32 x 32.
  Raster cropped(crop, crop);
  for (int y = 0; y < crop; ++y) {
    for (int x = 0; x < crop; ++x) {
      cropped.SetPixel(x, y, thumb.Pixel(x, y));
    }
  }
  Raster shown(crop * zoom, crop * zoom);
  cropped.StretchNearest(shown);
  // The +1 places the thumbnail just inside the grid lines at the cell's left and top.
  const int left = kMapCellWidth * column + 1;
  const int top = kMapCellHeight * row + 1;
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      map.SetPixel(left + x, top + y, shown.Pixel(x, y));
    }
  }
}

namespace {

// Draws the thumbnails whose offsets wanted accepts; true when it drew any.
template <class Wanted>
bool DrawThumbsWhere(Raster& map, const EditorState& state, const Image& image, Wanted wanted) {
  bool drawn = false;
  for (int i = 0; i < kMapColumns; ++i) {
    for (int j = 0; j < kMapRows; ++j) {
      const std::int64_t pos = ThumbOffset(state, i, j);
      if (wanted(pos)) {
        DrawThumb(map, state, image, i, j, pos);
        drawn = true;
      }
    }
  }
  return drawn;
}

} // namespace

void DrawMapPage(Raster& map, const EditorState& state, const Image& image) {
  // Draws every cell of the page, with no filter.
  DrawThumbsWhere(map, state, image, [](std::int64_t) { return true; });
}

bool DrawThumbsHolding(Raster& map, const EditorState& state, const Image& image,
                       std::span<const ByteRange> changed) {
  // A cell is redrawn when its record of CharSize bytes from pos overlaps any changed range.
  return DrawThumbsWhere(map, state, image,
                         [&](std::int64_t pos) { return Touches(changed, pos, state.CharSize()); });
}

void DrawMapGrid(Raster& map) {
  // As on the canvas, a line leaves out its end point: the lines run to y 272 and x 132, so
  // the bottom-right corner pixel stays background.
  for (int n = 0; n <= kMapColumns; ++n) {
    // Lines at x = 0, 33, ..., 132 and y = 0, 34, ..., 272 bound the cells.
    map.VLine(kMapCellWidth * n, 0, kMapHeight - 2, kMapGrid);
  }
  for (int n = 0; n <= kMapRows; ++n) {
    map.HLine(0, kMapWidth - 2, kMapCellHeight * n, kMapGrid);
  }
}

void HighlightMapCell(Raster& map, int column, int row, Color color) {
  const int left = kMapCellWidth * column;
  const int top = kMapCellHeight * row;
  // The frame starts on the cell's left and top grid lines and spans kMapCellWidth + 1 by
  // kMapCellHeight + 1.
  map.FrameRect(left, top, left + kMapCellWidth + 1, top + kMapCellHeight + 1, color);
}

Raster RenderMap(const EditorState& state, const Image& image) {
  Raster map(kMapWidth, kMapHeight, kMapBackground);
  DrawMapPage(map, state, image);
  DrawMapGrid(map);
  const MapCell current = CurrentMapCell(state);
  // Highlighting last keeps the frame above the grid lines.
  HighlightMapCell(map, current.Column, current.Row, kMapHighlight);
  return map;
}

} // namespace karvel::views
