/*
 * Decodes UTF-8 into code points, replacing each malformed byte with U+FFFD and resuming at the
 * next byte.
 */
#include "core/CodePoints.h"

#include <cstdint>

namespace karvel::core {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string codes;
  codes.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    int length = 0;
    char32_t code = 0;
    char32_t least = 0; // the smallest code point the length may carry: shorter forms are invalid
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1F;
      least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0F;
      least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07;
      least = 0x10000;
    }
    // An invalid lead byte (length 0) or a sequence cut off by the end of the text fails here.
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, values above 0x10FFFF and surrogates are rejected. For example, C0 80
    // decodes to 0, which is below the least value 0x80, and becomes two replacement characters.
    valid = valid && code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (valid) {
      codes.push_back(code);
      i += static_cast<std::size_t>(length);
    } else {
      codes.push_back(kReplacement);
      // Only one byte is skipped, so each following byte can still start a valid sequence.
      ++i;
    }
  }
  return codes;
}

} // namespace karvel::core
