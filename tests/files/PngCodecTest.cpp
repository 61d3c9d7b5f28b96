/*
 * Tests DecodePng and EncodePng. A 5 x 3 raster must survive a round trip pixel for pixel. A
 * grey-and-alpha PNG written directly through libpng's simplified API must decode to RGB, with a
 * transparent pixel read as white. Empty, non-PNG and truncated input must fail with a message
 * that has English text.
 */
#include "files/PngCodec.h"

#include "core/MessageEnglish.h"

#include <gtest/gtest.h>
#include <png.h>

#include <vector>

namespace karvel::files {
namespace {

TEST(PngCodecTest, RoundTripKeepsEveryPixel) {
  core::Raster raster(5, 3, RgbColor(255, 255, 255));
  raster.SetPixel(0, 0, RgbColor(0, 0, 0));
  raster.SetPixel(4, 2, RgbColor(255, 0, 0));
  raster.FillRect(1, 1, 3, 2, RgbColor(128, 64, 32));
  const auto decoded = DecodePng(EncodePng(raster));
  ASSERT_TRUE(decoded.Ok());
  const auto& back = decoded.Value();
  ASSERT_EQ(back.Width(), 5);
  ASSERT_EQ(back.Height(), 3);
  EXPECT_EQ(back.Pixels(), raster.Pixels());
}

TEST(PngCodecTest, TransparentPixelsReadAsWhiteAndGreyAsRgb) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = 2;
  png.height = 1;
  png.format = PNG_FORMAT_GA;
  const std::vector<std::uint8_t> pixels{0, 0, 0, 255}; // transparent, then opaque black
  png_alloc_size_t size = 0;
  // A null buffer asks libpng only for the size it needs, so the second call can write into a
  // vector of exactly that length.
  ASSERT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, nullptr));
  std::vector<std::uint8_t> file(size);
  ASSERT_TRUE(png_image_write_to_memory(&png, file.data(), &size, 0, pixels.data(), 0, nullptr));
  const auto decoded = DecodePng(file);
  ASSERT_TRUE(decoded.Ok());
  // The pixel with alpha 0 comes back white rather than black, even though its grey value is 0.
  EXPECT_EQ(decoded.Value().Pixel(0, 0), RgbColor(255, 255, 255));
  EXPECT_EQ(decoded.Value().Pixel(1, 0), RgbColor(0, 0, 0));
}

TEST(PngCodecTest, DamagedFilesGiveAMessage) {
  const auto file = EncodePng(core::Raster(40, 40, RgbColor(10, 20, 30)));
  const std::vector<std::vector<std::uint8_t>> damaged{
      {},
      {'n', 'o', 't', ' ', 'p', 'n', 'g'},
      std::vector<std::uint8_t>(file.begin(), file.begin() + static_cast<long>(file.size() / 2)),
  };
  for (const auto& data : damaged) {
    const auto decoded = DecodePng(data);
    ASSERT_FALSE(decoded.Ok());
    // Each failure must carry a message whose English text is not empty.
    EXPECT_FALSE(core::EnglishText(decoded.Error().What).empty());
  }
}

} // namespace
} // namespace karvel::files
