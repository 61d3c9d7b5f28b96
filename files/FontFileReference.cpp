#include "files/FontFileReference.h"

#include "core/NumberText.h"
#include "files/GlyphPlacement.h"

#include <algorithm>
#include <array>

namespace karvel::files {

std::variant<fonts::ReferenceGlyph, std::string>
ReferenceFromFontFile(std::span<const std::uint8_t> file, std::int32_t code, int width, int height) {
  const std::array<std::int32_t, 1> codes{code};
  auto read = ReadFontGlyphs(file, codes, std::clamp(height, kMinFontPixelSize, kMaxFontPixelSize));
  if (const auto* error = std::get_if<FontFileError>(&read)) {
    return error->Message;
  }
  const FontGlyphs& font = std::get<FontGlyphs>(read);
  if (font.Glyphs.empty()) {
    return "The font has no glyph for U+" + core::CodeHex(static_cast<std::uint32_t>(code)) + ".";
  }
  const PlacedGlyph placed =
      PlaceGlyph(font.Glyphs.front(), width, height, std::clamp(font.Ascent, 0, height));
  return fonts::ReferenceGlyph{code, width, height, placed.Record};
}

} // namespace karvel::files
