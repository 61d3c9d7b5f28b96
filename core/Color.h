#pragma once
// Colours of the pictures the program computes: 0x00BBGGRR, or a system colour that the
// window takes from its palette (0x80000000 and the colour's index).

#include <cstdint>

namespace karvel::core {

using Color = std::uint32_t;

} // namespace karvel::core
