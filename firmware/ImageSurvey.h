#pragma once
// What one look at every byte teaches while an image is read: where the font markers first
// stand. Each chunk is looked at as it arrives, by the thread that read it, so that font
// discovery needs no pass of its own over the marker's 32 MiB.

#include "core/Image.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace karvel::firmware {

class ImageSurvey {
public:
  // Two readers may survey an image at once, each its own part.
  static constexpr int kParts = 2;

  ImageSurvey() = default;
  // For an image of size bytes, of which nothing is surveyed yet.
  explicit ImageSurvey(std::int64_t size);

  // Changes
  // Looks at the positions [from, to) of bytes, the image's whole buffer. Every byte from
  // `from` up to to + 3 (or the image's end) must be read by then. Parts surveyed at the same
  // time must differ.
  void Survey(std::span<const std::uint8_t> bytes, std::size_t from, std::size_t to, int part = 0);

  // Queries, valid once every position of the image is surveyed
  bool Covers(const core::Image& image) const { return image.Size() == size_; }
  // The first offset of the font marker (the x35 form when x35), or the image size.
  std::int64_t FirstMarker(bool x35) const;

private:
  struct Finds {
    std::int64_t Marker = 0;
    std::int64_t MarkerX35 = 0;
  };

  std::int64_t size_ = 0;
  std::array<Finds, kParts> parts_{};
};

} // namespace karvel::firmware
