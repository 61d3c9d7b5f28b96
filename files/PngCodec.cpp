/*
 * Converts between rasters and 8-bit RGB PNG bytes through libpng's simplified API, loaded at run
 * time. Each call builds its own Png, which opens the library and looks up four functions; if
 * loading failed, encoding returns empty bytes and decoding returns a problem carrying the load
 * error. Colours are repacked between the raster's 0x00BBGGRR values and libpng's packed RGB
 * triples.
 */
#include "files/PngCodec.h"

#include "files/FilesMessages.h"
#include "platform/SharedLibrary.h"

#include <png.h>

namespace karvel::files {
namespace {

static_assert(PNG_LIBPNG_VER_SONUM == 16, "the library's file name below is that of libpng 1.6");

// libpng's simplified API, from the library loaded when a PNG is first read or written.
struct Png {
  platform::SharedLibrary library{platform::SharedLibraryFile("png16", 16)};
  decltype(&png_image_write_to_memory) writeToMemory =
      library.Function<decltype(png_image_write_to_memory)>("png_image_write_to_memory");
  decltype(&png_image_begin_read_from_memory) beginRead =
      library.Function<decltype(png_image_begin_read_from_memory)>("png_image_begin_read_from_memory");
  decltype(&png_image_finish_read) finishRead =
      library.Function<decltype(png_image_finish_read)>("png_image_finish_read");
  decltype(&png_image_free) free = library.Function<decltype(png_image_free)>("png_image_free");
};

} // namespace

std::vector<std::uint8_t> EncodePng(const core::Raster& raster) {
  const Png lib;
  if (!lib.library.Error().empty()) {
    return {};
  }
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
  // A null buffer makes libpng only measure, setting size to the bytes needed; an empty raster is
  // refused before that.
  if (rgb.empty() || !lib.writeToMemory(&png, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
    return {};
  }
  std::vector<std::uint8_t> out(size);
  // The second call fills the buffer and sets size to the bytes written, which the resize keeps.
  if (!lib.writeToMemory(&png, out.data(), &size, 0, rgb.data(), 0, nullptr)) {
    return {};
  }
  out.resize(size);
  return out;
}

core::Result<core::Raster> DecodePng(std::span<const std::uint8_t> data) {
  const Png lib;
  if (!lib.library.Error().empty()) {
    return core::Problem(core::Message(messages::NotReadablePng, {lib.library.Error()}));
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!lib.beginRead(&png, data.data(), data.size())) {
    return core::Problem(core::Message(messages::NotReadablePng, {png.message}));
  }
  // The product is taken in 64 bits so two 32-bit sides cannot overflow before the size check.
  const std::int64_t pixels = std::int64_t{png.width} * std::int64_t{png.height};
  if (pixels == 0 || pixels > kMaxPngPixels) {
    // After a successful begin read, libpng's state lives in png and is freed on this early
    // return.
    lib.free(&png);
    return core::Problem(core::Message(messages::UnusablePngSize, {png.width, png.height}));
  }
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(pixels) * 3);
  const png_color white{255, 255, 255};
  // Alpha is composited over white because the RGB format has none; stride 0 means rows packed at
  // width × 3 bytes.
  if (!lib.finishRead(&png, &white, rgb.data(), 0, nullptr)) {
    const std::string message = png.message;
    lib.free(&png);
    return core::Problem(core::Message(messages::DamagedPng, {message}));
  }
  core::Raster raster(static_cast<int>(png.width), static_cast<int>(png.height));
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      // Pixel (x, y) starts at byte (y × width + x) × 3: in a 4-wide image, (1, 2) starts at 27.
      const auto* p = &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(raster.Width()) +
                            static_cast<std::size_t>(x)) *
                           3];
      raster.SetPixel(x, y, RgbColor(p[0], p[1], p[2]));
    }
  }
  return raster;
}

} // namespace karvel::files
