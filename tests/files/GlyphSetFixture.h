#pragma once
// A glyph set laid straight into a small image, and the Debian fonts the import tests read
// (they are skipped where a font package is not installed).

#include "core/Image.h"
#include "fonts/SetGlyphs.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace karvel::testing {

// count glyphs of a width x height format from code first on, records packed from offset 16,
// every byte numbered so that any moved or lost byte shows. Width bytes run 1..width.
struct GlyphSetFixture {
  fonts::GlyphSet set;
  core::Image image;

  GlyphSetFixture(std::int32_t first, int count, int width, int height) {
    set.Row = 1;
    set.Base = first & ~0x7F;
    set.Width = width;
    set.Height = height;
    std::vector<std::uint8_t> bytes(16 + static_cast<std::size_t>(count * set.RecordSize()) + 16, 0);
    for (int i = 0; i < count; ++i) {
      const std::int64_t offset = 16 + std::int64_t{i} * set.RecordSize();
      set.Glyphs.push_back({first + i, offset});
      bytes[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(1 + i % width);
      for (int b = 1; b < set.RecordSize(); ++b) {
        bytes[static_cast<std::size_t>(offset + b)] = static_cast<std::uint8_t>((i * 37 + b * 11) % 251);
      }
    }
    image = core::Image(bytes);
  }
};

inline std::vector<std::uint8_t> FileBytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Fonts from xfonts-terminus, fonts-terminus-otb, fonts-unifont and fonts-dejavu-core.
inline const char* const kTerminusPcf12 = "/usr/share/fonts/X11/misc/ter-u12n_unicode.pcf.gz";
inline const char* const kTerminusOtb = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";
inline const char* const kUnifont = "/usr/share/fonts/opentype/unifont/unifont.otf";
inline const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

} // namespace karvel::testing
