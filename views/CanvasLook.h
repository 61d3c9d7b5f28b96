#pragma once
// How the canvas and the 1:1 preview show a glyph: the colours of ink, paper and the
// preview's ground. The session keeps one; the drawing reads it.

#include "core/Color.h"

#include <cstdint>

namespace karvel::views {

struct CanvasLook {
  core::Color Ink = core::kBlack;
  core::Color Paper = core::kSilver;
  core::Color Reel = core::kButtonFace;

  // Ink for a set pixel (1), paper for anything else.
  core::Color PixelColor(std::uint8_t value) const { return value == 1 ? Ink : Paper; }
};

} // namespace karvel::views
