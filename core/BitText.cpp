/*
 * Converts bytes to and from eight-character bit texts and makes runs of zeros.
 */
#include "core/BitText.h"

#include <algorithm>

namespace karvel::core {

std::string BinStr(std::uint8_t value) {
  std::string text(8, '0');
  for (int bit = 0; bit < 8; ++bit) {
    if (value & (0x80u >> bit)) {
      text[static_cast<std::size_t>(bit)] = '1';
    }
  }
  return text;
}

int BinVal(std::string_view text) {
  int value = 0;
  for (char c : text.substr(0, 8)) {
    // Example: "101" gives 5, the first character ending up as the most significant bit.
    value = (value << 1) | (c == '1' ? 1 : 0);
  }
  return value;
}

std::string ZeroStr(int n) {
  return std::string(static_cast<std::size_t>(std::max(n, 0)), '0');
}

} // namespace karvel::core
