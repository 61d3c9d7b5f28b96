#include "files/PngCodec.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace karvel::files {

RgbImage::RgbImage(int width, int height, Rgb fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      bytes_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3) {
  FillRect(0, 0, width_, height_, fill);
}

Rgb RgbImage::At(int x, int y) const {
  if (!Contains(x, y)) {
    return {255, 255, 255};
  }
  const auto* p = &bytes_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 3];
  return {p[0], p[1], p[2]};
}

void RgbImage::Set(int x, int y, Rgb color) {
  if (!Contains(x, y)) {
    return;
  }
  auto* p = &bytes_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 3];
  p[0] = color.R;
  p[1] = color.G;
  p[2] = color.B;
}

void RgbImage::FillRect(int x, int y, int width, int height, Rgb color) {
  const int x0 = std::max(x, 0);
  const int y0 = std::max(y, 0);
  const int x1 = std::min<std::int64_t>(std::int64_t{x} + width, width_);
  const int y1 = std::min<std::int64_t>(std::int64_t{y} + height, height_);
  for (int row = y0; row < y1; ++row) {
    for (int col = x0; col < x1; ++col) {
      Set(col, row, color);
    }
  }
}

std::vector<std::uint8_t> EncodePng(const RgbImage& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.Width());
  png.height = static_cast<png_uint_32>(image.Height());
  png.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  const auto* pixels = image.Bytes().data();
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, pixels, 0, nullptr)) {
    return {};
  }
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&png, out.data(), &size, 0, pixels, 0, nullptr)) {
    return {};
  }
  out.resize(size);
  return out;
}

std::variant<RgbImage, PngError> DecodePng(std::span<const std::uint8_t> data) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data.data(), data.size())) {
    return PngError{std::string("not a readable PNG file: ") + png.message};
  }
  if (png.width == 0 || png.height == 0 ||
      std::int64_t{png.width} * std::int64_t{png.height} > kMaxPngPixels) {
    png_image_free(&png);
    return PngError{"the PNG picture is too large (" + std::to_string(png.width) + " x " +
                    std::to_string(png.height) + " pixels)"};
  }
  png.format = PNG_FORMAT_RGB;
  RgbImage image(static_cast<int>(png.width), static_cast<int>(png.height));
  const png_color white{255, 255, 255};
  if (!png_image_finish_read(&png, &white, image.Bytes().data(), 0, nullptr)) {
    const std::string message = png.message;
    png_image_free(&png);
    return PngError{"the PNG file is damaged: " + message};
  }
  return image;
}

} // namespace karvel::files
