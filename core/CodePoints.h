#pragma once
// Unicode text as code points, for the tools that look characters up in a font.

#include <string>
#include <string_view>

namespace karvel::core {

// The code points of UTF-8 text; a byte that starts no valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

} // namespace karvel::core
