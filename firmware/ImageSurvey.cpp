/*
 * Records where the two font-marker forms first begin while the image is read. Each part holds its
 * own smallest offsets, which start at the image size to mean none found. Survey scans a range for
 * the marker's two leading bytes and checks what follows for each form. FirstMarker takes the
 * minimum over all parts, so chunks may be surveyed in any order.
 */
#include "firmware/ImageSurvey.h"

#include "firmware/ByteScan.h"

#include <algorithm>

namespace karvel::firmware {
namespace {

// Both forms of the font marker begin with these two bytes.
constexpr std::array<std::uint8_t, 4> kMarker{0x20, 0x7E, 0x00, 0x02};
constexpr std::array<std::uint8_t, 3> kMarkerX35{0x20, 0x7E, 0x02};

} // namespace

ImageSurvey::ImageSurvey(std::int64_t size) : size_(size) {
  for (Finds& finds : parts_) {
    finds = {size, size};
  }
}

void ImageSurvey::Survey(std::span<const std::uint8_t> bytes, std::size_t from, std::size_t to, int part) {
  const auto size = std::min(bytes.size(), static_cast<std::size_t>(std::max<std::int64_t>(size_, 0)));
  to = std::min(to, size);
  if (from >= to || part < 0 || part >= kParts) {
    return;
  }
  Finds& finds = parts_[static_cast<std::size_t>(part)];
  // Reaches three bytes past `to`, within the image, so a marker starting just before `to` is
  // still checked in full.
  const std::size_t readable = std::min(to + 3, size);
  const auto hay = bytes.first(readable);
  // Once both forms are found, later positions cannot come first.
  FindBytePairs(hay, from, to, kMarker[0], kMarker[1], [&](std::size_t at) {
    const auto position = static_cast<std::int64_t>(at);
    if (at + 3 < readable && hay[at + 2] == kMarker[2] && hay[at + 3] == kMarker[3]) {
      finds.Marker = std::min(finds.Marker, position);
    }
    if (at + 2 < readable && hay[at + 2] == kMarkerX35[2]) {
      finds.MarkerX35 = std::min(finds.MarkerX35, position);
    }
    // True once this part has found both forms.
    return finds.Marker < size_ && finds.MarkerX35 < size_;
  });
}

std::int64_t ImageSurvey::FirstMarker(bool x35) const {
  std::int64_t first = size_;
  for (const Finds& finds : parts_) {
    first = std::min(first, x35 ? finds.MarkerX35 : finds.Marker);
  }
  return first;
}

} // namespace karvel::firmware
