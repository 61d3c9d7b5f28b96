#pragma once
// Searches of the whole image. Opening a 32 MiB image scans it for the font marker and for
// pointers, so the scans run at memory speed: they compare two bytes at 32 positions at once
// and look closer only where both match, which in firmware code is rare.

#include "core/Image.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace karvel::firmware {

// The first offset of needle wholly inside the image, or the image size.
std::int64_t FindBytes(const core::Image& image, std::span<const std::uint8_t> needle);
// Offers visit every offset in [from, to) of hay where first stands with second after it, in
// rising order, until visit takes one by returning true; gives that offset, or to.
std::size_t FindBytePairs(std::span<const std::uint8_t> hay, std::size_t from, std::size_t to,
                          std::uint8_t first, std::uint8_t second,
                          const std::function<bool(std::size_t)>& visit);

// The first offsets of a 4-byte needle and of the needle that follower gives for where that one
// lies, or the image size for each not found (the second is not looked for when the first is
// missing). One pass over the image finds both when they end in the same two bytes.
struct TwoFinds {
  std::int64_t First = 0;
  std::int64_t Second = 0;
};
TwoFinds FindBytesThenFollower(const core::Image& image, const std::array<std::uint8_t, 4>& first,
                               const std::function<std::array<std::uint8_t, 4>(std::int64_t)>& follower);

} // namespace karvel::firmware
