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

// size random bytes from seed.
inline std::vector<std::uint8_t> Noise(std::size_t size, unsigned seed) {
  std::vector<std::uint8_t> bytes(size);
  std::mt19937 random(seed);
  for (auto& b : bytes) {
    b = static_cast<std::uint8_t>(random() >> 24);
  }
  return bytes;
}

// A 32 MiB image of random bytes with the signature of an S65 in block 0, for a font area.
inline karvel::testing::FontImageBuilder SignedNoiseImage() {
  karvel::testing::FontImageBuilder builder(kBenchImageSize, "x65");
  builder.Raw().Bytes(0, Noise(kBenchImageSize, 1234));
  builder.Raw().Text(0x7FF80, "SIEMENS").Text(0x7FF80 - 0x10, "S65").Text(0x7FF80 - 0x60, "SG65");
  return builder;
}

inline const std::string& BenchImagePath() {
  static const std::string path = [] {
    karvel::testing::FontImageBuilder builder = SignedNoiseImage();
    builder.Layout(kBenchImageSize - 0x100000, karvel::testing::SampleFonts());
    return BenchDir().WriteFile("s65.bin", builder.Raw().Data()).string();
  }();
  return path;
}

} // namespace karvel::bench
