#pragma once
// Names of the 128-code-point blocks a character set can cover.

#include <cstdint>
#include <string>

namespace karvel::fonts {

// The name of the block starting at base: one of the 45 named blocks, "CJK Ideograph" for
// the bases 0x4E00..0x9F80, otherwise "Unknown".
std::string CharSetName(std::int32_t base);

} // namespace karvel::fonts
