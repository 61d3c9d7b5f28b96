/*
 * Gives bounds-checked access to the image bytes: reads clamp their range, writes drop the bytes
 * that fall outside, and SwapBytes does nothing unless its whole range fits.
 */
#include "core/Image.h"

#include <algorithm>

namespace karvel::core {

std::span<const std::uint8_t> Image::Slice(std::int64_t offset, std::int64_t length) const {
  const std::int64_t size = Size();
  const std::int64_t begin = std::clamp<std::int64_t>(offset, 0, size);
  // end never comes before begin: on 100 bytes, Slice(90, 20) gives 10 bytes and Slice(-5, 10)
  // gives bytes 0..4.
  const std::int64_t end = std::clamp<std::int64_t>(offset + std::max<std::int64_t>(length, 0), begin, size);
  return std::span<const std::uint8_t>(bytes_).subspan(static_cast<std::size_t>(begin),
                                                       static_cast<std::size_t>(end - begin));
}

void Image::Write(std::int64_t offset, std::span<const std::uint8_t> data) {
  const std::int64_t size = Size();
  for (std::size_t i = 0; i < data.size(); ++i) {
    const std::int64_t at = offset + static_cast<std::int64_t>(i);
    if (at >= 0 && at < size) {
      bytes_[static_cast<std::size_t>(at)] = data[i];
    }
  }
}

void Image::WriteByte(std::int64_t offset, std::uint8_t value) {
  if (Contains(offset)) {
    bytes_[static_cast<std::size_t>(offset)] = value;
  }
}

void Image::SwapBytes(std::int64_t offset, std::span<std::uint8_t> other) {
  if (offset < 0 || offset + static_cast<std::int64_t>(other.size()) > Size()) {
    return;
  }
  // This is an exchange: other receives the image's old bytes and the image takes other's.
  std::swap_ranges(other.begin(), other.end(), bytes_.begin() + offset);
}

} // namespace karvel::core
