/*
 * Builds the two sides of a font pair and an image of either side. PairSideA and PairSideB give
 * the font specs and the area offset. FontPairImage lays those fonts out with FontImageBuilder,
 * then overwrites every glyph record with PairGlyph of its code. Find turns a 1-based font number
 * and a code into the record's offset and size, using the layout's glyph offset for each set;
 * GlyphOffset, Glyph and SetGlyph all go through it. ChangedPairB builds side B and then alters a
 * few chosen records.
 */
#include "tests/support/FontPairBuilder.h"

namespace karvel::testing {
namespace {

// Discovery finds the font area by the first font's ASCII range record, two bytes wide.
const SetSpec kAscii1{0x0000, 0x20, 0x7E, 2};
// Base 0x400 with First 0x10 and Last 0x4F covers codes 0x410..0x44F, two bytes (16 pixels) per
// row.
const SetSpec kCyrillic{0x0400, 0x10, 0x4F, 2};
// Font 2's ASCII is one byte (8 pixels) per row, unlike kAscii1.
const SetSpec kAscii2{0x0000, 0x20, 0x7E, 1};

} // namespace

FontPairSide PairSideA() {
  // Font 1 has height 12 with ASCII and Cyrillic, font 2 has height 14 with one-byte ASCII, and
  // the area starts at 0x20000.
  return {{{12, {kAscii1, kCyrillic}}, {14, {kAscii2}}}, 0x20000};
}

FontPairSide PairSideB() {
  SetSpec cyrillic = kCyrillic;
  cyrillic.Last = 0x50; // B has one letter more in font 1
  SetSpec ascii = kAscii2;
  ascii.First = 0x21; // and lacks the space of font 2
  // B's area starts at 0x48000, so the same kind of fonts lie at other offsets than in A.
  return {{{12, {kAscii1, cyrillic}}, {14, {ascii}}}, 0x48000};
}

std::vector<std::uint8_t> PairGlyph(std::int32_t code, int height, int widthBytes) {
  std::vector<std::uint8_t> record;
  // Gives a width byte of 2..7; for example 0x41 (65) gives 2 + 65 % 6 = 7.
  record.push_back(static_cast<std::uint8_t>(2 + code % 6));
  for (int i = 0; i < height * widthBytes; ++i) {
    // Each row byte mixes the code with the byte index, truncated to 8 bits; for code 0x41 and i =
    // 0 that is 65 * 7 + 1 = 456, stored as 0xC8.
    record.push_back(static_cast<std::uint8_t>(code * 7 + i * 13 + 1));
  }
  return record;
}

FontPairImage::FontPairImage(const FontPairSide& side) : side_(side), builder_(kPairImageSize) {
  // These strings land at 0x7FF80, 0x7FF70 and 0x7FF20, inside the 0x80000-byte image.
  builder_.Raw().Text(0x7FF80, "SIEMENS").Text(0x7FF80 - 0x10, "S65").Text(0x7FF80 - 0x60, "ab55");
  // Default options: a descriptor is written and glyph bytes start as the GlyphFill pattern until
  // the loop below overwrites each record of each set.
  layout_ = builder_.Layout(side.AreaOffset, side.Fonts);
  for (std::size_t f = 0; f < side_.Fonts.size(); ++f) {
    const FontSpec& font = side_.Fonts[f];
    for (const SetSpec& set : font.Sets) {
      for (int i = set.First; i <= set.Last; ++i) {
        const std::int32_t code = set.Base + i;
        // Find and SetGlyph number fonts from 1, hence f + 1.
        SetGlyph(static_cast<int>(f) + 1, code, PairGlyph(code, font.Height, set.WidthBytes));
      }
    }
  }
}

FontPairImage::Place FontPairImage::Find(int font, std::int32_t code) const {
  const FontSpec& spec = side_.Fonts[static_cast<std::size_t>(font - 1)];
  for (std::size_t s = 0; s < spec.Sets.size(); ++s) {
    const SetSpec& set = spec.Sets[s];
    // The first set, in spec order, whose Base + First..Base + Last holds the code wins.
    if (code >= set.Base + set.First && code <= set.Base + set.Last) {
      // A record is the width byte plus Height rows of WidthBytes each; font 1's sets give 2 * 12
      // + 1 = 25 bytes.
      const int size = set.WidthBytes * spec.Height + 1;
      // For 0x416 in font 1's Cyrillic set the index is 0x416 - 0x400 - 0x10 = 6, so the record
      // starts 6 * 25 = 150 bytes past that set's first glyph.
      return {layout_.GlyphOffset[static_cast<std::size_t>(font - 1)][s] +
                  static_cast<std::int64_t>(code - set.Base - set.First) * size,
              size};
    }
  }
  // A code outside every set gives offset -1 and size 0.
  return {-1, 0};
}

std::int64_t FontPairImage::GlyphOffset(int font, std::int32_t code) const {
  return Find(font, code).Offset;
}

std::vector<std::uint8_t> FontPairImage::Glyph(int font, std::int32_t code) const {
  const Place place = Find(font, code);
  const auto& bytes = Bytes();
  return {bytes.begin() + place.Offset, bytes.begin() + place.Offset + place.Size};
}

FontPairImage& FontPairImage::SetGlyph(int font, std::int32_t code, std::vector<std::uint8_t> record) {
  const Place place = Find(font, code);
  // A short record is padded with zeros and a long one is cut, so the neighbouring records keep
  // their bytes.
  record.resize(static_cast<std::size_t>(place.Size), 0);
  builder_.Raw().Bytes(static_cast<std::size_t>(place.Offset), record);
  return *this;
}

FontPairImage ChangedPairB(const FontPairSide& side) {
  FontPairImage b(side);
  std::vector<std::uint8_t> a41 = b.Glyph(1, 0x41);
  // Byte 3 is row 3; XOR with 0x18 flips two of its pixels.
  a41[3] ^= 0x18;
  std::vector<std::uint8_t> a42 = b.Glyph(1, 0x42);
  // 0x42 is 66, so its width byte was 2 + 66 % 6 = 2; it becomes 6.
  a42[0] = 6;
  std::vector<std::uint8_t> a416 = b.Glyph(1, 0x416);
  // Flips the first and last bit of the final row byte.
  a416.back() ^= 0x81;
  b.SetGlyph(1, 0x41, a41).SetGlyph(1, 0x42, a42).SetGlyph(1, 0x416, a416);
  // Only when font 2's first set is one byte wide, as in PairSideB.
  if (side.Fonts[1].Sets[0].WidthBytes == 1) {
    std::vector<std::uint8_t> z = b.Glyph(2, 0x7A);
    z[1] ^= 0xFF;
    b.SetGlyph(2, 0x7A, z);
  }
  return b;
}

} // namespace karvel::testing
