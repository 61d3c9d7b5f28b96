#pragma once
// How the canvas and the 1:1 preview show a glyph: the colours of ink, paper and the
// preview's ground. The session keeps one; the drawing reads it.

#include "core/Color.h"
#include "views/WindowColors.h"

#include <cstdint>

namespace karvel::views {

struct CanvasLook {
  core::Color Ink = kBlack;
  core::Color Paper = kSilver;
  core::Color Reel = kButtonFace;

  // Ink for a set pixel (1), paper for anything else.
  core::Color PixelColor(std::uint8_t value) const { return value == 1 ? Ink : Paper; }
};

} // namespace karvel::views
