#pragma once
// The glyphs of a font's character sets, read straight from the firmware's tables: which
// codes each set holds and where each glyph's record lies. Tools that work on whole sets
// (export, import, preview, compare) start here. Fonts and sets are numbered from 1 in the
// order of the font table and of the font's character-set table.

#include "core/Image.h"
#include "firmware/FontArea.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace karvel::fonts {

// One glyph of a set: its code point and the image offset of its record (width byte first).
struct GlyphRef {
  std::int32_t Code = 0;
  std::int64_t Offset = 0;
  bool operator==(const GlyphRef&) const = default;
};

struct GlyphSet {
  int Row = 0;           // 1-based row in the font's character-set table
  std::int32_t Base = 0; // first code point of the set's 128-block
  bool Sparse = false;   // the set's codes come from a presence map
  // The format that going to the set gives: width 8..56 in steps of 8, height 2..35.
  int Width = 8;
  int Height = 12;
  int BytesPerRow() const { return Width / 8; }
  int RecordSize() const { return Height * BytesPerRow() + 1; }
  // In code order; only glyphs whose whole record lies inside the image.
  std::vector<GlyphRef> Glyphs;
  // The glyph of a code, if the set holds it.
  std::optional<GlyphRef> Find(std::int32_t code) const;
};

// A glyph as stored: the width byte, then Height rows of BytesPerRow bytes.
struct GlyphRecord {
  std::uint8_t WidthByte = 0;
  std::vector<std::uint8_t> Rows;
  bool operator==(const GlyphRecord&) const = default;
  // Pixel (x, y) of the glyph rows, the leftmost pixel in the most significant bit.
  bool Pixel(int bytesPerRow, int x, int y) const;
};

// The sets of font fontRow, in table order; empty when the font table was not found, the
// row holds no font or its set map is not valid.
std::vector<GlyphSet> ReadFontSets(const core::Image& image, const firmware::FontArea& area, int fontRow);

// The record of a glyph of the set; bytes outside the image read as 0.
GlyphRecord ReadGlyph(const core::Image& image, const GlyphSet& set, const GlyphRef& glyph);
// The bytes of a record: the width byte, then the rows (cut or padded with 0 to the set's
// record size).
std::vector<std::uint8_t> EncodeGlyph(const GlyphSet& set, const GlyphRecord& glyph);

} // namespace karvel::fonts
