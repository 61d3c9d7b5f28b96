#pragma once
// A vkp patch line over an image's own bytes, so that a test writes its patch line by line:
// "OFFSET: OLD NEW\r\n" with the image's bytes as old data, or "OFFSET: NEW\r\n".

#include "core/NumberText.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace karvel::testing {

inline std::string VkpRecordLine(std::span<const std::uint8_t> image, std::int64_t offset,
                                 const std::vector<std::uint8_t>& data, bool old = true) {
  std::string line = core::Hex8(static_cast<std::uint32_t>(offset)) + ": ";
  if (old) {
    for (std::size_t i = 0; i < data.size(); ++i) {
      line += core::Hex2(image[static_cast<std::size_t>(offset) + i]);
    }
    line += " ";
  }
  for (const std::uint8_t b : data) {
    line += core::Hex2(b);
  }
  return line + "\r\n";
}

} // namespace karvel::testing
