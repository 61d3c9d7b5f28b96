#pragma once
// PNG files as 8-bit RGB pixels, for the tools that hand glyphs to paint programs and take
// them back. Reading accepts any PNG (grey, palette, alpha, 16-bit) and gives RGB: alpha is
// laid over white, so a transparent pixel reads as paper.

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace karvel::files {

struct Rgb {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  bool operator==(const Rgb&) const = default;
};

// Rows from the top, three bytes a pixel.
class RgbImage {
public:
  RgbImage() = default;
  RgbImage(int width, int height, Rgb fill = {255, 255, 255});

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Pixels outside the image read as white and are not written.
  Rgb At(int x, int y) const;
  void Set(int x, int y, Rgb color);
  void FillRect(int x, int y, int width, int height, Rgb color);
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  std::span<std::uint8_t> Bytes() { return bytes_; }

private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

// Larger pictures are refused on reading, so that a damaged header cannot ask for gigabytes.
inline constexpr std::int64_t kMaxPngPixels = std::int64_t{1} << 26;

struct PngError {
  std::string Message;
};

std::vector<std::uint8_t> EncodePng(const RgbImage& image);
std::variant<RgbImage, PngError> DecodePng(std::span<const std::uint8_t> data);

} // namespace karvel::files
