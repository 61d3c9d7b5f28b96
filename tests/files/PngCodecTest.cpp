#include "files/PngCodec.h"

#include <gtest/gtest.h>
#include <png.h>

#include <vector>

namespace karvel::files {
namespace {

TEST(PngCodecTest, RoundTripKeepsEveryPixel) {
  RgbImage image(5, 3, {255, 255, 255});
  image.Set(0, 0, {0, 0, 0});
  image.Set(4, 2, {255, 0, 0});
  image.FillRect(1, 1, 2, 1, {128, 128, 128});
  image.Set(9, 9, {1, 2, 3}); // outside: ignored
  const auto decoded = DecodePng(EncodePng(image));
  ASSERT_TRUE(std::holds_alternative<RgbImage>(decoded));
  const auto& back = std::get<RgbImage>(decoded);
  ASSERT_EQ(back.Width(), 5);
  ASSERT_EQ(back.Height(), 3);
  EXPECT_TRUE(std::ranges::equal(back.Bytes(), image.Bytes()));
}

TEST(PngCodecTest, TransparentPixelsReadAsWhiteAndGreyAsRgb) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = 2;
  png.height = 1;
  png.format = PNG_FORMAT_GA;
  const std::vector<std::uint8_t> pixels{0, 0, 0, 255}; // transparent, then opaque black
  png_alloc_size_t size = 0;
  ASSERT_TRUE(png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, nullptr));
  std::vector<std::uint8_t> file(size);
  ASSERT_TRUE(png_image_write_to_memory(&png, file.data(), &size, 0, pixels.data(), 0, nullptr));
  const auto decoded = DecodePng(file);
  ASSERT_TRUE(std::holds_alternative<RgbImage>(decoded));
  EXPECT_EQ(std::get<RgbImage>(decoded).At(0, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(std::get<RgbImage>(decoded).At(1, 0), (Rgb{0, 0, 0}));
}

TEST(PngCodecTest, DamagedFilesGiveAMessage) {
  auto file = EncodePng(RgbImage(40, 40, {10, 20, 30}));
  const std::vector<std::vector<std::uint8_t>> damaged{
      {},
      {'n', 'o', 't', ' ', 'p', 'n', 'g'},
      std::vector<std::uint8_t>(file.begin(), file.begin() + static_cast<long>(file.size() / 2)),
  };
  for (const auto& data : damaged) {
    const auto decoded = DecodePng(data);
    ASSERT_TRUE(std::holds_alternative<PngError>(decoded));
    EXPECT_FALSE(std::get<PngError>(decoded).Message.empty());
  }
}

} // namespace
} // namespace karvel::files
