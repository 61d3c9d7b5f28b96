/*
 * Reads short texts and the signature from fixed image offsets.
 */
#include "firmware/ImageText.h"

#include "firmware/TextDecoding.h"

#include <algorithm>
#include <cstring>

namespace karvel::firmware {

std::string ReadImageText(const core::Image& image, std::int64_t pos, int count) {
  // With count n, up to n + 1 bytes are read. Example: count 6 reads pos .. pos + 6 unless a 0xFF
  // stops it first.
  const std::uint8_t stop = count > 0 ? 0xFF : 0x00;
  std::string text;
  for (int i = 0; i <= count; ++i) {
    const std::uint8_t b = image.ByteAt(pos + i);
    if (b == stop) {
      break;
    }
    if (b > 0x20 && b != 0xFF) {
      text.push_back(static_cast<char>(b));
    }
  }
  return Cp1251ToUtf8(text);
}

std::string ReadSignature(const core::Image& image, std::int64_t pos) {
  const std::size_t length = std::strlen(kSignatureText);
  const auto bytes = image.Slice(pos, static_cast<std::int64_t>(length));
  // Near the image's end the slice comes back shorter than seven bytes, which counts as no
  // signature.
  if (bytes.size() != length || !std::equal(bytes.begin(), bytes.end(), kSignatureText)) {
    return {};
  }
  return kSignatureText;
}

} // namespace karvel::firmware
