// Fuzzing of the PNG sheet reader: a sheet of any size and content read into a set of any
// format and count. Whatever it reads must draw as a sheet that reads back the same.
//
//   U8  width: 8 * (1 + n % 7)
//   U8  height: 2 + n % 34
//   U8  count of glyphs: n % 129
//   U8  width bytes of the set as it is: glyph i has n + i
//   U8  mode: bit 0 set reads the rest as a PNG file; else the rest draws a raster:
//       U16 width and U16 height (each modulo 1200), then a colour index per pixel (2 bits
//       each: black, white, red, light grey), repeating when the input runs out
#include "fuzz/FuzzInput.h"

#include "files/GlyphSheet.h"
#include "files/PngCodec.h"

#include <vector>

namespace karvel::fuzzing {
namespace {

void Check(bool condition) {
  if (!condition) {
    __builtin_trap();
  }
}

core::Raster DrawnRaster(FuzzInput& in) {
  constexpr core::Color kColours[] = {files::RgbColor(0, 0, 0), files::RgbColor(255, 255, 255),
                                      files::RgbColor(255, 0, 0), files::RgbColor(224, 224, 224)};
  const int width = in.U16() % 1200;
  const int height = in.U16() % 1200;
  const std::span<const std::uint8_t> pixels = in.Rest();
  core::Raster raster(width, height, kColours[1]);
  if (pixels.empty()) {
    return raster;
  }
  std::size_t at = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, ++at) {
      const std::uint8_t byte = pixels[(at / 4) % pixels.size()];
      raster.SetPixel(x, y, kColours[(byte >> (2 * (at % 4))) & 3]);
    }
  }
  return raster;
}

} // namespace

void Run(FuzzInput& in) {
  const int width = 8 * (1 + in.U8() % 7);
  const int height = 2 + in.U8() % 34;
  const int count = in.U8() % 129;
  const std::uint8_t firstWidth = in.U8();
  const bool png = (in.U8() & 1) != 0;
  std::vector<fonts::GlyphRecord> current;
  for (int i = 0; i < count; ++i) {
    current.push_back({static_cast<std::uint8_t>(firstWidth + i),
                       std::vector<std::uint8_t>(static_cast<std::size_t>(height * width / 8), 0x5A)});
  }
  core::Raster sheet;
  if (png) {
    auto decoded = files::DecodePng(in.Rest());
    if (!decoded.Ok()) {
      return;
    }
    sheet = std::move(decoded.Value());
  } else {
    sheet = DrawnRaster(in);
  }
  const auto read = files::ReadGlyphSheet(sheet, current, width, height);
  if (!read.Ok()) {
    return;
  }
  const auto& glyphs = read.Value();
  Check(glyphs.size() == current.size());
  for (const fonts::GlyphRecord& glyph : glyphs) {
    Check(glyph.Rows.size() == static_cast<std::size_t>(height * width / 8));
  }
  const auto again =
      files::ReadGlyphSheet(files::DrawGlyphSheet(glyphs, width, height, 1), glyphs, width, height);
  Check(again.Ok());
  Check(again.Value() == glyphs);
}

} // namespace karvel::fuzzing
