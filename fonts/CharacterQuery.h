#pragma once
// What the user types to find a character: the character itself, or its code point in
// hexadecimal with or without "U+" ("Ж", "U+0416", "0416"). A single character is always
// taken as itself, so "7" finds the digit seven, not U+0007.

#include <cstdint>
#include <optional>
#include <string_view>

namespace karvel::fonts {

// The code point the UTF-8 text names; none when it names no valid code point.
std::optional<std::int32_t> ParseCharacterQuery(std::string_view text);

} // namespace karvel::fonts
