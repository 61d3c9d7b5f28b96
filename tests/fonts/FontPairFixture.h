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
  EXPECT_EQ(firmware::DiscoverFontArea(d.image, "x55", 0, d.area), firmware::DiscoveryOutcome::FontsFound);
  return d;
}

} // namespace karvel::testing
