#pragma once
// Fixed-form number texts: offsets as 8 upper-case hexadecimal digits, bytes as 2, and
// zero-padded decimals for file names and table cells, and counts of things in words.

#include <cstdint>
#include <string>
#include <string_view>

namespace karvel::core {

// 8 upper-case hexadecimal digits, e.g. 0000019F.
std::string Hex8(std::uint32_t value);
// 2 upper-case hexadecimal digits, e.g. 0A.
std::string Hex2(std::uint8_t value);
// 4 upper-case hexadecimal digits, e.g. 0400.
std::string Hex4(std::uint16_t value);
// A character code in upper-case hexadecimal: 4 digits, more where the code needs them
// (0041, 1F600).
std::string CodeHex(std::uint32_t code);
// Decimal text of n, zero-padded to at least width characters; never truncates. A minus
// sign stays in front of the padding ("-05"), so the text still reads as the number.
std::string PadDecimal(std::int32_t n, std::uint8_t width);
// n and the noun, singular for one: "1 glyph", "2 glyphs", "0 glyphs". The plural is the
// singular with an s unless given.
std::string CountText(std::int64_t n, std::string_view singular, std::string_view plural = {});

} // namespace karvel::core
