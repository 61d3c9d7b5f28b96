#pragma once
// The font pair of tests/support/FontPairBuilder written to files: A, and B with a few
// glyphs changed.

#include "tests/support/FontPairBuilder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace karvel::cli {

class FontPairFiles : public ::testing::Test {
protected:
  void SetUp() override {
    pathA = dir.WriteFile("a.bin", a.Bytes()).string();
    pathB = dir.WriteFile("b.bin", b.Bytes()).string();
  }
  static std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  testing::TempDir dir;
  testing::FontPairImage a{testing::PairSideA()};
  testing::FontPairImage b = testing::ChangedPairB();
  std::string pathA;
  std::string pathB;
};

} // namespace karvel::cli
