#include "files/PngCodec.h"

#include <png.h>

namespace karvel::files {

std::vector<std::uint8_t> EncodePng(const core::Raster& raster) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(raster.Pixels().size() * 3);
  for (const core::Color c : raster.Pixels()) {
    rgb.insert(rgb.end(), {Red(c), Green(c), Blue(c)});
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(raster.Width());
  png.height = static_cast<png_uint_32>(raster.Height());
  png.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (rgb.empty() || !png_image_write_to_memory(&png, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
    return {};
  }
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, rgb.data(), 0, nullptr)) {
    return {};
  }
  out.resize(size);
  return out;
}

std::variant<core::Raster, PngError> DecodePng(std::span<const std::uint8_t> data) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data.data(), data.size())) {
    return PngError{std::string("not a readable PNG file: ") + png.message};
  }
  const std::int64_t pixels = std::int64_t{png.width} * std::int64_t{png.height};
  if (pixels == 0 || pixels > kMaxPngPixels) {
    png_image_free(&png);
    return PngError{"the PNG picture has an unusable size (" + std::to_string(png.width) + " x " +
                    std::to_string(png.height) + " pixels)"};
  }
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(pixels) * 3);
  const png_color white{255, 255, 255};
  if (!png_image_finish_read(&png, &white, rgb.data(), 0, nullptr)) {
    const std::string message = png.message;
    png_image_free(&png);
    return PngError{"the PNG file is damaged: " + message};
  }
  core::Raster raster(static_cast<int>(png.width), static_cast<int>(png.height));
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      const auto* p = &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(raster.Width()) +
                            static_cast<std::size_t>(x)) *
                           3];
      raster.SetPixel(x, y, RgbColor(p[0], p[1], p[2]));
    }
  }
  return raster;
}

} // namespace karvel::files
