/*
 * Builds a BDF 2.1 font as one string. The glyphs of every set are read from the image and merged
 * by code into a sorted map. The header, fifteen properties and one STARTCHAR block per code are
 * then streamed out. The font-wide numbers (height, ascent, cell width, average width) are all
 * fixed from the whole map before any glyph is written, because the header comes first.
 */
#include "files/BdfExport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace karvel::files {
namespace {

// '-' separates XLFD fields, '?' and '*' are XLFD wildcards and '"' would end the quoted
// FAMILY_NAME, so all four become spaces.
std::string XlfdField(std::string text) {
  for (char& c : text) {
    if (c == '-' || c == '"' || c == '?' || c == '*') {
      c = ' ';
    }
  }
  return text;
}

std::string HexRow(const fonts::GlyphRecord& glyph, int bytesPerRow, int row) {
  std::string text;
  char hex[3];
  for (int b = 0; b < bytesPerRow; ++b) {
    // Bytes past the stored rows come out as 00, so a short record still yields a full row of 2 *
    // bytesPerRow hex digits.
    const std::size_t at = static_cast<std::size_t>(row * bytesPerRow + b);
    std::snprintf(hex, sizeof hex, "%02X", at < glyph.Rows.size() ? glyph.Rows[at] : 0);
    text += hex;
  }
  return text;
}

struct Entry {
  const fonts::GlyphSet* Set;
  fonts::GlyphRecord Glyph;
};

} // namespace

int DefaultBdfAscent(int height) {
  // Example: height 16 gives 16 - 3 = 13 rows above the baseline and 3 below it.
  return height - height / 5;
}

std::string BdfText(const core::Image& image, std::span<const fonts::GlyphSet> sets,
                    const BdfNaming& naming) {
  // An empty span still gives defined header numbers with height 1; no glyph blocks follow then.
  const int height = sets.empty() ? 1 : sets.front().Height;
  // An ascent beyond the cell is held to 0..height, so the descent is never negative.
  const int ascent = naming.Ascent < 0 ? DefaultBdfAscent(height) : std::clamp(naming.Ascent, 0, height);
  const int descent = height - ascent;
  // At least 8 columns, widened to the widest set.
  int cellWidth = 8;
  std::map<std::int32_t, Entry> glyphs; // code order, each code once
  for (const fonts::GlyphSet& set : sets) {
    cellWidth = std::max(cellWidth, set.Width);
    for (const fonts::GlyphRef& ref : set.Glyphs) {
      // emplace keeps the first set's glyph when a later set repeats a code.
      glyphs.emplace(ref.Code, Entry{&set, fonts::ReadGlyph(image, set, ref)});
    }
  }
  long widthSum = 0;
  for (const auto& [code, entry] : glyphs) {
    widthSum += entry.Glyph.WidthByte;
  }
  // AVERAGE_WIDTH is in tenths of a pixel: widths 5, 6 and 8 give 19 * 10 / 3 = 63.
  const long averageWidth = glyphs.empty() ? 0 : widthSum * 10 / static_cast<long>(glyphs.size());
  const std::string family = XlfdField(naming.Family);

  // 72 dpi makes a point a pixel, so the sizes below are the pixel height.
  std::ostringstream out;
  out << "STARTFONT 2.1\n";
  out << "FONT -Karvel-" << family << "-Medium-R-Normal--" << height << "-" << height * 10 << "-72-72-P-"
      << averageWidth << "-ISO10646-1\n";
  out << "SIZE " << height << " 72 72\n";
  // The box's origin lies descent rows below the baseline, hence the negative y offset; each BBX
  // below uses the same offset.
  out << "FONTBOUNDINGBOX " << cellWidth << " " << height << " 0 " << -descent << "\n";
  out << "STARTPROPERTIES 15\n";
  out << "FOUNDRY \"Karvel\"\n";
  out << "FAMILY_NAME \"" << family << "\"\n";
  out << "WEIGHT_NAME \"Medium\"\n";
  out << "SLANT \"R\"\n";
  out << "SETWIDTH_NAME \"Normal\"\n";
  out << "PIXEL_SIZE " << height << "\n";
  out << "POINT_SIZE " << height * 10 << "\n";
  out << "RESOLUTION_X 72\n";
  out << "RESOLUTION_Y 72\n";
  out << "SPACING \"P\"\n";
  out << "AVERAGE_WIDTH " << averageWidth << "\n";
  out << "CHARSET_REGISTRY \"ISO10646\"\n";
  out << "CHARSET_ENCODING \"1\"\n";
  out << "FONT_ASCENT " << ascent << "\nFONT_DESCENT " << descent << "\n";
  out << "ENDPROPERTIES\n";
  out << "CHARS " << glyphs.size() << "\n";
  char name[16];
  for (const auto& [code, entry] : glyphs) {
    const fonts::GlyphSet& set = *entry.Set;
    // The uniXXXX form, with at least four hex digits; the buffer leaves room for "uni" plus eight
    // digits.
    std::snprintf(name, sizeof name, "uni%04X", static_cast<unsigned>(code));
    out << "STARTCHAR " << name << "\n";
    out << "ENCODING " << code << "\n";
    // SWIDTH is the advance in thousandths of the point size, which equals the pixel height here:
    // advance 6 at height 16 gives 375.
    out << "SWIDTH " << entry.Glyph.WidthByte * 1000 / height << " 0\n";
    out << "DWIDTH " << static_cast<int>(entry.Glyph.WidthByte) << " 0\n";
    out << "BBX " << set.Width << " " << set.Height << " 0 " << -descent << "\n";
    out << "BITMAP\n";
    for (int row = 0; row < set.Height; ++row) {
      out << HexRow(entry.Glyph, set.BytesPerRow(), row) << "\n";
    }
    out << "ENDCHAR\n";
  }
  out << "ENDFONT\n";
  return out.str();
}

} // namespace karvel::files
