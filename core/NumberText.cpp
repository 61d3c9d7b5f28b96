/*
 * Formats numbers as fixed texts; every hexadecimal form goes through HexDigits, which writes
 * digits from the right.
 */
#include "core/NumberText.h"

#include <cstdlib>

namespace karvel::core {
namespace {

std::string HexDigits(std::uint32_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i) {
    // Fills from the last digit, so 0x1F with 4 digits gives "001F"; digits above the requested
    // count are dropped.
    text[static_cast<std::size_t>(i)] = kDigits[value & 0xFu];
    value >>= 4;
  }
  return text;
}

} // namespace

std::string Hex8(std::uint32_t value) {
  return HexDigits(value, 8);
}

std::string Hex2(std::uint8_t value) {
  return HexDigits(value, 2);
}

std::string Hex4(std::uint16_t value) {
  return HexDigits(value, 4);
}

std::string CodeHex(std::uint32_t code) {
  int digits = 4;
  // Widens while bits remain above the digits so far: 0x1F600 shifted right by 16 is 1, so five
  // digits.
  while (digits < 8 && (code >> (4 * digits)) != 0) {
    ++digits;
  }
  return HexDigits(code, digits);
}

std::string PadDecimal(std::int32_t n, std::uint8_t width) {
  const bool negative = n < 0;
  // Through int64 so that the magnitude of INT32_MIN fits.
  std::string digits = std::to_string(std::llabs(static_cast<long long>(n)));
  const std::size_t used = digits.size() + (negative ? 1 : 0);
  // The sign counts toward width: -5 with width 3 gives "-05".
  if (used < width) {
    digits.insert(0, width - used, '0');
  }
  return negative ? "-" + digits : digits;
}

std::string CountText(std::int64_t n, std::string_view singular, std::string_view plural) {
  std::string text = std::to_string(n) + " ";
  if (n == 1) {
    return text.append(singular);
  }
  // Zero and negative counts take the plural; an empty plural means the singular plus "s".
  return plural.empty() ? text.append(singular).append("s") : text.append(plural);
}

} // namespace karvel::core
