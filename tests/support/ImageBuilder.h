#pragma once
// Builds synthetic firmware images in memory for the tests: a zero-filled buffer of a given
// size and small writers for bytes, text and little-endian numbers. The builders for
// signatures, font tables and database files build on this one.

#include "core/Image.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace karvel::testing {

class ImageBuilder {
public:
  explicit ImageBuilder(std::size_t size, std::uint8_t fill = 0) : bytes_(size, fill) {}

  ImageBuilder& Bytes(std::size_t offset, std::initializer_list<std::uint8_t> values) {
    std::size_t at = offset;
    for (auto v : values) {
      bytes_.at(at++) = v;
    }
    return *this;
  }
  ImageBuilder& Bytes(std::size_t offset, const std::vector<std::uint8_t>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      bytes_.at(offset + i) = values[i];
    }
    return *this;
  }
  ImageBuilder& Text(std::size_t offset, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      bytes_.at(offset + i) = static_cast<std::uint8_t>(text[i]);
    }
    return *this;
  }
  ImageBuilder& U16(std::size_t offset, std::uint16_t value) {
    return Bytes(offset, {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)});
  }
  ImageBuilder& U32(std::size_t offset, std::uint32_t value) {
    return Bytes(offset, {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                          static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)});
  }

  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Data() const { return bytes_; }
  core::Image Build() const { return core::Image(bytes_); }

private:
  std::vector<std::uint8_t> bytes_;
};

} // namespace karvel::testing
