#pragma once
// The window's own colours that the panels draw with: fixed ones, and system colours that the
// window takes from its palette (0x80000000 and the colour's index).

#include "core/Color.h"

namespace karvel::views {

constexpr core::Color kButtonFace = 0x8000000F;
// Shaded button edges.
constexpr core::Color kButtonShadow = 0x80000010;
constexpr core::Color kSilver = 0xC0C0C0;
constexpr core::Color kBlack = 0x000000;

} // namespace karvel::views
