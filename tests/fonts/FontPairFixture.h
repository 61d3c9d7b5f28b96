#pragma once
// The pair of firmware images of tests/support/FontPairBuilder, discovered as the font
// tools see them.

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

} // namespace karvel::testing
