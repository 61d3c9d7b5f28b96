#pragma once
// A glyph set as a PNG sheet that any paint program can edit, and the sheet read back. The
// layout is fixed so that scripts can rely on it: 16 cells a row in code order, each cell
// W x (H + 1) pixels times the scale, framed by 1-pixel grey lines. A cell's first row is the
// width strip (the first min(width byte, W) columns red, the rest light grey), its other rows
// the glyph (ink black, paper white). Cells past the last glyph are white.

#include "core/Image.h"
#include "core/Raster.h"
#include "core/Result.h"
#include "fonts/SetGlyphs.h"

#include <cstdint>
#include <span>
#include <vector>

namespace karvel::files {

inline constexpr int kSheetColumns = 16;
inline constexpr int kMinSheetScale = 1;
inline constexpr int kMaxSheetScale = 10;
inline constexpr int kDefaultSheetScale = 4;

struct SheetSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const SheetSize&) const = default;
};

// The size of the sheet of count glyphs of a width x height format at the scale.
SheetSize GlyphSheetSize(int width, int height, int count, int scale);

// The sheet of the glyphs (in code order) of a width x height format; scale 1..10.
core::Raster DrawGlyphSheet(std::span<const fonts::GlyphRecord> glyphs, int width, int height, int scale);

// One glyph drawn as a cell of the sheet, alone in its grey frame, at a scale of 1..10: how
// the windows show a glyph beside another.
core::Raster DrawGlyphCell(const fonts::GlyphRecord& glyph, int width, int height, int scale);

// Marks the baseline in every cell of a sheet drawn at scale: the paper pixels of the last
// pixel row of glyph row baseline - 1 (of the width strip at baseline 0) turn blue.
void MarkSheetBaseline(core::Raster& sheet, int width, int height, int baseline, int scale);

// The glyphs the sheet shows, one for each of current (the set's glyphs as they are now). The
// scale comes from the sheet's width. A width byte is kept when the strip shows
// min(width byte, width) red blocks, so a width byte above the width survives a round trip.
core::Result<std::vector<fonts::GlyphRecord>>
ReadGlyphSheet(const core::Raster& sheet, std::span<const fonts::GlyphRecord> current, int width, int height);

// The sheet of a set of the image as the bytes of a PNG file.
std::vector<std::uint8_t> SetSheetPng(const core::Image& image, const fonts::GlyphSet& set, int scale);
// The glyphs of a set of the image as a PNG file's sheet shows them; the error says what is
// wrong when the bytes are no readable PNG or the sheet does not fit the set.
core::Result<std::vector<fonts::GlyphRecord>>
ReadSetSheetPng(std::span<const std::uint8_t> png, const core::Image& image, const fonts::GlyphSet& set);

} // namespace karvel::files
