#pragma once
// The image the font commands are tested on: an identified 8 MiB image of family "x55"
// with Large (16 x 16), Normal (13) and Normal (12) character fonts and a numbers font. Font 1
// holds ASCII and Cyrillic 0x400..0x45F, font 2 ASCII, Latin-1 and seven Cyrillic codes.
// Glyph bytes are numbered so that every copy or change shows.

#include "tests/support/FontImageBuilder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace karvel::testing {

inline constexpr std::size_t kFontsImageSize = 0x800000;

struct FontsImage {
  FontLayout layout;
  std::vector<std::uint8_t> bytes;
};

inline FontsImage BuildFontsImage() {
  FontImageBuilder builder(kFontsImageSize);
  builder.Raw().Text(0x7FF80, "SIEMENS").Text(0x7FF80 - 0x10, "S65").Text(0x7FF80 - 0x60, "ab55");
  const SetSpec ascii{0x0000, 0x20, 0x7E, 2};
  FontsImage image;
  image.layout = builder.Layout(0x600000, {{16, {ascii, {0x0400, 0x00, 0x5F, 2}}},
                                           {13, {ascii, {0x0080, 0x20, 0x7F, 2}, {0x0400, 0x10, 0x16, 1}}},
                                           {12, {ascii, {0x0080, 0x20, 0x7F, 1}}},
                                           {8, {{0x0000, 0x30, 0x3A, 1}}}});
  for (std::int64_t at = image.layout.GlyphOffset[0][0]; at < image.layout.GlyphEnd; ++at) {
    builder.Raw().Bytes(static_cast<std::size_t>(at), {static_cast<std::uint8_t>(at % 253)});
  }
  image.bytes = builder.Raw().Data();
  return image;
}

inline std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// A test with the image written to c65.bin in a fresh folder.
class FontsImageTest : public ::testing::Test {
protected:
  void SetUp() override {
    FontsImage built = BuildFontsImage();
    layout = built.layout;
    bytes = std::move(built.bytes);
    image = dir.WriteFile("c65.bin", bytes).string();
  }

  TempDir dir;
  FontLayout layout;
  std::vector<std::uint8_t> bytes;
  std::string image;
};

} // namespace karvel::testing
