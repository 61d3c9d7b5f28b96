#pragma once
// Glyph bitmaps taken from a font file through FreeType: BDF, PCF (also gzip-compressed),
// OpenType bitmap fonts and outline fonts (TrueType, OpenType). A bitmap font gives the
// strike nearest the pixel size asked for; an outline font is rendered in FreeType's
// monochrome mode, with its default hinting, at that size.

#include "core/Result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace karvel::files {

// One glyph as the font draws it, measured from the pen position on the baseline.
struct FontBitmap {
  std::int32_t Code = 0;
  int Left = 0;             // columns from the pen to the bitmap's first column
  int Top = 0;              // rows from the baseline up to the bitmap's first row
  std::int64_t Advance = 0; // in 1/64 pixel
  int Width = 0;
  int Rows = 0;
  std::vector<std::uint8_t> Ink; // Rows x Width, 1 where the pixel is inked
  bool InkAt(int x, int y) const { return Ink[static_cast<std::size_t>(y * Width + x)] != 0; }
};

struct FontGlyphs {
  int PixelSize = 0;                 // the size the glyphs were taken at (a bitmap font: its strike's height)
  int Ascent = 0;                    // pixel rows above the baseline at that size
  std::vector<FontBitmap> Glyphs;    // the codes the font has, in the order asked
  std::vector<std::int32_t> Missing; // the codes it lacks
  // The codes it lists but whose glyphs cannot be read, and in a file cut short the codes it
  // did not give: the data that would tell whether the font has them is gone.
  std::vector<std::int32_t> Damaged;
};

inline constexpr int kMinFontPixelSize = 1;
inline constexpr int kMaxFontPixelSize = 255;

// What a font file offers when several are offered for one import: the pixel heights of its
// bitmap strikes (none for an outline font), whether it has outlines, and whether the file's own
// weight property (WEIGHT_NAME of BDF and PCF, the style of OpenType and TrueType) says bold.
struct FontFileFacts {
  bool Outline = false;
  bool Bold = false;
  std::vector<int> Strikes;
};

core::Result<FontFileFacts> ReadFontFileFacts(std::span<const std::uint8_t> file);

// The glyphs of codes from the font file's bytes at pixelSize (1..255).
core::Result<FontGlyphs> ReadFontGlyphs(std::span<const std::uint8_t> file,
                                        std::span<const std::int32_t> codes, int pixelSize);

// "damaged: 3 glyphs of the set cannot be read from it", for a font with count damaged glyphs.
core::Message DamagedGlyphsText(std::size_t count);

} // namespace karvel::files
