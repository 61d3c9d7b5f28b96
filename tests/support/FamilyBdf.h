#pragma once
// Small BDF strikes of one made-up family, for the tests of imports from several font files:
// each glyph a 5-pixel-wide block of rows that differ by code and by strike, so that a glyph
// taken from the wrong strike or placed on the wrong row shows.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace karvel::testing {

// A strike of pixelSize rows (ascent pixelSize - pixelSize / 5) with the codes first..last;
// weight is its WEIGHT_NAME, name the family in its XLFD name.
inline std::string FamilyBdf(int pixelSize, const std::string& weight, std::int32_t first = 0x20,
                             std::int32_t last = 0x7E, const std::string& name = "Made") {
  const int descent = pixelSize / 5;
  const int ascent = pixelSize - descent;
  const int rows = pixelSize - 2;
  std::string bdf =
      "STARTFONT 2.1\nFONT -Test-" + name + "-" + weight + "-R-Normal--" + std::to_string(pixelSize) + "-" +
      std::to_string(pixelSize * 10) + "-72-72-C-60-ISO10646-1\nSIZE " + std::to_string(pixelSize) +
      " 72 72\nFONTBOUNDINGBOX 6 " + std::to_string(pixelSize) + " 0 " + std::to_string(-descent) +
      "\nSTARTPROPERTIES 5\nCHARSET_REGISTRY \"ISO10646\"\n" + "CHARSET_ENCODING \"1\"\nWEIGHT_NAME \"" +
      weight + "\"\nFONT_ASCENT " + std::to_string(ascent) + "\nFONT_DESCENT " + std::to_string(descent) +
      "\nENDPROPERTIES\nCHARS " + std::to_string(last - first + 1) + "\n";
  for (std::int32_t code = first; code <= last; ++code) {
    bdf += "STARTCHAR c" + std::to_string(code) + "\nENCODING " + std::to_string(code) +
           "\nSWIDTH 500 0\nDWIDTH 6 0\nBBX 5 " + std::to_string(rows) + " 0 " + std::to_string(1 - descent) +
           "\nBITMAP\n";
    for (int y = 0; y < rows; ++y) {
      char line[8];
      std::snprintf(line, sizeof line, "%02X\n", ((code * 7 + y * 5 + pixelSize * 3) & 0x1F) << 3);
      bdf += line;
    }
    bdf += "ENDCHAR\n";
  }
  return bdf + "ENDFONT\n";
}

inline std::vector<std::uint8_t> BytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

} // namespace karvel::testing
