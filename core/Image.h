#pragma once
// The firmware image held in memory: one flat byte array. Every read and write of image
// bytes goes through this class, which keeps them inside the buffer whatever the offset.

#include "core/ByteBuffer.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace karvel::core {

class Image {
public:
  Image() = default;
  // size zero bytes.
  explicit Image(std::size_t size) : bytes_(size, 0) {}
  // Takes the buffer over without copying it: the loaded file becomes the image.
  explicit Image(ByteBuffer&& bytes) : bytes_(std::move(bytes)) {}
  // A copy of bytes, for images built in memory.
  explicit Image(std::span<const std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}
  explicit Image(const std::vector<std::uint8_t>& bytes) : Image(std::span<const std::uint8_t>(bytes)) {}

  // Queries
  std::int32_t Size() const { return static_cast<std::int32_t>(bytes_.size()); }
  bool Contains(std::int64_t offset) const {
    return offset >= 0 && offset < static_cast<std::int64_t>(bytes_.size());
  }
  // Bytes outside the image read as 0.
  std::uint8_t ByteAt(std::int64_t offset) const {
    return Contains(offset) ? bytes_[static_cast<std::size_t>(offset)] : 0;
  }
  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  // The part of [offset, offset + length) that lies inside the image (empty if none).
  std::span<const std::uint8_t> Slice(std::int64_t offset, std::int64_t length) const;

  // Changes: the one narrow path for writes; bytes that would land outside are dropped.
  void Write(std::int64_t offset, std::span<const std::uint8_t> data);
  void WriteByte(std::int64_t offset, std::uint8_t value);
  // Swaps the bytes from offset on with other, which must lie wholly inside the image: how
  // the edit history takes a step back or does it again without copying.
  void SwapBytes(std::int64_t offset, std::span<std::uint8_t> other);

private:
  ByteBuffer bytes_;
};

} // namespace karvel::core
