#pragma once
// The font pair of tests/support/FontPairBuilder written to files: A, and B with the glyphs
// 0x41, 0x42, 0x416 of font 1 and 0x7A of font 2 changed.

#include "tests/support/FontPairBuilder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace karvel::cli {

class FontPairFiles : public ::testing::Test {
protected:
  void SetUp() override {
    b.SetGlyph(1, 0x41, Changed(b.Glyph(1, 0x41), 3))
        .SetGlyph(1, 0x42, Changed(b.Glyph(1, 0x42), 0))
        .SetGlyph(1, 0x416, Changed(b.Glyph(1, 0x416), 12))
        .SetGlyph(2, 0x7A, Changed(b.Glyph(2, 0x7A), 1));
    pathA = dir.WriteFile("a.bin", a.Bytes()).string();
    pathB = dir.WriteFile("b.bin", b.Bytes()).string();
  }
  static std::vector<std::uint8_t> Changed(std::vector<std::uint8_t> glyph, std::size_t at) {
    glyph[at] ^= 0x04;
    return glyph;
  }
  static std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  testing::TempDir dir;
  testing::FontPairImage a{testing::PairSideA()};
  testing::FontPairImage b{testing::PairSideB()};
  std::string pathA;
  std::string pathB;
};

} // namespace karvel::cli
