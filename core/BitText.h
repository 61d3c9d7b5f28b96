#pragma once
// Bits of a byte as text of "0" and "1" characters, most significant bit first. The codec's
// row texts and the width panel are built from these.

#include <cstdint>
#include <string>
#include <string_view>

namespace karvel::core {

// The 8 bits of value, most significant first: 160 gives "10100000".
std::string BinStr(std::uint8_t value);
// Inverse of BinStr for texts of up to 8 characters, the first being the most significant;
// any character but '1' counts as 0. Characters past the eighth are ignored.
int BinVal(std::string_view text);
// n characters '0'; empty for n <= 0.
std::string ZeroStr(int n);

} // namespace karvel::core
