#pragma once
// PNG files as rasters of 8-bit RGB colours, for the tools that hand glyphs to paint programs
// and take them back. Reading accepts any PNG (grey, palette, alpha, 16-bit): alpha is laid
// over white, so a transparent pixel reads as paper.

#include "core/Raster.h"
#include "core/Result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace karvel::files {

// The raster's colours are 0x00BBGGRR.
constexpr core::Color RgbColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return core::Color{r} | (core::Color{g} << 8) | (core::Color{b} << 16);
}
constexpr std::uint8_t Red(core::Color c) {
  return c & 0xFF;
}
constexpr std::uint8_t Green(core::Color c) {
  return (c >> 8) & 0xFF;
}
constexpr std::uint8_t Blue(core::Color c) {
  return (c >> 16) & 0xFF;
}

// Larger pictures are refused on reading, so that a damaged header cannot ask for gigabytes.
inline constexpr std::int64_t kMaxPngPixels = std::int64_t{1} << 26;

// An 8-bit RGB PNG of the raster; empty when libpng refuses it (an empty raster).
std::vector<std::uint8_t> EncodePng(const core::Raster& raster);
core::Result<core::Raster> DecodePng(std::span<const std::uint8_t> data);

} // namespace karvel::files
