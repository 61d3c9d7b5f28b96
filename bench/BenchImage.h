#pragma once
// The 32 MiB image the loading benchmarks open, written once per run: random bytes (as
// firmware code looks to a byte scan), the signature in block 0 and the font area 1 MiB
// before the end.

#include "tests/support/FontImageBuilder.h"
#include "tests/support/TempDir.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace karvel::bench {

inline constexpr std::size_t kBenchImageSize = 0x2000000;

inline const karvel::testing::TempDir& BenchDir() {
  static const auto dir = std::make_unique<karvel::testing::TempDir>();
  return *dir;
}

inline const std::string& BenchImagePath() {
  static const std::string path = [] {
    karvel::testing::FontImageBuilder builder(kBenchImageSize, "x65");
    std::vector<std::uint8_t> noise(kBenchImageSize);
    std::mt19937 random(1234);
    for (auto& b : noise) {
      b = static_cast<std::uint8_t>(random() >> 24);
    }
    builder.Raw().Bytes(0, noise);
    builder.Raw().Text(0x7FF80, "SIEMENS").Text(0x7FF80 - 0x10, "S65").Text(0x7FF80 - 0x60, "SG65");
    builder.Layout(kBenchImageSize - 0x100000, karvel::testing::SampleFonts());
    return BenchDir().WriteFile("s65.bin", builder.Raw().Data()).string();
  }();
  return path;
}

} // namespace karvel::bench
