#pragma once
// A pair of identified images of one firmware model whose font areas lie at different
// offsets: the "old" and the "new" firmware of a translation. Every glyph is drawn from its
// code so that any copy shows; B then differs from A in a few chosen glyphs.
//
// Font 1 (height 12): ASCII 0x20..0x7E and Cyrillic 0x410..0x44F, 16 pixels wide.
// Font 2 (height 14): ASCII 0x20..0x7E, 8 pixels wide.

#include "tests/support/FontImageBuilder.h"

#include <cstdint>
#include <vector>

namespace karvel::testing {

inline constexpr std::size_t kPairImageSize = 0x80000;

struct FontPairSide {
  std::vector<FontSpec> Fonts;
  std::int64_t AreaOffset = 0x20000;
};

// The fonts of A, and those of B: font 1 of B adds 0x450, font 2 of B lacks the space.
FontPairSide PairSideA();
FontPairSide PairSideB();

// The glyph record every image of the pair holds for code in a font of that height and
// width in bytes: width byte 2 + code % 6, rows a pattern of the code.
std::vector<std::uint8_t> PairGlyph(std::int32_t code, int height, int widthBytes);

class FontPairImage;

// B with the glyphs the compare and port tests look for changed: 0x41 (rows), 0x42 (width
// byte) and 0x416 of font 1, and 0x7A of font 2 when font 2 keeps its 8-pixel format.
FontPairImage ChangedPairB(const FontPairSide& side = PairSideB());

class FontPairImage {
public:
  explicit FontPairImage(const FontPairSide& side);

  // Queries
  const FontLayout& Layout() const { return layout_; }
  const std::vector<std::uint8_t>& Bytes() const { return builder_.Raw().Data(); }
  core::Image Build() const { return builder_.Build(); }
  // The image offset of code's record in font (1-based); -1 when the font lacks it.
  std::int64_t GlyphOffset(int font, std::int32_t code) const;
  std::vector<std::uint8_t> Glyph(int font, std::int32_t code) const;

  // Changes
  // Replaces the record of code in font (cut or padded to the record size).
  FontPairImage& SetGlyph(int font, std::int32_t code, std::vector<std::uint8_t> record);

private:
  struct Place {
    std::int64_t Offset = -1;
    int Size = 0;
  };
  Place Find(int font, std::int32_t code) const;

  FontPairSide side_;
  FontImageBuilder builder_;
  FontLayout layout_;
};

} // namespace karvel::testing
