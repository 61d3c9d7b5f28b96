#pragma once
// The pair of firmware images of tests/support/FontPairBuilder, discovered, with B's glyphs
// changed where the tests of compare and port look: 0x41 (rows), 0x42 (width byte) and
// 0x416 of font 1, 0x7A of font 2.

#include "firmware/FontDiscovery.h"
#include "tests/support/FontPairBuilder.h"

#include <gtest/gtest.h>

namespace karvel::testing {

struct DiscoveredImage {
  core::Image image;
  firmware::FontArea area;
};

inline DiscoveredImage Discover(const FontPairImage& pair) {
  DiscoveredImage d{pair.Build(), {}};
  core::Color info = core::kButtonFace;
  EXPECT_TRUE(firmware::DiscoverFontArea(d.image, "x55", 0, d.area, info));
  return d;
}

inline FontPairImage ChangedB(FontPairSide side = PairSideB()) {
  FontPairImage b(side);
  std::vector<std::uint8_t> a41 = b.Glyph(1, 0x41);
  a41[3] ^= 0x18;
  std::vector<std::uint8_t> a42 = b.Glyph(1, 0x42);
  a42[0] = 6;
  std::vector<std::uint8_t> a416 = b.Glyph(1, 0x416);
  a416.back() = 0xFF;
  b.SetGlyph(1, 0x41, a41).SetGlyph(1, 0x42, a42).SetGlyph(1, 0x416, a416);
  if (side.Fonts[1].Sets[0].WidthBytes == 1) {
    std::vector<std::uint8_t> z = b.Glyph(2, 0x7A);
    z[1] = 0;
    b.SetGlyph(2, 0x7A, z);
  }
  return b;
}

} // namespace karvel::testing
