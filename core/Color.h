#pragma once
// Colours of the pictures the program computes: 0x00BBGGRR, or a system colour that the
// window takes from its palette (0x80000000 and the colour's index).

#include <cstdint>

namespace karvel::core {

using Color = std::uint32_t;

constexpr Color kButtonFace = 0x8000000F;
// Shaded button edges.
constexpr Color kButtonShadow = 0x80000010;
constexpr Color kSilver = 0xC0C0C0;
constexpr Color kBlack = 0x000000;

} // namespace karvel::core
