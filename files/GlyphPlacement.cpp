/*
 * Places a font's rendered bitmaps into the fixed-size cells of a glyph set. PlaceGlyphs indexes
 * the bitmaps by code and starts from the current records. It then overwrites each record whose
 * code the font has with PlaceGlyph's result, counting missing codes and cropped ink pixels.
 * ImportSummary turns those counts into the report line, and SetCodes lists the codes to read from
 * the font.
 */
#include "files/GlyphPlacement.h"

#include "files/FilesMessages.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace karvel::files {

PlacedGlyph PlaceGlyph(const FontBitmap& glyph, int width, int height, int baseline) {
  PlacedGlyph placed;
  // Each row packs 8 pixels a byte, with the leftmost pixel in the most significant bit.
  const int bytesPerRow = width / 8;
  placed.Record.Rows.assign(static_cast<std::size_t>(height * bytesPerRow), 0);
  // The advance is in 1/64 pixel, so adding 32 before the shift rounds halves up: 600 (9.375 px)
  // gives 632 >> 6 = 9, and 608 (9.5 px) gives 640 >> 6 = 10.
  const std::int64_t advance = std::clamp<std::int64_t>((glyph.Advance + 32) >> 6, 0, width);
  placed.Record.WidthByte = static_cast<std::uint8_t>(advance);
  for (int y = 0; y < glyph.Rows; ++y) {
    for (int x = 0; x < glyph.Width; ++x) {
      if (!glyph.InkAt(x, y)) {
        continue;
      }
      // The 64-bit sums keep bearing plus offset from overflowing int before the bounds test.
      const std::int64_t column = std::int64_t{glyph.Left} + x;
      // Top counts the rows above the baseline where the bitmap starts, so bitmap row 0 of a glyph
      // with Top 10 on baseline 12 lands on cell row 2.
      const std::int64_t row = std::int64_t{baseline} - glyph.Top + y;
      if (column < 0 || row < 0 || column >= width || row >= height) {
        ++placed.Cropped;
        continue;
      }
      placed.Record.Rows[static_cast<std::size_t>(row * bytesPerRow + column / 8)] |=
          static_cast<std::uint8_t>(0x80 >> (column % 8));
    }
  }
  return placed;
}

GlyphImport PlaceGlyphs(const fonts::GlyphSet& set, std::span<const fonts::GlyphRecord> current,
                        const FontGlyphs& font, int baseline) {
  // When the font gives a code twice, emplace keeps the first bitmap for it.
  std::map<std::int32_t, const FontBitmap*> byCode;
  for (const FontBitmap& glyph : font.Glyphs) {
    byCode.emplace(glyph.Code, &glyph);
  }
  // Records start as a copy of current, padded or cut to the set's size, so a code the font lacks
  // keeps its record; past current's end that record is a default-constructed one.
  GlyphImport import;
  import.Records.assign(current.begin(), current.end());
  import.Records.resize(set.Glyphs.size());
  for (std::size_t i = 0; i < set.Glyphs.size(); ++i) {
    const auto found = byCode.find(set.Glyphs[i].Code);
    if (found == byCode.end()) {
      import.Missing.push_back(set.Glyphs[i].Code);
      continue;
    }
    PlacedGlyph placed = PlaceGlyph(*found->second, set.Width, set.Height, baseline);
    import.Records[i] = std::move(placed.Record);
    import.Cropped += placed.Cropped;
    ++import.Imported;
  }
  return import;
}

core::Message ImportSummary(int imported, std::span<const std::int32_t> missing, std::int64_t cropped) {
  const core::Message glyphs(messages::Glyphs, core::Count{imported});
  const core::Message codes(messages::Codes, core::Count{static_cast<std::int64_t>(missing.size())});
  const core::Message pixels(messages::Pixels, core::Count{cropped});
  // With nothing missing, the shorter message without a code list is used.
  if (missing.empty()) {
    return core::Message(messages::Imported, {glyphs, codes, pixels});
  }
  std::string list;
  char code[16];
  for (const std::int32_t c : missing) {
    // Each code prints as at least four hex digits, so 0x450 reads U+0450; the 16-byte buffer
    // holds the longest 32-bit value.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    list += (list.empty() ? "" : " ") + std::string(code);
  }
  return core::Message(messages::ImportedWithCodes, {glyphs, codes, list, pixels});
}

std::vector<std::int32_t> SetCodes(const fonts::GlyphSet& set) {
  std::vector<std::int32_t> codes;
  codes.reserve(set.Glyphs.size());
  for (const fonts::GlyphRef& glyph : set.Glyphs) {
    codes.push_back(glyph.Code);
  }
  return codes;
}

} // namespace karvel::files
