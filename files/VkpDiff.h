#pragma once
// Finds the bytes in which the edited image differs from the file it was opened from, as
// runs of consecutive offsets. Only offsets present in both buffers are compared.

#include <cstdint>
#include <span>
#include <vector>

namespace karvel::files {

// A maximal run of consecutive changed offsets. Image offsets fit 32 bits, and a dense
// change list is large enough for the smaller record to matter.
struct DiffRun {
  std::int32_t Offset = 0;
  std::int32_t Length = 0;
  std::int64_t End() const { return static_cast<std::int64_t>(Offset) + Length; }
  bool operator==(const DiffRun&) const = default;
};

// Compares disk[i] with image[i] for 0 <= i < min(disk.size(), image.size(), 2^31 - 1).
std::vector<DiffRun> FindDifferences(std::span<const std::uint8_t> disk, std::span<const std::uint8_t> image);

} // namespace karvel::files
