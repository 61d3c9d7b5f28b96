/*
 * Reads one code from a font file at the cell height, clamped to 1..255, and places it in a width
 * by height cell through PlaceGlyph, keeping only the placed record in the ReferenceGlyph.
 */
#include "files/FontFileReference.h"

#include "core/NumberText.h"
#include "files/FilesMessages.h"
#include "files/GlyphPlacement.h"

#include <algorithm>
#include <array>

namespace karvel::files {

core::Result<fonts::ReferenceGlyph> ReferenceFromFontFile(std::span<const std::uint8_t> file,
                                                          std::int32_t code, int width, int height) {
  const std::array<std::int32_t, 1> codes{code};
  auto read = ReadFontGlyphs(file, codes, std::clamp(height, kMinFontPixelSize, kMaxFontPixelSize));
  if (!read) {
    return read.Error();
  }
  const FontGlyphs& font = read.Value();
  // A code the font lacks and one whose glyph is damaged both leave Glyphs empty and report
  // NoGlyphForCode.
  if (font.Glyphs.empty()) {
    return core::Problem(
        core::Message(messages::NoGlyphForCode, {core::CodeHex(static_cast<std::uint32_t>(code))}));
  }
  const PlacedGlyph placed =
      PlaceGlyph(font.Glyphs.front(), width, height, std::clamp(font.Ascent, 0, height));
  return fonts::ReferenceGlyph{code, width, height, placed.Record};
}

} // namespace karvel::files
